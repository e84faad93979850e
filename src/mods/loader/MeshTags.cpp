// Gives every object of the bus the roles that its name asks for. All the tags of a name act.
#include "bus/QENControlesBus.h"
#include "bus/signs/TrocaItinerario.h"
#include "mods/DicCacheMods.h"
#include "mods/loader/CarregaModBusV1.h"
#include "mods/loader/MeshTag.h"
#include "platform/files/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"

namespace vantor {
namespace {

// The index is the axle, front first: "_wheel_rl_" is entry 1 and goes to parentLeftWheel[1]. The
// closing underscore keeps that tag from matching "_wheel_rl2_".
constexpr MeshTag kLeftWheels[] = {{"WL1", "_wheel_fl_"},  {"WL2", "_wheel_rl_"},  {"WL3", "_wheel_rl2_"},
                                   {"WL4", "_wheel_rl3_"}, {"WL5", "_wheel_rl4_"}, {"WL6", "_wheel_rl5_"}};
constexpr MeshTag kRightWheels[] = {{"WR1", "_wheel_fr_"},  {"WR2", "_wheel_rr_"},  {"WR3", "_wheel_rr2_"},
                                    {"WR4", "_wheel_rr3_"}, {"WR5", "_wheel_rr4_"}, {"WR6", "_wheel_rr5_"}};

// `used` is read from the bus here, and decides which material the mirror gets.
struct MirrorTag {
    MeshTag tag;
    MaterialPtr DicCacheMods::*picture;
    bool BusController::*used;
};

constexpr MirrorTag kMirrors[] = {
    {{"MIR1", "_mirror1_"}, &DicCacheMods::matEspelhoEsq, &BusController::usarEspelhoEsq},
    {{"MIR2", "_mirror2_"}, &DicCacheMods::matEspelhoDir, &BusController::usarEspelhoDir},
    {{"MIR3", "_mirror3_"}, &DicCacheMods::matEspelhoMeio, &BusController::usarEspelhoMeio},
};

// Unlike in MirrorTag, `used` is written: finding a mesh for the sign is what turns it on.
struct SignTag {
    MeshTag tag;
    TrocaItinerario::Meshes TrocaItinerario::*meshes;
    bool TrocaItinerario::*used;
};

using Signs = TrocaItinerario;
constexpr SignTag kSigns[] = {
    {{"TDE1", "_display_front_"}, &Signs::meshsLetreiros, &Signs::usarLetreiroDigital},
    {{"TDE2", "_display_back_"}, &Signs::meshsCapelinhasDigitais, &Signs::usarCapelinhaDigital},
    {{"TDL1", "_old_display_route_"}, &Signs::meshsLetreirosLonaSoLinha, &Signs::usarLetreiroLonaSoLinha},
    {{"TDL2", "_old_display_destination_"}, &Signs::meshsLetreirosLonaSoDestinos, &Signs::usarLetreiroLonaSoDestino},
    {{"TDPVC", "_plate_route_small_"}, &Signs::meshsCapelinhasPVC, &Signs::usarCapelinhaPVC},
};

/// By door slot and set of leaves.
constexpr MeshTag kDoorLeaves[][2] = {
    {{"1R1", "_rdoor_1x1_"}, {"1R2", "_rdoor_1x2_"}}, {{"2R1", "_rdoor_2x1_"}, {"2R2", "_rdoor_2x2_"}},
    {{"3R1", "_rdoor_3x1_"}, {"3R2", "_rdoor_3x2_"}}, {{"1L1", "_ldoor_1x1_"}, {"1L2", "_ldoor_1x2_"}},
    {{"2L1", "_ldoor_2x1_"}, {"2L2", "_ldoor_2x2_"}}, {{"3L1", "_ldoor_3x1_"}, {"3L2", "_ldoor_3x2_"}},
};

// False when the template has no such holder or setParent refuses, so callers can tell that the
// part stayed where it was.
bool hangUnder(Object& part, const Ref<Object>& holder) { return holder && part.setParent(holder); }

// The usarEspelho flags must be settled on the bus before this runs, since they are read here once
// and the material is fixed by them.
void bindMirrors(Object& part, const BusController& bus) {
    const auto renderer = part.get<Renderer>();
    // Without a renderer there is nothing to paint, and without the cache there is no picture; the
    // part then keeps its own material.
    if (!renderer || !DicCacheMods::instance) return;
    for (const MirrorTag& mirror : kMirrors) {
        if (!mirror.tag.isIn(part.name())) continue;
        // A mirror not in use gets the switched-off material. If a name holds two mirror tags, the
        // later row of kMirrors wins.
        renderer->setMaterial(bus.*mirror.used ? (*DicCacheMods::instance).*mirror.picture
                                               : Resources::load<Material>("switchedOffMirror"));
    }
}

} // namespace

void CarregaModBusV1::bindMeshTags(bool usePlaceMarkers) {
    addPlaceRoots();
    for (const auto& part : baseDoBus1->descendants()) {
        // The root bears the name of the mod's file, which may hold a tag by chance. It is no part, and cannot hang
        // under its own parts.
        if (part == baseDoBus1) continue;
        // The order matters for names with several tags. A part with "_t1_" and "_wheel_rl_" is
        // hung under the rear section first, and then bindWheels moves it on to its wheel holder.
        bindRearSections(*part);
        if (usePlaceMarkers) bindPlaceMarker(*part);
        bindWheels(*part);
        bindMirrors(*part, *bus_);
        bindTurningParts(*part);
        bindLamps(*part);
        bindSigns(*part);
        bindDoorLeaves(*part);
    }
}

void CarregaModBusV1::bindRearSections(Object& part) const {
    // Logs an error only when the tag is there and the hanging failed, as with a template that has
    // no rear section. The part stays in the model either way.
    if (kFirstRearSectionTag.isIn(part.name()) && !hangUnder(part, scriptSetupMods->rootT1Meshes))
        Log::error("Falhou ao associar a peca a parte de tras 2! Esta usando template do articulado?");
    if (kSecondRearSectionTag.isIn(part.name()) && !hangUnder(part, scriptSetupMods->rootT2Meshes))
        Log::error("Falhou ao associar a peca a parte de tras 3! Esta usando template do biarticulado?");
}

// A wheel whose holder is missing is passed over without a log line, unlike a rear section, and
// keeps its layer.
void CarregaModBusV1::bindWheels(Object& part) const {
    const auto bindSide = [&](const auto& tags, const SetupModsQenBus::PerAxle<Object>& holders) {
        // The count comes from the holders, so the tag tables must have at least as many entries
        // as there are axles.
        for (std::size_t axle = 0; axle < holders.size(); ++axle)
            if (tags[axle].isIn(part.name()) && hangUnder(part, holders[axle])) part.setLayer(0);
    };
    bindSide(kLeftWheels, scriptSetupMods->parentLeftWheel);
    bindSide(kRightWheels, scriptSetupMods->parentRightWheel);
}

void CarregaModBusV1::bindSigns(Object& part) const {
    for (const SignTag& sign : kSigns) {
        // A tagged object without a renderer does not turn the sign on, since there would be no
        // mesh to show it.
        if (!sign.tag.isIn(part.name()) || !part.get<Renderer>()) continue;
        TrocaItinerario& signs = *baseDoBus1->get<TrocaItinerario>();
        signs.*sign.meshes = {part.get<Renderer>()};
        signs.*sign.used = true;
    }
}

// Slots 0 to 2 are the right doors and 3 to 5 the left ones: "_ldoor_2x1_" goes to
// listaPortas[4][0]. kDoorLeaves needs a row for each of the kDoorSlots.
void CarregaModBusV1::bindDoorLeaves(Object& part) {
    for (int slot = 0; slot < kDoorSlots; ++slot) {
        // Appends, so several parts can share a tag and form one set of leaves.
        for (const int set : {0, 1})
            if (kDoorLeaves[slot][set].isIn(part.name())) listaPortas[slot][set].emplace_back(part);
    }
}

} // namespace vantor
