#pragma once

#include "platform/audio/AudioSource.h"

#include <array>

namespace vantor {

enum class TipoDeFala {
    Saudacao = 1,
    Despedida,
    PassouDoPonto,
    VelocidadeAlta,
    VelocidadeBaixa,
    Reclamacoes,
    FreadaBrusca,
    PodeAbrirPraDescer,
};

/// The passengers' voices. The bus works out what they complain of only while a scene has them.
class VozesPassageiros : public Component {
public:
    using TipoDeFala = vantor::TipoDeFala;
    enum Sexo { Homem = 1, Mulher = 2 };
    struct VozesGravadas {
        std::vector<AudioClipPtr> homem, mulher;
    };
    static constexpr int kKinds = 8;

    VozesGravadas& vozes(TipoDeFala kind) { return vozes_[indexOf(kind)]; }
    /// A random clip, or none. Either way nobody should ask for that kind again until `acabouDeTocar` clears.
    AudioClipPtr PegaVoz(TipoDeFala kind, int sexo);
    static bool acabouDeTocar(TipoDeFala kind) { return acabouDeTocar_[indexOf(kind)]; }
    /// The usual seconds of quiet after that kind has been heard.
    float tempoDeEspera(TipoDeFala kind) const { return tempoDeEspera_[indexOf(kind)]; }
    static std::string_view nameOf(TipoDeFala kind);

private:
    void onCreate() override;
    static size_t indexOf(TipoDeFala kind) { return size_t(kind) - 1; }

    static inline std::array<bool, kKinds> acabouDeTocar_{};
    std::array<VozesGravadas, kKinds> vozes_;
    std::array<float, kKinds> tempoDeEspera_{};
};

/// Plays one of its clips the first time that the player's bus enters its trigger.
class VozColaboracao : public Component {
public:
    std::vector<AudioClipPtr> vozes;
    bool ativar = true;
    bool jaEntrou = false;

    void TocaAgora();

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;

    Ref<AudioSource> ass;
};

} // namespace vantor
