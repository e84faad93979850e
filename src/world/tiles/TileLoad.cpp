/*
 * Takes one scene through listing, loading and placing, against the list and the count in
 * GerenciaTiles. The constructor lists the name, `run` counts and loads, and `keep` or `placeAt`
 * settles the tile; the destructor undoes what was not settled.
 */
#include "world/tiles/TileLoad.h"

#include "platform/files/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"

namespace vantor {
namespace {

std::string describe(Vec3 position) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
}

} // namespace

TileLoad::TileLoad(std::string tileName) : name_(std::move(tileName)), scene_(GerenciaTiles::sceneOf(name_)) {
    if (!GerenciaTiles::ChecaSeJaTemCenaNaLista(name_)) GerenciaTiles::listaDeCenas.push_back(name_);
}

TileLoad::~TileLoad() {
    // The count measures loads in progress, so it goes down for kept tiles too. A load that ended
    // in the queue never raised it.
    if (counted_) --GerenciaTiles::contadorCenasCarregando;
    if (kept_) return;
    std::erase(GerenciaTiles::listaDeCenas, name_);
    if (counted_) Scenes::unload(scene_);
}

Routine TileLoad::run() {
    // Set before the wait, so that a routine dropped in the middle of a load still gives its count
    // back.
    counted_ = true;
    ++GerenciaTiles::contadorCenasCarregando;
    LoadOperation load = Scenes::loadAdditive(scene_);
    co_await load;
}

Ref<QENTile> TileLoad::tile() const {
    for (const Ref<Object>& root : Scenes::roots(scene_)) {
        if (root->name() == name_) return root->get<QENTile>();
    }
    return {};
}

void TileLoad::keep() {
    kept_ = true;
    if (const Ref<QENTile> root = tile()) root->jaEncaixouOTile = true;
}

void TileLoad::placeAt(Vec3 position) {
    // Needs a root: the result is used unchecked, so test `tile()` before calling this.
    Object& root = tile()->object();
    Log::info("ok {}", name_);
    Log::info("vai mover a cena {}", name_);
    GerenciaTiles::Loga(fmt::format("Posição da cena {} solta: {}", name_, describe(root.position())));
    root.setPosition(position);
    Log::info("Posição da cena {} encaixada: {}", name_, describe(root.position()));
    GerenciaTiles::refreshLighting();
    keep();
    GerenciaTiles::Loga("Carregou: " + name_);
}

} // namespace vantor
