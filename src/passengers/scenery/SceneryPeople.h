#pragma once

#include "platform/scene/Template.h"

namespace vantor {

/// A stock of inactive people for a scene to draw on. A scene has one at most.
class PoolPessoasParadas : public Component {
public:
    static inline Ref<PoolPessoasParadas> instance;
    std::vector<TemplatePtr> people;
    std::vector<Ref<Object>> ListaPessoasParadas;

    /// A new copy of one of the built-in bystanders.
    static Ref<Object> GetPessoaStatic();
    Ref<Object> GetPessoa() const;
    Ref<Object> GetPeopleFromPool();
    void PutPeopleIntoPool(const Ref<Object>& person);

private:
    void onCreate() override;
};

/// A spot where someone stands or sits about, and never boards.
class SpawnPedParado : public Component {
public:
    enum class TipoAnim { emPeConversando, emPeSozinho, sentadoConversando, sentadoSozinho };

    TipoAnim tipo = TipoAnim::emPeConversando;
    bool ehAreaDescoberta = false; ///< Stays empty if it is raining when the spot starts.
    bool temPessoa = false;

    void Spawn();

private:
    void onStart() override;
};

} // namespace vantor
