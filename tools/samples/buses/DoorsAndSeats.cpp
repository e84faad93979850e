// The doors, and where passengers walk, sit and stand.
#include <algorithm>

#include "SampleBus.h"
#include "content/buses/model/Solids.h"

namespace vantor::samples {
namespace {

using namespace coachwork;
using Role = BusPathPoint::Role;

/// By `Role`.
constexpr const char* kRoleKeys[] = {nullptr, "ped_place", "wait_open_door", "release"};
// Ends a marker's name, where kRoleKeys gives a key for a door file. Both arrays are indexed by
// the enum's value, so their order must follow Role.
constexpr const char* kRoleTags[] = {"", "pp_", "waitdoor_", "release_"};

// Writes one section per path point, numbered from 1 within its group: pib1, pib2, then pia1. The
// prefixes must stand in the order of doorway.paths.
void describePaths(const BusDoorway& doorway, IniText& file) {
    constexpr const char* kPrefixes[] = {"pib", "pia", "pef", "peb"};
    for (std::size_t group = 0; group < std::size(kPrefixes); ++group) {
        int number = 0;
        for (const BusPathPoint& point : doorway.paths[group]) {
            file.section(fmt::format("{}{}", kPrefixes[group], ++number)).position(point.position);
            // Walk has a null key and must stay out of this lookup.
            if (point.role != Role::Walk) file.key(kRoleKeys[int(point.role)], 1);
            if (doorway.door.left) file.key("left_exit", 1);
        }
    }
}

// Keys fall under the section opened last, so all that concerns the doorway itself is written
// before the leaf sections open.
IniText doorFile(const SampleBus& sample, int section, const BusDoorway& doorway, const std::string& slot) {
    IniText file;
    file.section(slot).key("articulated_part", section + 1).position(doorway.outside);
    file.key("isEntrance", doorway.door.entry).key("isExit", doorway.door.exit);
    file.key("anim_rotate_1", doorway.leafDegrees[0]).key("anim_time_1", 2.2);
    file.key("anim_rotate_2", doorway.leafDegrees[1]).key("anim_time_2", 1.9);
    // A rigid bus takes its paths from the markers in its model files, an articulated one from the
    // sections that describePaths adds below.
    file.key("getPathsFromModel", !sample.articulated());
    const auto& parts = sample.model.sections[section].parts;
    for (const int set : {1, 2}) {
        // The end of a part's name, such as "1R2 frame" for set 2 of right door 1. A set that the
        // section lacks gets no entry.
        const std::string frame = fmt::format("{}{}{} frame", doorway.number, doorway.door.left ? 'L' : 'R', set);
        const auto leaf = std::ranges::find_if(parts, [&](const BusPart& part) { return part.name.ends_with(frame); });
        if (leaf != parts.end()) file.section(fmt::format("anim1_door{}", set)).position(leaf->spot.position);
    }
    if (sample.articulated()) describePaths(doorway, file);
    return file;
}

/// A seats file can only place people on the main body.
IniText seatsFile(const BusSection& front) {
    IniText file;
    int seated = 0, standing = 0;
    for (const BusPlace& place : front.places) {
        // Seats and standing places are counted apart, so neither series has gaps.
        file.section(place.seated ? fmt::format("sitting{}", ++seated) : fmt::format("standing{}", ++standing));
        file.position(place.spot.position).rotation(place.spot.euler).key("isBeforeTurniket", place.beforeTurnstile);
    }
    return file;
}

// A cube of 8 cm around the point. Its name carries the meaning, and the empty texture keeps it
// without a material.
Object3ds marker(std::string name, Vec3 position) {
    return {std::move(name), solids::block(position - 0.04f, position + 0.04f).toMesh(), ""};
}

} // namespace

void writeDoorsAndSeats(const SampleBus& sample, IniText& main) {
    main.section("doors");
    for (int section = 0; section < sample.bus().sectionCount(); ++section) {
        for (const BusDoorway& doorway : sample.model.sections[section].doorways) {
            // Serves as key and file name, so side and number together must differ for every
            // doorway of the bus, across all sections.
            const std::string slot = fmt::format("{}door{}", doorway.door.left ? "left" : "right", doorway.number);
            main.key(slot, "doors/" + slot + ".txt");
            sample.write("doors/" + slot + ".txt", doorFile(sample, section, doorway, slot));
        }
    }
    // A rigid bus gets its places from passengerMarkers instead.
    if (sample.articulated()) sample.write("seats.txt", seatsFile(sample.model.sections[0]));
}

std::vector<Object3ds> passengerMarkers(const SampleBus& sample) {
    constexpr const char* kQuarterTurns[] = {"", "rot90_", "rot180_", "rot-90_"};
    const BusSection& section = sample.model.sections[0];
    std::vector<Object3ds> markers;
    for (const BusPlace& place : section.places) {
        // A turn of -90 repeats to 270 and gives 3, for rot-90_. One just below 360 rounds to 4,
        // which the remainder brings back to 0.
        const int quarters = roundToInt(repeat(place.spot.euler.y, 360) / 90) % 4;
        // The first place, if seated, before the turnstile and turned by 180 degrees, is named
        // place1_sit_before_rot180_.
        markers.push_back(marker(fmt::format("place{}_{}_{}{}", markers.size() + 1, place.seated ? "sit" : "stand",
                                             place.beforeTurnstile ? "before_" : "", kQuarterTurns[quarters]),
                                 place.spot.position));
    }
    for (const BusDoorway& doorway : section.doorways) {
        for (int group = 0; group < 4; ++group) {
            // Restarts for each group: the first point of group 0 at right door 1 is _r1a1_, with
            // pp_ behind it if that is its role's tag.
            int number = 0;
            for (const BusPathPoint& point : doorway.paths[group])
                markers.push_back(marker(fmt::format("_{}{}{}{}_{}", doorway.door.left ? 'l' : 'r', doorway.number,
                                                     "abzy"[group], ++number, kRoleTags[int(point.role)]),
                                         point.position));
        }
    }
    return markers;
}

} // namespace vantor::samples
