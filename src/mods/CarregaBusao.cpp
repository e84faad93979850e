/*
 * Ends quietly without a descriptor file or an entry point; otherwise it logs the folder and
 * builds no bus.
 */
#include "mods/CarregaBusao.h"

#include "platform/files/Files.h"
#include "platform/files/Log.h"

namespace vantor {

Routine CarregaBusao::CarregaBusaoAgora(std::string pathDoBusMod, std::string pastaDoBusMod, Ref<Object> entryPoint) {
    if (!Files::isFile(pathDoBusMod) || !entryPoint) co_return;
    Log::error("Folder buses cannot be loaded yet: {}", pastaDoBusMod);
}

} // namespace vantor
