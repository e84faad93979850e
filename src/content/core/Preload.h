#pragma once

namespace vantor {

/// Adds the settings store and the data folders to the scene that is being built. The first scene must call this
/// before it makes anything else; the copies of later visits remove themselves.
void addGameServices();

/// Registers the scene of the objects that outlive every other scene.
void registerPreloadScene();

} // namespace vantor
