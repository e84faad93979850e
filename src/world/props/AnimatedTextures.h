#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace vantor {

class Renderer;

/// Moves a counter, which runs from 1 to the number of frames in real time, and shows the frame that it is at.
/// The slot "_EmissionMap" is the material's emission; any other is its main texture.
void advanceFlipbook(const MaterialPtr& material, std::string_view slot, const std::vector<TexturePtr>& frames,
                     int framesASecond, float& counter);

/// Shows a list of pictures one after another.
class TileTexture : public Component {
public:
    MaterialPtr mat;
    std::vector<TexturePtr> texture;
    std::string textureName;
    int speed = 0;
    float currentTex = 0;

private:
    void onFrame() override { advanceFlipbook(mat, textureName, texture, speed, currentTex); }
};

/// Slides its renderer's texture along, in repeats a second.
class ScrollUV_Clouds : public Component {
public:
    float horizontalScrollSpeed = 0.25f;
    float verticalScrollSpeed = 0.25f;
    bool scroll = true;

    void DoActivateTrigger() { scroll = !scroll; }

private:
    void onStart() override;
    void onPhysicsStep() override;

    Ref<Renderer> renderer_;
};

} // namespace vantor
