/*
 * Picks voice clips by kind of speech and sex, and keeps each kind quiet for a while after a
 * request. The pauses come from the settings when the component is created, while the flags that
 * mark a pause are shared by all instances. A separate trigger voice plays once and takes no part
 * in those pauses.
 */
#include "passengers/VozesPassageiros.h"

#include "core/QenPrefs.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {
namespace {

struct SpeechKind {
    std::string_view name;
    const char* pauseSetting;
    float defaultPause; ///< Seconds.
    std::string_view resetTimer;
};

// The rows must follow the order of TipoDeFala, because indexOf turns Saudacao, which is 1, into
// row 0. A null setting means that the default pause can't be changed.
constexpr SpeechKind kSpeechKinds[VozesPassageiros::kKinds] = {
    {"Saudacao", "tmpVozesSaudacoes", 20, "ResetVozesSaudacoes"},
    {"Despedida", "tmpVozesDespedidas", 300, "ResetVozesDespedidas"},
    {"PassouDoPonto", "tmpVozesPassouDoPonto", 5, "ResetVozesPassouDoPonto"},
    {"VelocidadeAlta", "tmpVozesVelocidadeAlta", 25, "ResetVozesVelocidadeAlta"},
    {"VelocidadeBaixa", "tmpVozesVelocidadeBaixa", 25, "ResetVozesVelocidadeBaixa"},
    {"Reclamacoes", "tmpVozesReclamacoes", 20, "ResetVozesReclamacoes"},
    {"FreadaBrusca", "tmpVozesFreadas", 10, "ResetVozesFreadas"},
    {"PodeAbrirPraDescer", nullptr, 600, "ResetVozesPodeAbrir"},
};

AudioClipPtr pickClip(const std::vector<AudioClipPtr>& clips) {
    return clips.empty() ? nullptr : Random::shared().pick(clips);
}

} // namespace

void VozesPassageiros::onCreate() {
    for (size_t i = 0; i < kKinds; ++i) {
        const SpeechKind& kind = kSpeechKinds[i];
        tempoDeEspera_[i] =
            kind.pauseSetting ? QenPrefs::GetFloat(kind.pauseSetting, kind.defaultPause) : kind.defaultPause;
    }
    // The flags are static and outlive the component, so a new one clears any pause left over.
    acabouDeTocar_ = {};
}

std::string_view VozesPassageiros::nameOf(TipoDeFala kind) { return kSpeechKinds[indexOf(kind)].name; }

AudioClipPtr VozesPassageiros::PegaVoz(TipoDeFala kind, int sexo) {
    const size_t index = indexOf(kind);
    acabouDeTocar_[index] = true;
    // A pause of 20 seconds becomes one of 10 to 40. It starts even if no clip is found below.
    const float pause = Random::range(tempoDeEspera_[index] / 2, tempoDeEspera_[index] * 2);
    startTimer(kSpeechKinds[index].resetTimer, pause, [index] { acabouDeTocar_[index] = false; });
    if (sexo != Homem && sexo != Mulher) return nullptr;
    return pickClip(sexo == Homem ? vozes_[index].homem : vozes_[index].mulher);
}

void VozColaboracao::onCreate() {
    if (!ativar) object().destroy();
    ass = object().get<AudioSource>();
}

void VozColaboracao::onTriggerEnter(Collider& other) {
    if (other.object().hasTag(Traffic::strTagPlayer)) TocaAgora();
}

void VozColaboracao::TocaAgora() {
    // The exchange comes last, so a missing or busy source doesn't use up the single chance to
    // play.
    if (!ass || ass->isPlaying() || std::exchange(jaEntrou, true)) return;
    ass->clip = pickClip(vozes);
    if (ass->clip) ass->play();
}

} // namespace vantor
