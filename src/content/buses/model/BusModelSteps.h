#pragma once

// The steps that make a `BusModel`, each in the file of its name.

#include "content/buses/model/BusModel.h"
#include "content/buses/model/Hull.h"
#include "content/buses/model/Solids.h"

namespace vantor::coachwork {

/// The bus's own palette.
namespace tint {
inline constexpr uint32_t white = 0xffffff;
inline constexpr uint32_t black = 0x111214;
inline constexpr uint32_t rubber = 0x1d1e21;
inline constexpr uint32_t plastic = 0x34363b;
inline constexpr uint32_t steel = 0xb4b8be;
inline constexpr uint32_t wall = 0x9da1a8;
inline constexpr uint32_t ceiling = 0xe4e3df;
} // namespace tint

inline constexpr float kWallThickness = 0.05f;
inline constexpr float kEyeAboveFloor = 1.27f;
inline constexpr float kWellDepth = 0.7f; ///< How far a wheel well reaches into the bus.

void addBodywork(BusModel& model, const Hull& hull);
void addLamps(BusModel& model, const Hull& hull);
void addSigns(BusModel& model, const Hull& hull);
void addFittings(BusModel& model, const Hull& hull);
void addRunningGear(BusModel& model, const Hull& hull);
void addFloor(BusModel& model, const Hull& hull);
void addSaloon(BusModel& model, const Hull& hull);
void addCab(BusModel& model, const Hull& hull);
void addDashboard(BusModel& model, const Hull& hull);
/// The dashboard's three faces, each seen from the driver's seat with x to the right and y up.
void addInstruments(BusModel& model, const Spot& centre);
void addSwitches(BusModel& model, const Spot& left, const Spot& right);
void addPassengerPaths(BusModel& model, const Hull& hull);

/// Adds a wheel or a needle, given as the driver sees it at `facing`. Its own +z will point at the driver, so that a
/// positive turn is clockwise; it starts turned by `degrees`.
void addTurningPart(BusSection& section, const std::string& name, Finish finish, Placement placement,
                    const Spot& facing, const Shape& shape, float degrees = 0);
/// Facing forward, round its place's spot.
Shape passengerSeat(const BusDescription& bus, float width);
/// How far a door's steps reach into the bus.
float stepwellDepth(const BusDescription& bus, const BusDescription::Door& door);

} // namespace vantor::coachwork
