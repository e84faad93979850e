// The sounds of the horn, the doors, the switches and the rest.
#include "bus/QENControlesBus.h"
#include "bus/parts/triggerSanfona.h"
#include "core/QenUtils.h"
#include "core/UnusableFile.h"
#include "core/VantorPaths.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/audio/AudioSource.h"

namespace vantor {
namespace {

// Looped repeats the clip; the other two play it through once. OnceAtEngine also lets the section
// place the sound at the engine through usePosEngine, a choice that a looped sound does not have.
enum class Playing { Once, Looped, OnceAtEngine };
using enum Playing;

// Ties a section of the sounds file to the BusSounds field that receives its source. The field is
// a pointer to member, so the table can be built at compile time, before there is a bus.
struct EventSound {
    const char* section;
    Playing playing;
    BusSounds::Source BusSounds::*source; ///< Null when nothing plays it.
};

constexpr EventSound kEventSounds[] = {
    {"horn", Looped, &BusSounds::ASsomBuzina},
    {"hasOpenDoor", Looped, &BusSounds::ASsomPortaAberta},
    {"turnElectricOn", Once, &BusSounds::ASsomLigandoEletrica},
    {"turnElectricOff", Once, &BusSounds::ASsomDesligandoEletrica},
    {"turnEngineOn", OnceAtEngine, &BusSounds::ASsomLigandoMotor},
    {"turnEngineOff", OnceAtEngine, &BusSounds::ASsomDesligandoMotor},
    {"reverse", Looped, &BusSounds::ASsomDeRe},
    {"genericButtonOn", Once, &BusSounds::ASsomLigaBotaoGenerico},
    {"genericButtonOff", Once, &BusSounds::ASsomDesligaBotaoGenerico},
    {"gearButton", Once, &BusSounds::ASsomLigaBotaoDeMarcha},
    {"parkingBrakeOn", Once, &BusSounds::ASsomFreioDeMaoLigando},
    {"parkingBrakeOff", Once, &BusSounds::ASsomFreioDeMaoDesLigando},
    {"genericBeep", Once, &BusSounds::ASsomBeepGenerico},
    {"turnstile", Once, &BusSounds::ASsomCatraca},
    {"ticketMachine", Once, &BusSounds::ASsomValidador},
    {"beamsButton", Once, &BusSounds::ASsomBotoesFaroisESetas},
    {"blinkersButton", Once, nullptr},
    {"rightDoor1Open", Once, &BusSounds::ASsomPorta1Abre},
    {"rightDoor1Close", Once, &BusSounds::ASsomPorta1Fecha},
    {"rightDoor2Open", Once, &BusSounds::ASsomPorta2Abre},
    {"rightDoor2Close", Once, &BusSounds::ASsomPorta2Fecha},
    {"rightDoor3Open", Once, &BusSounds::ASsomPorta3Abre},
    {"rightDoor3Close", Once, &BusSounds::ASsomPorta3Fecha},
    {"leftDoor1Open", Once, &BusSounds::ASsomPortaEsquerda1Abre},
    {"leftDoor1Close", Once, &BusSounds::ASsomPortaEsquerda1Fecha},
    {"leftDoor2Open", Once, &BusSounds::ASsomPortaEsquerda2Abre},
    {"leftDoor2Close", Once, &BusSounds::ASsomPortaEsquerda2Fecha},
    {"leftDoor3Open", Once, &BusSounds::ASsomPortaEsquerda3Abre},
    {"leftDoor3Close", Once, &BusSounds::ASsomPortaEsquerda3Fecha},
    {"stopRequest", Once, &BusSounds::ASsomCampainha},
    {"brakePedal", Once, &BusSounds::ASsomFreioPisada},
    {"brakingWheels", Looped, &BusSounds::ASsomFreioRaspando},
    {"noiseExtra", Looped, &BusSounds::ASsomBarulhosCarroceria2},
    {"peopleTalking", Looped, &BusSounds::ASsomPassageirosConversando},
    {"airConditioningSlow", Looped, &BusSounds::ASsomArCondicionado1},
    {"airConditioningFast", Looped, &BusSounds::ASsomArCondicionado2},
    {"blinkers", Once, &BusSounds::ASsomDasSetas},
};

/// Tells the bus which of its optional sounds it has.
void noteSources(QENControlesBus& bus) {
    // Copies the volume that the mod chose, so this must run after the sources are stored. Without
    // a door sound the bus keeps the volume it had.
    if (bus.ASsomPortaAberta) bus.somPortaAbertaVolume = bus.ASsomPortaAberta->volume;
    bus.temSomBarulhosCarroceria2 = bool(bus.ASsomBarulhosCarroceria2);
    bus.temSomArCondicionado1 = bool(bus.ASsomArCondicionado1);
    bus.temSomArCondicionado2 = bool(bus.ASsomArCondicionado2);
    // One of the two speeds is enough: a mod with airConditioningSlow alone gives true here.
    bus.temArCondicionado = bus.temSomArCondicionado1 || bus.temSomArCondicionado2;
}

// `reach` is in metres and is handed to triggerSanfona together with the source and the bus.
void addScrape(AudioSource& source, QENControlesBus& bus, float reach) {
    // Disabled before playOnEnable is set, so the loop waits until the source is enabled again.
    source.setEnabled(false);
    source.playOnEnable = true;
    source.object().add<triggerSanfona>([&](triggerSanfona& scrape) {
        scrape.ASsomSanfonaRaspando = source;
        scrape.scriptQenCtrlBus = bus;
        scrape.dist = reach;
    });
}

} // namespace

// The table covers the sounds that need a source and nothing more. The drawn brake clips and the
// articulation scrapes follow by hand, because they read further keys. A section without a usable
// sound leaves its field on the bus as it was.
void CarregaModBusV1::loadEventSounds(const ModIni& file) {
    for (const EventSound& event : kEventSounds) {
        // "horn" passes true and false here, "turnEngineOn" false and true, and "turnstile" false
        // twice.
        const auto source =
            CriaAudioSource(file[event.section], event.playing == Looped, event.playing == OnceAtEngine);
        // Member access binds tighter than .*, so this reads as (*bus_).*(event.source). The null
        // test must come first, since a null member pointer may not be applied.
        if (source && event.source) (*bus_).*event.source = source;
    }
    noteSources(*bus_);
    // The same section has already given the single brake sound in the loop; this adds the clips
    // to draw from.
    loadRandomBrakeClips(file["brakePedal"]);
    for (const char* name : {"articulationOnFloor1", "articulationOnFloor2"}) {
        // The scrapes are looped. A dist_ground_scratch outside 0 to 5 m gives 0.15.
        if (const auto source = CriaAudioSource(file[name], true))
            addScrape(*source, *bus_, file[name].number("dist_ground_scratch", 0.15f, {0, 5, "m"}));
    }
}

// Gives an empty Ref when the section names no file or the clip does not load, so callers must
// test the result.
Ref<AudioSource> CarregaModBusV1::CriaAudioSource(const ModSection& section, bool isLoop, bool mayBeAtEngine) const {
    // The key is tested first because text() gives "zzz" for a missing one, and a file of that
    // name would then be sought.
    const AudioClipPtr clip = section.has("file") ? QenUtils::CarregaSom(folder_ + section.text("file")) : nullptr;
    // Leaves before addSoundObject, so a sound without a clip adds no object.
    if (!clip) return {};
    // A sound that may be at the engine goes there unless the mod sets usePosEngine to 0. For the
    // other sounds the key is not even read.
    auto& source = addSoundObject("", section, mayBeAtEngine && section.flag("usePosEngine", true)).add<AudioSource>();
    source.clip = clip;
    source.loop = isLoop;
    source.volume = section.number("volume", 1, span::kVolume);
    source.pitch = section.number("pitch", 1, span::kPitch);
    source.minDistance = section.number("minDist", kFullVolumeDistance, span::kDistance);
    source.maxDistance = section.number("maxDist", 100, span::kDistance);
    // Needs both distances, so it must come after they are read.
    keepFadeBeyondFullVolume(source.minDistance, source.maxDistance, section);
    source.spatialBlend = section.number("spatialBlend", 0.5f, span::kShare);
    return source;
}

void CarregaModBusV1::loadRandomBrakeClips(const ModSection& section) {
    // The value must be exactly 1; with 2, or without the key, no clips are gathered.
    if (!section.isOne("use_random_file", false)) return;
    const std::string path = folder_ + section.text("random_file_dir");
    const std::string& base = VantorPaths::pastaModsBuses;
    // Splits the path into the mods folder without its last character and the part below it. With
    // base "Mods/" and path "Mods/bus/brakes" that gives "Mods" and "bus/brakes". So folder_ must
    // begin with base, and base must end in one separator.
    const Files::Lookup found = Files::lookUp(base.substr(0, base.size() - 1), path.substr(base.size()));
    // The lookup is for files and reports a folder as a problem; here that problem is the wanted
    // result.
    const auto folder = found.problem == "a folder" ? std::optional(found.path) : std::nullopt;
    if (!folder) {
        // Named as the mod names it; where it leads is in the reason.
        const std::string why = found ? "a file, not a folder" : found.missing() ? "no such folder" : found.problem;
        logUnusableFile(Log::Level::Warning, "Brake sounds to draw from: ", path, why);
        return;
    }
    for (const char* kind : {".wav", ".mp3", ".ogg"}) {
        // The list is grouped by kind, .wav first. A clip that does not load is skipped and the
        // others still count.
        for (const std::string& name : Files::listFiles(*folder, kind)) {
            if (const auto clip = QenUtils::CarregaSom(path + "/" + name)) bus_->multiSomFreioPisada.push_back(clip);
        }
    }
    // An empty folder, or one where no clip loads, gives false, so the flag promises at least one
    // clip in the list.
    bus_->usarMultiSomFreoPisada = !bus_->multiSomFreioPisada.empty();
}

} // namespace vantor
