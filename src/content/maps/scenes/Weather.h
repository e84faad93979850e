#pragma once

namespace vantor {

class Object;

/// The templates "objChuvaLeve" and "objChuvaPesada", which the bus loader makes when it rains.
void registerWeather();

/// Snow that follows the camera.
void addSnow(Object& object);

} // namespace vantor
