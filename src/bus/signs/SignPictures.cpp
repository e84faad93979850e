/*
 * Finds the pictures a sign shows in turn and puts them on its meshes. Built-in ones are loaded
 * from the resources by the map and line held in the preferences, custom ones from numbered
 * folders of PNG files. The phase index comes from the clock alone, so signs with the same
 * interval and count change together.
 */
#include "bus/signs/SignPictures.h"

#include <fmt/format.h>

#include "core/PictureFile.h"
#include "core/QenPrefs.h"
#include "platform/files/Files.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"

namespace vantor {

TexturePtr builtInSignPicture(const std::string& name) {
    const std::string map = QenPrefs::GetString("mapa", "");
    const std::string line = QenPrefs::GetString("entrypoint", "");
    // Both values become folder names in the resource path, so neither is used unless it is a
    // plain name.
    if (!Files::isPlainName(map) || !Files::isPlainName(line)) return nullptr;
    return Resources::load<Texture>(fmt::format("imgsLetreiros/{}/{}/{}", map, line, name));
}

SignPhases builtInSignPhases() { return {builtInSignPicture("1"), builtInSignPicture("2"), builtInSignPicture("3")}; }

TexturePtr customSignPicture(int slot, const std::string& name, IfMissing ifMissing) {
    return findPictureFile(Files::dataFolder(), fmt::format("dest/{}/{}.png", slot, name), kSignPictureLeftOut,
                           ifMissing, {.mipmaps = false, .repeat = false});
}

std::optional<SignPhases> customSignPhases(int slot) {
    // The front sign takes its own only as a set of three, so each one missing is worth a line.
    const auto phase = [slot](const char* name) { return customSignPicture(slot, name, IfMissing::Say); };
    const SignPhases phases{phase("1"), phase("2"), phase("3")};
    if (phases[0] && phases[1] && phases[2]) return phases;
    return std::nullopt;
}

// With an interval of 5 and 3 phases, time 12 gives phase 2 and time 15 returns to 0. An interval
// of 0 or less holds phase 0; otherwise the count must not be 0.
int signPhaseNow(float interval, int count) { return interval > 0 ? floorToInt(Time::now() / interval) % count : 0; }

void showSignPicture(const std::vector<Ref<Renderer>>& meshes, const TexturePtr& picture) {
    for (const auto& mesh : meshes) {
        if (!mesh) continue;
        mesh->material().texture = picture;
        // With no picture a sign is blank, not a white bar.
        mesh->material().color = picture ? Color::white() : Color::black();
    }
}

} // namespace vantor
