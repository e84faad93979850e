#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace vantor {

/// Holds the named parameters through which the game's rules drive an animation; content subclasses it.
/// Values hold from before activation, a parameter that nothing reads is ignored, and disabling freezes the pose.
class Animator : public Component {
public:
    bool applyRootMotion = false;
    float speed = 1;

    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value) { setFloat(name, float(value)); }
    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1.0f : 0.0f); }
    float getFloat(std::string_view name, float fallback = 0) const;
    int getInt(std::string_view name, int fallback = 0) const { return int(getFloat(name, float(fallback))); }
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }

private:
    virtual void animate(float dt) = 0;
    void onAfterFrame() override;

    std::vector<std::pair<std::string, float>> parameters_;
};

} // namespace vantor
