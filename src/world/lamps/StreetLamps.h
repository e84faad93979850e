#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class Light;

/// A street lamp, or a group of them: lit at night and in rain, and only near the camera. It has up to two objects
/// that only glow, and a real light for scenes that use those. Any of them may have been cleared away by its tag.
class luzDaRua : public Component {
public:
    Ref<Light> luzReal;
    bool temLuzFake1 = false;
    bool temLuzFake2 = false;
    Ref<Object> luzFake1;
    Ref<Object> luzFake2;
    float distDaCam = 0;
    bool ehPraLigar = false;
    bool ehPraLigarReal = false;
    bool ehPraLigarSombras = false;
    bool ehPraLigarFake = false;
    Vec3 escalaAndroid{5, 5, 1}; ///< The scale given to the glowing objects.

    void LigaDesligaLuz();

private:
    void onStart() override;
    void setUpRealLight();
    void switchRealLight();
    void showGlows(bool shown);
};

/// A group of real lights, switched as one.
class DesativaLuzReal : public Component {
public:
    enum class tiposDeLigar { noite, noiteOuChuva, sempreLigada };

    Ref<Object> objFilhos;
    tiposDeLigar qdLigar = tiposDeLigar::noite;
    float distDaCam = 0;
    bool ehPraLigar = true;
    bool ehPraLigarReal = false;

    void LigaDesligaLuz();

private:
    void onStart() override;
};

} // namespace vantor
