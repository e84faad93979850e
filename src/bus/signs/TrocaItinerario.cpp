/*
 * Puts pictures on the destination signs, swaps the front sign's picture as time passes, and
 * switches the signs' light. TrocaItinerarioAutomatico drops the player's pictures, reads the
 * setting, and then runs one of two loaders. The loaders, the release and the light switch all go
 * through the table from signs(), whose rows refer to the component's own fields. customPictures_
 * remembers which of the current pictures came from the player's folder, so that a reload drops
 * those and leaves the built-in ones alone.
 */
#include "bus/signs/TrocaItinerario.h"

#include <algorithm>

#include "bus/controller/BusCockpit.h"
#include "bus/signs/SignPictures.h"
#include "bus/signs/TrocaItinerarioOld.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace vantor {

// Built anew on each call, so `used` is the flag as it stands at that moment. `meshes` and
// `picture` are references: writing to a row's picture changes the component's field, even through
// a const Sign.
std::array<TrocaItinerario::Sign, 8> TrocaItinerario::signs() {
    using enum Lighting;
    // The first column is the picture name that both loaders ask for, so changing a string changes
    // which picture is looked up.
    return {{{"lona", Roller, usarLetreiroLonaInteiro, meshsLetreirosLonasInteiros, letreiroLonaUnificado},
             {"lonaDestino", Roller, usarLetreiroLonaSoDestino, meshsLetreirosLonaSoDestinos, letreiroLonaSoDestino},
             {"lonaLinha", Roller, usarLetreiroLonaSoLinha, meshsLetreirosLonaSoLinha, letreiroLonaSoLinha},
             {"capelinhaDigital", Digital, usarCapelinhaDigital, meshsCapelinhasDigitais, capelinhaDigital},
             {"capelinhaPVC", None, usarCapelinhaPVC, meshsCapelinhasPVC, capelinhaPVC},
             {"placa1", None, usarPlaca1, meshsPlacas1, placa1},
             {"placa2", None, usarPlaca2, meshsPlacas2, placa2},
             {"placa3", None, usarPlaca3, meshsPlacas3, placa3}}};
}

void TrocaItinerario::onCreate() {
    if (QENCONTROL::usarPlacas) return;
    // With the flags cleared, the loaders and the light switch skip the plates from here on, so
    // hiding the meshes once is enough.
    usarPlaca1 = false;
    usarPlaca2 = false;
    usarPlaca3 = false;
    for (const Meshes* plates : {&meshsPlacas1, &meshsPlacas2, &meshsPlacas3}) show(*plates, false);
}

// With the interior camera on, indexAtual stands still and the sign keeps its picture; the first
// frame outside compares against that old index and catches up.
void TrocaItinerario::onFrame() {
    if (QENCONTROL::ehCameraInterna || !usarLetreiroDigital) return;
    const int phase = signPhaseNow(changeInterval, int(letreiroDigitalFase.size()));
    // The exchange stores the new phase and returns the old one, so the meshes are touched only on
    // a change. Going from 0 to 1 shows picture 1 once, and later frames with phase 1 do nothing.
    if (std::exchange(indexAtual, phase) != phase) showSignPicture(meshsLetreiros, letreiroDigitalFase[phase]);
}

void TrocaItinerario::TrocaItinerarioAutomatico() {
    // This has to come before loading: it empties customPictures_, which the player's loader fills
    // again.
    DestroyLetreiros();
    idLetreiroSalvo = QenPrefs::GetInt("letreiro", kAutomaticSign);
    if (idLetreiroSalvo == kAutomaticSign) {
        ConfiguraLetreiroEmbutido();
    } else {
        ConfiguraLetreiroPersonalizado();
    }
    // The front sign would otherwise wait for its next phase, and show nothing or the old set until then.
    if (usarLetreiroDigital) showSignPicture(meshsLetreiros, letreiroDigitalFase[indexAtual]);
}

// A built-in picture that is missing comes back as null and still replaces the old one. The front
// sign's phases are only stored here; the caller shows them.
void TrocaItinerario::ConfiguraLetreiroEmbutido() {
    if (usarLetreiroDigital) letreiroDigitalFase = builtInSignPhases();
    for (const Sign& sign : signs()) {
        if (!sign.used) continue;
        sign.picture = builtInSignPicture(sign.name);
        showSignPicture(sign.meshes, sign.picture);
    }
}

void TrocaItinerario::ConfiguraLetreiroPersonalizado() {
    // The front sign's phases are replaced as a set of three or not at all.
    if (const auto phases = usarLetreiroDigital ? customSignPhases(idLetreiroSalvo) : std::nullopt) {
        letreiroDigitalFase = *phases;
        customPictures_.insert(customPictures_.end(), phases->begin(), phases->end());
    }
    for (const Sign& sign : signs()) {
        const TexturePtr picture = sign.used ? customSignPicture(idLetreiroSalvo, sign.name) : nullptr;
        // Null means either an unused sign or a picture that the folder lacks. In both cases the
        // field and its meshes stay as they are.
        if (!picture) continue;
        sign.picture = picture;
        customPictures_.push_back(picture);
        showSignPicture(sign.meshes, picture);
    }
}

void TrocaItinerario::DestroyLetreiros() {
    const auto release = [&](TexturePtr& picture, const Meshes& meshes) {
        // Null and built-in pictures are not in the list, so their signs are left untouched.
        if (std::ranges::find(customPictures_, picture) == customPictures_.end()) return;
        picture = nullptr;
        showSignPicture(meshes, nullptr);
    };
    for (TexturePtr& phase : letreiroDigitalFase) release(phase, meshsLetreiros);
    for (const Sign& sign : signs()) release(sign.picture, sign.meshes);
    // Cleared last, because `release` searches this list for each sign.
    customPictures_.clear();
}

// The front sign and the Digital kind are shown or hidden. Rollers stay visible and only change
// between a glowing and a lit shader, while signs with Lighting::None are not touched.
void TrocaItinerario::LigaDesligaLetreiros(bool ehPraLigar) {
    if (usarLetreiroDigital) show(meshsLetreiros, ehPraLigar);
    for (const Sign& sign : signs()) {
        if (!sign.used) continue;
        if (sign.lighting == Lighting::Digital) show(sign.meshes, ehPraLigar);
        if (sign.lighting != Lighting::Roller) continue;
        for (const auto& mesh : sign.meshes) {
            if (mesh) mesh->material().shader = ehPraLigar ? Shader::SelfLit : Shader::Lit;
        }
    }
}

// Each component reads the setting itself, so the new choice must be saved before this call.
void rebuildDestinationSigns(Object& bus) {
    for (const auto& signs : bus.getAll<TrocaItinerario>()) signs->TrocaItinerarioAutomatico();
    for (const auto& signs : bus.getAll<TrocaItinerarioOld>()) signs->TrocaItinerarioAutomatico();
}

} // namespace vantor
