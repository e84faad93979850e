#include "content/Content.h"

#include "platform/scene/Scenes.h"

namespace vantor {

void registerContent() {
    Scenes::add("menuInicial", [] {});
    Scenes::setIndexed({"menuInicial"});
}

} // namespace vantor
