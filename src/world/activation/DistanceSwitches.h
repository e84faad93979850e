#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace vantor {

// Each switches another object than its own, so that it keeps running while that one is off.

/// Shows an object only while the camera is near, and notices quickly.
class QENAtivaCenarioPerto : public Component {
public:
    Ref<Object> objPraAtivar;
    float distanciaPraChecar = 0;
    bool tavaAtivo = false;
    bool tahPerto = false;

private:
    void onCreate() override;
    Routine watchCamera();
};

/// Shows a child only while the camera is near, on a slow timer.
class AtivaDesativaFilhoLonge : public Component {
public:
    Ref<Object> filhoPraDesativar;
    float distanciaDoPlayer = 0;
    float distanciaPraMostrar = 3000;

private:
    void onCreate() override { setActive(filhoPraDesativar, false); }
    void onStart() override;
    void AtivaOuNaoFilho();
};

/// Switches renderers by the camera's distance, once someone starts `ProcessaAtivacao`.
class AtivaDesativaObjetoLonge : public Component {
public:
    Ref<Object> objPraDesativar;
    std::vector<Ref<Renderer>> listaDeRenderers;
    float distanciaPraChecar = 0;

    void at();
    Routine ProcessaAtivacao();
};

/// On request, puts its object under a new parent with an `AtivaDesativaObjetoLonge`.
class AtivaOuDesativaViaTriggerPREPARADOR : public Component {
public:
    float distanciaDoTrigger = 100;

    void inicioOuawake();
};

// Marks for map authors, with no behaviour.
class AtivaDesativaRendererLonge : public Component {};
class AtivaDesativaRendererLongeRUAS : public Component {};
class AtivaDesativaRendererPerto : public Component {};

} // namespace vantor
