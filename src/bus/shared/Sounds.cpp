// Plays the bus's sounds.
#include "bus/BusController.h"

#include "bus/doors/QENCtrlPortasPeds.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"
#include "sound/LoopControl.h"

namespace vantor {

namespace {

constexpr float kAudible = 0.01f;

} // namespace

void BusController::TocaSom(const Source& somPraTocar) {
    if (!somPraTocar || !somPraTocar->clip) return;
    // The turnstile gets a new pitch for each click, so repeated passengers do not sound
    // identical.
    if (somPraTocar == ASsomCatraca) somPraTocar->pitch = Random::range(0.8f, 1.2f);
    somPraTocar->playOneShot(somPraTocar->clip);
}

void BusController::TocaBuzina(bool ehPraTocar) { loopWhile(ehPraTocar, ASsomBuzina, 1); }

// Both sounds are stopped first, so a door that reverses halfway cuts off the earlier sound
// instead of playing over it.
void BusController::playDoorSound(const Source& wanted, const Source& other) {
    stopSound(wanted);
    stopSound(other);
    TocaSom(wanted);
}

void BusController::TocaValidador() {
    if (ASsomValidador && !ASsomValidador->isPlaying()) TocaSom(ASsomValidador);
}

bool BusController::turnstileIsSounding() const { return ASsomCatraca && ASsomCatraca->isPlaying(); }

void BusController::TocaCatraca() {
    if (!turnstileIsSounding()) TocaSom(ASsomCatraca);
}

// Returns true only if the bell was really played. With an exit door open it stays silent, yet the
// ring is still marked as used, so later calls return false until that flag is cleared.
bool BusController::ringBell() {
    if (jaTocouCampainha) return false;
    const bool exitIsOpen = scritptPortas && scritptPortas->TemPortaDeSaidaAberta();
    jaTocouCampainha = true;
    if (!exitIsOpen) TocaSom(ASsomCampainha);
    return !exitIsOpen;
}

void BusController::TocaCampainha() { ringBell(); }

void BusController::TocaFreioPisada() {
    if (!ASsomFreioPisada) return;
    if (usarMultiSomFreoPisada) {
        if (multiSomFreioPisada.empty()) return;
        // Has to be chosen before TocaSom, which plays whatever clip the source holds.
        ASsomFreioPisada->clip = Random::shared().pick(multiSomFreioPisada);
    }
    TocaSom(ASsomFreioPisada);
}

// The random number is both how many seconds the rattle lasts and, in processRattle, a factor in
// its loudness.
void BusController::TocaBarulheiraBump() { contadorBarulheiraBump = Random::range(1.3f, 3.5f); }

// Only chooses and silences; processBodySounds starts the chosen loop. Any level other than 1 or 2
// leaves both fans off.
void BusController::chooseFanSound(int level) {
    ehPraTocarArCondicionado1 = level == 1;
    ehPraTocarArCondicionado2 = level == 2;
    stopSound(ASsomArCondicionado1);
    stopSound(ASsomArCondicionado2);
}

void BusController::processBodySounds() {
    constexpr int kChattyCrowd = 7;
    if (temSomFreioRaspando) processBrakeSqueal();
    if (temSomBarulhosCarroceria2) processRattle();
    // The volume grows with the crowd: 15 passengers give 0.1, and from 30 on it stays at 0.2.
    const float somPassageirosConversandoVolume = std::min(float(qtdePassageirosNoBusao) / 150, 0.2f);
    loopWhile(qtdePassageirosNoBusao >= kChattyCrowd, ASsomPassageirosConversando, somPassageirosConversandoVolume);
    if (ehPraTocarArCondicionado1) {
        loopWhile(true, ASsomArCondicionado1, temPortaAberta ? 0.5f : 0.3f);
    } else if (ehPraTocarArCondicionado2) {
        loopWhile(true, ASsomArCondicionado2, temPortaAberta ? 0.8f : 0.6f);
    }
}

// One timer controls both onset and loudness. Firm braking builds it up, easing off lets it run
// down, and touching the throttle clears it at once. After 4 seconds of firm braking the volume is
// 0.5.
void BusController::processBrakeSqueal() {
    constexpr float kFirmBraking = 0.25f;
    constexpr float kOnsetSeconds = 0.5f;
    constexpr float kSwellSeconds = 5;
    constexpr float kVolumePerSecond = 0.125f;
    if (busAcelerador > 0) {
        contadorSomFreio = 0;
    } else if (tavaFreiando && busFreio > kFirmBraking) {
        // Growth stops just past 5 seconds, which keeps the volume near 0.625 and limits how long
        // the squeal takes to die away.
        if (contadorSomFreio <= kSwellSeconds) contadorSomFreio += Time::delta();
    } else {
        contadorSomFreio = std::max(0.0f, contadorSomFreio - Time::delta());
    }
    vaiTocarFreioRaspando = contadorSomFreio > kOnsetSeconds && speedkmh >= 0.25f && speedkmh < 50;
    const float volumeFreioRaspando = clamp01(contadorSomFreio * kVolumePerSecond);
    loopWhile(vaiTocarFreioRaspando, ASsomFreioRaspando, volumeFreioRaspando);
}

void BusController::processRattle() {
    if (contadorBarulheiraBump <= 0) {
        // At 40 km/h this gives 0.05. The loop is heard only above 8 km/h, where the value passes
        // kAudible.
        const float running = clamp01(speedkmh / 800);
        loopWhile(running > kAudible, ASsomBarulhosCarroceria2, running);
        return;
    }
    contadorBarulheiraBump = std::max(0.0f, contadorBarulheiraBump - Time::delta());
    // Loudness falls as the timer runs out: at 30 km/h it is 0.5 with a second or more left, and
    // 0.25 with half a second left.
    const float bump = clamp01(contadorBarulheiraBump * speedkmh / 30) * 0.5f;
    // A bump too faint to hear leaves the loop untouched; the branch above decides about stopping
    // it once the timer reaches 0.
    if (bump > kAudible) loopWhile(true, ASsomBarulhosCarroceria2, bump);
}

} // namespace vantor
