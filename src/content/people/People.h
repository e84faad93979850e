#pragma once

namespace vantor {

class Object;
struct TileFeatures;

/// The templates under "pedsAI/" and "pessoasParadas/", "vozesPassageiros", and the people's exhibits.
void registerPeople();
void addPeopleExhibits();

/// Stops with their triggers, pavement chains and bystanders.
void addTilePeople(Object& root, const TileFeatures& features);

} // namespace vantor
