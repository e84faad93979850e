#pragma once

#include "platform/scene/Component.h"

/// Components for a camera's object. Each acts while it is enabled.
namespace vantor {

class Bloom : public Component {
public:
    float threshold = 0.8f;
    float intensity = 0.6f;
};

class AmbientOcclusion : public Component {
public:
    float radius = 0.6f; ///< Metres.
    float intensity = 0.6f;
};

class Tonemapping : public Component {
public:
    float exposure = 1;
};

class Antialiasing : public Component {};

class ColorCorrection : public Component {
public:
    float saturation = 0.25f;
};

class Blur : public Component {};

/// The finished look in one switch: a light grade and vignette, with antialiasing as an option.
class PostProcessing : public Component {
public:
    bool antialiasing = true;
};

/// Lowers the 3D view's resolution while the frame rate is under the target.
class DynamicResolution : public Component {
public:
    bool adaptive = true; ///< Otherwise it stays at `minScale`.
    float targetFps = 25;
    float minScale = 0.5f;

    float scale() const { return adaptive ? scale_ : minScale; }

private:
    void onFrame() override;

    float scale_ = 1;
    float sampleSeconds_ = 0;
    int sampleFrames_ = 0;
};

/// While one runs, glossy surfaces near it reflect the scenery round it instead of the bare sky.
class ReflectionProbe : public Component {
public:
    std::uint32_t cullingMask = ~0u;
    float farClip = 120;
    float radius = 25; ///< Of its influence.

    static ReflectionProbe* current();

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace vantor
