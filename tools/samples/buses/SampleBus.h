#pragma once

#include "../SampleFiles.h"
#include "IniText.h"
#include "content/buses/model/BusModel.h"

namespace vantor::samples {

/// A built-in bus on its way to becoming a mod. Each step is in the file of its name.
struct SampleBus {
    std::string name;
    std::string folder; ///< Ends with "/".
    coachwork::BusModel model;

    const BusDescription& bus() const { return model.description; }
    /// The articulated sample spells its tags out, and keeps its places and paths in INI files instead of markers.
    bool articulated() const { return model.sections.size() > 1; }
    void write(const std::string& file, const IniText& ini) const { writeFile(folder + file, ini.text()); }
};

/// The 3DS files, their pictures and "models.txt".
void writeModels(const SampleBus& sample);
/// The two engine files and "wheels.txt".
void writeDrivetrain(const SampleBus& sample);
void writeSounds(const SampleBus& sample);
/// A file for each door, each listed in `main`, and the seats file.
void writeDoorsAndSeats(const SampleBus& sample, IniText& main);
/// The 3DS objects that mark places and paths.
std::vector<Object3ds> passengerMarkers(const SampleBus& sample);

} // namespace vantor::samples
