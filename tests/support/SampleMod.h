#pragma once

#include "app/Game.h"
#include "platform/files/Log.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// A copy of the sample mods in a data folder of its own, and the ways to break the files of "Circular" and of the OBJ
/// bus in mod/1/. Beside buses/ lies secret.3ds, a model that no mod may reach.
class SampleMod {
public:
    SampleMod();

    const std::string& dataFolder() const { return data_.path(); }
    std::string buses() const { return data_.path() + "/buses"; }
    /// A path in the mod's folder.
    std::string path(const std::string& relative) const { return buses() + "/Circular/" + relative; }
    std::string file(const std::string& relative) const;

    void write(const std::string& relative, std::string_view bytes) const;
    /// Keeps the first `keep` bytes; a negative `keep` drops that many from the end.
    void cut(const std::string& relative, std::ptrdiff_t keep) const;
    /// Gives a key of a settings file (the main file is "../Circular.ini") another value: the first such key, or the
    /// first in `section`.
    void set(const std::string& relative, const std::string& key, const std::string& value,
             const std::string& section = "") const;
    void link(const std::string& relative, const std::string& target) const;

    /// A path in the OBJ bus's folder.
    std::string objBusPath(const std::string& relative) const { return data_.path() + "/mod/1/" + relative; }
    void writeObjBus(const std::string& relative, std::string_view bytes) const;
    /// Gives a key of one of the OBJ bus's files, which have no sections, another value.
    void setObjBus(const std::string& relative, const std::string& key, const std::string& value) const;

private:
    TempFolder data_;
};

/// The urban edition on a trip with "Circular", and what a player sees and the log says of the mod's files.
class ModTrip : public testing::Test {
protected:
    ModTrip();

    /// Until the bus stands ready on the map, or the entry menu is back.
    void startTrip(const std::string& bus = "Circular.ini", const std::string& map = "Curvas Teste 2");
    void frames(int count);
    static bool atMenu();
    /// Whether the careful driver gets the bus going.
    bool drivesOff();

    /// Whether a warning or an error names the path and, further on, gives the reason.
    bool complains(const std::string& path, const std::string& reason) const;
    /// Whether a warning or an error holds `part`.
    bool complainsOf(const std::string& part) const;
    /// A warning or an error that the log gives more than once, if any: each file that cannot be used gets one line.
    std::string repeatedComplaint() const;
    /// Whether a line at info level holds `part`.
    bool says(const std::string& part) const;
    /// The message over the screen, if any.
    static std::string notice();

    const SampleMod mod;

private:
    std::vector<std::string> said_, complaints_;
    Log::Listener listener_;
    std::optional<Game> game_;
};

} // namespace vantor
