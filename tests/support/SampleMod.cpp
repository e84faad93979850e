/*
 * Prepares a throwaway copy of the sample mods for a test to edit or damage, then plays a trip
 * with it and sorts what is logged. `SampleMod` changes the copied files in place, so a change
 * meant for the trip belongs before `startTrip`. `ModTrip` then builds a game on that folder and
 * steps it frame by frame. The queries on the log look at the lines gathered up to then.
 */
#include "support/SampleMod.h"

#include "bus/QENControlesBus.h"
#include "core/QenPrefs.h"
#include "platform/files/Files.h"
#include "platform/files/Text.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/MessageBox.h"
#include "playtest/Driver.h"
#include "playtest/Trip.h"

#include <algorithm>
#include <filesystem>

namespace vantor {

namespace fs = std::filesystem;

SampleMod::SampleMod() {
    fs::copy(Files::assetPath("../../samples/buses"), buses(), fs::copy_options::recursive);
    fs::copy(Files::assetPath("../../samples/mod"), data_.path() + "/mod", fs::copy_options::recursive);
    // Comes after the copy, which it reads from, and lands outside `buses`.
    data_.write("secret.3ds", file("models/body.3ds"));
}

std::string SampleMod::file(const std::string& relative) const { return *Files::read(path(relative)); }

void SampleMod::write(const std::string& relative, std::string_view bytes) const {
    data_.write("buses/Circular/" + relative, bytes);
}

void SampleMod::cut(const std::string& relative, std::ptrdiff_t keep) const {
    const std::string bytes = file(relative);
    // A negative `keep` counts from the end: of 100 bytes, -10 keeps 90 and 10 keeps 10.
    write(relative, bytes.substr(0, keep < 0 ? bytes.size() + keep : std::size_t(keep)));
}

void SampleMod::set(const std::string& relative, const std::string& key, const std::string& value,
                    const std::string& section) const {
    std::string text = file(relative);
    const std::size_t from = section.empty() ? 0 : text.find("[" + section + "]");
    ASSERT_NE(from, text.npos) << section;
    // The line break before the key stops it from matching inside a longer name. When nothing is
    // found, npos + 1 wraps to 0, which the check below catches.
    const std::size_t start = text.find("\n" + key + "=", from) + 1;
    ASSERT_NE(start, 0u) << key;
    // A value may hold line breaks of its own, and so add further lines.
    text.replace(start, text.find('\n', start) - start, key + "=" + value);
    write(relative, text);
}

void SampleMod::writeObjBus(const std::string& relative, std::string_view bytes) const {
    data_.write("mod/1/" + relative, bytes);
}

void SampleMod::setObjBus(const std::string& relative, const std::string& key, const std::string& value) const {
    std::string text = *Files::read(objBusPath(relative));
    const std::size_t start = text.find("\n" + key + " =") + 1;
    ASSERT_NE(start, 0u) << key;
    text.replace(start, text.find('\n', start) - start, key + " = " + value);
    writeObjBus(relative, text);
}

void SampleMod::link(const std::string& relative, const std::string& target) const {
    fs::create_symlink(target, path(relative));
}

ModTrip::ModTrip()
    : listener_([this](Log::Level level, std::string_view line) {
          (level == Log::Level::Info ? said_ : complaints_).emplace_back(line);
      }) {}

void ModTrip::startTrip(const std::string& bus, const std::string& map) {
    game_.emplace(Edition::Urban, EngineOptions{.dataFolder = mod.dataFolder()});
    frames(5);
    QenPrefs::SetString("skinDoMod", "colour.txt");
    beginTrip(bus, map, "TREINAMENTO");
    // Waits first for the menu to go, since the second loop also ends at the menu and would
    // otherwise stop at once.
    for (int frame = 0; frame < 20000 && atMenu(); ++frame) frames(1);
    for (int frame = 0; frame < 20000 && !tripIsReady() && !atMenu(); ++frame) frames(1);
    frames(30);
}

void ModTrip::frames(int count) {
    for (int frame = 0; frame < count; ++frame) game_->engine().step();
}

bool ModTrip::atMenu() { return Scenes::mainName() == "menuInicial"; }

bool ModTrip::drivesOff() {
    constexpr float kGoing = 15;
    Driver driver;
    driver.takeControls();
    // The line's first stop is served before the bus sets off.
    for (int frame = 0; frame < 60 * 120 && playerBus()->speedkmh < kGoing; ++frame) {
        driver.step();
        frames(1);
    }
    return playerBus()->speedkmh >= kGoing;
}

bool ModTrip::complains(const std::string& path, const std::string& reason) const {
    return std::ranges::any_of(complaints_, [&](const std::string& line) {
        // The reason counts only after the path and in the same line, so two separate complaints
        // cannot add up to a match.
        const std::size_t at = line.find(path);
        return at != line.npos && line.find(reason, at + path.size()) != line.npos;
    });
}

bool ModTrip::complainsOf(const std::string& part) const {
    return std::ranges::any_of(complaints_, [&](const std::string& line) { return contains(line, part); });
}

// Gives the earliest line that comes again later, or an empty string.
std::string ModTrip::repeatedComplaint() const {
    for (auto line = complaints_.begin(); line != complaints_.end(); ++line)
        if (std::find(std::next(line), complaints_.end(), *line) != complaints_.end()) return *line;
    return {};
}

bool ModTrip::says(const std::string& part) const {
    return std::ranges::any_of(said_, [&](const std::string& line) { return contains(line, part); });
}

std::string ModTrip::notice() {
    const auto box = findComponent<MessageBox>();
    // Empty when there is no box.
    return box ? box->text() : "";
}

} // namespace vantor
