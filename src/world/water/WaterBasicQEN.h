#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace vantor {

/// Scrolls the waves of its renderer's shared material, and so of every surface that uses it.
class WaterBasicQEN : public Component {
    void onCreate() override;
    void onFrame() override;

    MaterialPtr mat;
};

// The setting "agua" picks still water (0), moving water (1) or mirroring water (2); these act on it at creation.

/// On the mirroring surface.
class QenDesativaAguaPC : public Component {
    void onCreate() override;
};

/// On a simple surface that stays at every level.
class QenDesativaAguaSimples2 : public Component {
protected:
    void onCreate() override;
};

/// On a simple surface that has a mirroring twin.
class QenDesativaAguaSimples : public QenDesativaAguaSimples2 {
    void onCreate() override;
};

} // namespace vantor
