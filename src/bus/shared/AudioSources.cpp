// Makes a built-in bus's audio sources from its clips.
#include "bus/BusController.h"

#include "core/QenPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace vantor {

namespace {

// One sound to be made. The source is a reference to the controller's own member, so build fills
// that member directly.
struct Recipe {
    BusSounds::Source& source;
    BusSounds::Clip clip;
    float volume = 1;
    bool loop = false;
    const char* setting = nullptr; ///< The player's switch for this sound.
};

// A recipe that names no setting skips the lookup and counts as on.
bool isOn(const char* setting) { return !setting || QenPrefs::isOn(setting, true); }

void build(Object& bus, const Recipe& recipe, float minDistance, float maxDistance) {
    // Without a clip, or with its switch off, nothing is made and the member stays as it was, so
    // later code must allow for an empty source.
    if (!recipe.clip || !isOn(recipe.setting)) return;
    // Each source sits on a child object of its own, so it can be moved later without moving the
    // bus or the other sounds.
    recipe.source = bus.addChild("sound").add<AudioSource>([&](AudioSource& source) {
        source.clip = recipe.clip;
        source.volume = recipe.volume;
        source.loop = recipe.loop;
        source.minDistance = minDistance;
        source.maxDistance = maxDistance;
    });
}

} // namespace

// Lists the sounds in two tables, builds them, then adjusts a few. The adjustments must follow the
// builds because they work on the finished sources.
void BusController::CriaOsAudioSources() {
    // Fields left out of an entry fall back to volume 1, no loop and no switch.
    const Recipe cabSounds[] = {
        {ASsomBuzina, somBuzina, 1, true},
        {ASsomLigaBotaoDeMarcha, somLigaBotaoDeMarcha},
        {ASsomBotoesFaroisESetas, somBotoesFaroisESetas},
        {ASsomDeRe, somDeRe},
        {ASsomLigandoEletrica, somLigandoEletrica, 0.1f},
        {ASsomDesligandoEletrica, somDesligandoEletrica},
        {ASsomLigandoMotor, somLigandoMotor},
        {ASsomDesligandoMotor, somDesligandoMotor},
        {ASsomLigaBotaoGenerico, somLigaBotaoGenerico},
        {ASsomDesligaBotaoGenerico, somDesligaBotaoGenerico},
        {ASsomFreioDeMaoLigando, somFreioDeMaoLigando},
        {ASsomFreioDeMaoDesLigando, somFreioDeMaoDesLigando},
        {ASsomBeepGenerico, somBeepGenerico},
        {ASsomDasSetas, somDasSetas},
    };
    // The emptiness check also guards the front() call below, which is undefined on an empty
    // vector.
    const bool drawsRelease = usarMultiSomFreoPisada && !multiSomFreioPisada.empty();
    // An empty somCatraca gives a null clip, which build then skips.
    const Recipe bodySounds[] = {
        {ASsomCatraca, somCatraca.empty() ? nullptr : somCatraca.front(), 0.7f, false, "somValidadorCatraca"},
        {ASsomValidador, somValidador, 1, false, "somValidadorCatraca"},
        {ASsomPorta1Abre, somPorta1Abre, 0.5f},
        {ASsomPorta2Abre, somPorta2Abre, 0.5f},
        {ASsomPorta3Abre, somPorta3Abre, 0.5f},
        {ASsomPorta1Fecha, somPorta1Fecha, 0.5f},
        {ASsomPorta2Fecha, somPorta2Fecha, 0.5f},
        {ASsomPorta3Fecha, somPorta3Fecha, 0.5f},
        {ASsomCampainha, somCampainha, 0.3f, false, "somParadaSolicitada"},
        {ASsomFreioPisada, drawsRelease ? multiSomFreioPisada.front() : somFreioPisada, 0.5f, false, "somArDoFreio"},
        {ASsomFreioRaspando, somFreioRaspando, 0.7f, true},
        {ASsomBarulhosCarroceria2, somBarulhosCarroceria1, 0.9f, true, "somBatecao"},
        {ASsomPassageirosConversando, somPassageirosConversando, 0.9f, true, "somPassEntreSi"},
        {ASsomArCondicionado1, somArCondicionado1, 0.5f, true},
        {ASsomArCondicionado2, somArCondicionado2, 0.8f, true},
    };
    // Cab sounds keep full volume up to 1 and body sounds only up to 0.3, so the latter begin to
    // fade closer to their source.
    for (const Recipe& recipe : cabSounds) build(object(), recipe, 1, 10);
    for (const Recipe& recipe : bodySounds) build(object(), recipe, 0.3f, 5);

    // The list holds copies of the references, but they point to the same sources, so the changes
    // reach the real ones. Without posCatraca both stay where build put them.
    for (const Source& source : {ASsomCatraca, ASsomValidador}) {
        if (!source) continue;
        source->spatialBlend = 0.5f;
        if (posCatraca) source->object().setPosition(posCatraca->position());
    }
    constexpr int kLowPriority = 250;
    for (const Source& source : {ASsomPassageirosConversando, ASsomArCondicionado1, ASsomArCondicionado2}) {
        if (source) source->priority = kLowPriority;
    }
    for (const Source& source : {ASsomArCondicionado1, ASsomArCondicionado2}) {
        if (source) source->object().setLocalPosition({0, 1.5f, 0});
    }
    // Replaces the 0.3 that build gave every body sound.
    if (ASsomArCondicionado2) ASsomArCondicionado2->minDistance = 1;

    // Records which of these sources were really made: a flag is false if the clip was missing or,
    // for the first, its switch was off.
    temSomBarulhosCarroceria2 = bool(ASsomBarulhosCarroceria2);
    temSomArCondicionado1 = bool(ASsomArCondicionado1);
    temSomArCondicionado2 = bool(ASsomArCondicionado2);
}

} // namespace vantor
