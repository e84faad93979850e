#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class Passageiros;
class PedsQENSegueWayPoint;

/// On a trigger round a passenger's body: halts it behind whoever is ahead in the same queue.
class pessoaNaFrente : public Component {
public:
    Ref<PedsQENSegueWayPoint> scriptMovimento;
    Ref<Passageiros> scriptPassageiro;
    std::string strTagAtual; ///< Of the triggers that belong to its queue.

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void onTriggerStay(Collider& other) override;
    void onFrame() override;
    void onAfterFrame() override;
    bool isSensing() const;
    bool isAhead(const Object& trigger) const;

    std::vector<Ref<Collider>> listaColisores;
    bool pulaFrame = false; ///< Someone who has waited a while stops looking for as long again.
    bool ehPraParar = false;
    float temporizador = 0;
};

} // namespace vantor
