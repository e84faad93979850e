#pragma once

namespace vantor {

/// The world's own exhibits for "Tests for mods", and the two small scenes that its gates lead to: the endless road,
/// and a playground for what would disturb a trip.
void registerTestScenes();

void registerEndlessRoad();
void registerPlayground();

inline constexpr const char* kEndlessRoadScene = "Endless road";
inline constexpr const char* kPlaygroundScene = "Playground";

} // namespace vantor
