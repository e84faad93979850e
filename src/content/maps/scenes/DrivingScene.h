#pragma once

namespace vantor {

class Object;

/// What every map has: the main camera with the scene's controller, the sun, the HUD with the bus loader, and the
/// services that the tiles rely on. Call it first while a map scene is being built. Gives the camera's object.
Object& addDrivingScene();

} // namespace vantor
