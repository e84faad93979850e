/*
 * Keeps a list of destinations and cycles the chosen one's phases on the front sign. The loader
 * only stores pictures in the first destination; onFrame puts them on the meshes when the phase
 * changes.
 */
#include "bus/signs/TrocaItinerarioOld.h"

#include "bus/signs/SignPictures.h"
#include "core/QenPrefs.h"
#include "platform/input/Input.h"

namespace vantor {

void TrocaItinerarioOld::TrocaItinerarioAutomatico() {
    if (destinosLetreiro.empty()) return;
    DestinoLetreiro& first = destinosLetreiro.front();
    const auto setPhases = [&](const SignPhases& phases, bool custom) {
        // Grows the list to three phases but never shrinks it: of five phases, the last two stay.
        first.texturasLetreiro.resize(std::max(first.texturasLetreiro.size(), phases.size()));
        std::ranges::copy(phases, first.texturasLetreiro.begin());
        holdsCustomPhases_ = custom;
    };
    const int slot = QenPrefs::GetInt("letreiro", kAutomaticSign);
    if (slot == kAutomaticSign) {
        if (usarLetreiroDigital) setPhases(builtInSignPhases(), false);
        if (usarLetreiroLona) first.texturaLetreiroLona = builtInSignPicture("lona");
        if (usarCapelinhaDigital) first.texturaCapelinhaDigital = builtInSignPicture("capelaDigital");
        if (usarCapelinhaPVC) first.texturaCapelinhaPVC = builtInSignPicture("capelaPVC");
    } else if (usarLetreiroDigital) {
        // Phases from another of the player's folders are blanked first, so they do not linger
        // when this folder lacks a full set. Built-in phases stay.
        if (holdsCustomPhases_) setPhases({}, false);
        if (const auto phases = customSignPhases(slot)) setPhases(*phases, true);
    }
}

void TrocaItinerarioOld::onFrame() {
    if (Input::released(Key::Home)) {
        ++indiceLetreiro;
    } else if (Input::released(Key::End)) {
        --indiceLetreiro;
    }
    // Leaving the list at either end leads to the first destination: of three, both 3 and -1
    // become 0.
    if (indiceLetreiro < 0 || indiceLetreiro >= int(destinosLetreiro.size())) indiceLetreiro = 0;
    if (destinosLetreiro.empty()) return;
    const std::vector<TexturePtr>& phases = destinosLetreiro[indiceLetreiro].texturasLetreiro;
    if (phases.empty()) return;
    const int phase = signPhaseNow(changeInterval, int(phases.size()));
    if (std::exchange(indexAtual, phase) != phase) showSignPicture(meshsLetreiros, phases[phase]);
}

} // namespace vantor
