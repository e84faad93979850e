// What a passenger complains of, and says aloud.
#include "bus/QENControlesBus.h"
#include "core/QENCONTROL.h"
#include "passengers/Passageiros.h"
#include "passengers/QENBusStop.h"
#include "passengers/VozesPassageiros.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/Log.h"
#include "platform/math/Random.h"
#include "world/tiles/GerenciaTiles.h"

namespace vantor {
namespace {

/// Most complaints of speed and braking come out as plain grumbling.
TipoDeFala wordedAs(TipoDeFala kind) {
    using enum TipoDeFala;
    if (kind != VelocidadeAlta && kind != FreadaBrusca) return kind;
    // A draw of 35 keeps a complaint about high speed, whose limit is 40, but turns one about
    // braking, whose limit is 30, into Reclamacoes.
    const float specificPercent = kind == VelocidadeAlta ? 40 : 30;
    return Random::range(0.0f, 100.0f) < specificPercent ? kind : Reclamacoes;
}

} // namespace

void Passageiros::complainOfMissedStop(const QENBusStop& stop) {
    const auto& bus = scriptDoMeuBusaoQueTou;
    // An open door counts as a chance to get off, so there is no complaint then. Each passenger
    // complains of this only once.
    if (!bus || !vaiDescer || jaDesceu || jaReclamouQueNaoDesceu || bus->temPortaAberta || stop.ehFinal) return;
    if (!hasDoorOnStopSide()) return;
    jaReclamouQueNaoDesceu = true;
    // The bus's count rises even if TentaFalar then stays silent.
    ++bus->reclamacaoNaoParouDesembarque;
    TentaFalar(TipoDeFala::PassouDoPonto);
}

void Passageiros::ReclamaDaVelocidade() {
    if (!scriptDoMeuBusaoQueTou) return;
    QENControlesBus& bus = *scriptDoMeuBusaoQueTou;
    const auto complain = [this](int& counter, TipoDeFala kind) {
        // Counted before speaking, so the pauses between voices don't lower the number of
        // complaints.
        ++counter;
        TentaFalar(kind);
    };
    if (bus.tahMuitoRapido)
        complain(bus.reclamacaoVelocidadeAlta, TipoDeFala::VelocidadeAlta);
    else if (bus.tahDevagar)
        complain(bus.reclamacaoVelocidadeBaixa, TipoDeFala::VelocidadeBaixa);
    // Checked apart from the speed, so one call can add two complaints.
    if (bus.tahFreiandoBruscamente) complain(bus.reclamacaoFreada, TipoDeFala::FreadaBrusca);
}

void Passageiros::TentaFalar(TipoDeFala kind) {
    constexpr float kQuietSeconds = 10;
    const auto& bus = scriptDoMeuBusaoQueTou;
    if (!bus || !bus->temScriptVoz || !bus->scriptVoz || !possoFalar) return;
    // Rewording comes before the check of the pause, so that the pause tested and started is that
    // of the kind really spoken.
    kind = wordedAs(kind);
    if (VozesPassageiros::acabouDeTocar(kind)) return;
    if (kind == TipoDeFala::PassouDoPonto && QENCONTROL::ehRodoviario) return;

    // This starts the pause for the kind among all passengers, even if no clip comes back.
    // possoFalar, set below, silences only this passenger, and only after a clip was found.
    const AudioClipPtr clip = bus->scriptVoz->PegaVoz(kind, meuSexo);
    Log::info("O passageiro {} vai falar {}", object().name(), VozesPassageiros::nameOf(kind));
    if (!clip) return;
    possoFalar = false;
    PlayOneTime(clip);
    GerenciaTiles::Loga(fmt::format("Ped {} falou {}", object().name(), VozesPassageiros::nameOf(kind)));
    startTimer("ResetaPossoFalar", kQuietSeconds, [this] { possoFalar = true; });
}

void Passageiros::PlayOneTime(const AudioClipPtr& clip) {
    // Each clip gets its own child object, so the sound follows the passenger and goes away once
    // the clip has run its length.
    AudioSource& source = object().addChild("voice").add<AudioSource>();
    source.clip = clip;
    source.minDistance = 12;
    source.spatialBlend = 1;
    source.dopplerLevel = 0;
    source.play();
    source.object().destroyAfter(clip->length());
}

} // namespace vantor
