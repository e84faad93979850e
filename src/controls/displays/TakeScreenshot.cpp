/*
 * Saves a numbered picture on a key press, without overwriting an earlier one.
 */
#include "controls/displays/TakeScreenshot.h"

#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"

#include <fmt/format.h>

namespace vantor {

void TakeScreenshot::onFrame() {
    if (!Input::pressed(Key::F9)) return;
    std::string path;
    do {
        // The count rises before use: with screenshot1 and screenshot2 on disk, the first picture
        // becomes screenshot3.
        path = fmt::format("{}/screenshot{}.png", Files::dataFolder(), ++screenshotCount);
    } while (Files::isFile(path));
    Graphics::captureToFile(path);
}

} // namespace vantor
