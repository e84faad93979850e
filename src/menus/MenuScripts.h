#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace vantor {

// The small components of the menu scenes.

class Label;

/// Paints the main camera's background in the edition's colour.
class corDaUiCarrega : public Component {
    void onCreate() override;
};

class scriptVersao : public Component {
public:
    Ref<Label> txtVersao;

private:
    void onCreate() override;
};

/// Turns the bus of the bus choice.
class rodaBusDemo : public Component {
    void onFrame() override;
};

/// Turns the bus of the livery choice, more slowly.
class spawnBusuSkin : public Component {
    void onFrame() override;
};

/// Creeps to its own left as far as `maxX`, turns round, comes back to x = 0 and rests after a quarter turn.
class Presentation : public Component {
public:
    bool left = true;
    bool rotated = false;
    bool move = false;
    float speed = 0.35f;
    int maxX = 16;

private:
    void onFrame() override;
};

/// An older record of the trip's choices.
class QenCanvasCarregaBusEMapa : public Component {
public:
    static inline std::string bus, pastaBusSkin, arquivoSkin, mapa, entrypoint;

private:
    void onStart() override;
};

/// A scene with this in it ends the game.
class cenasaida : public Component {
    void onStart() override;
};

} // namespace vantor
