#pragma once

#include "content/people/Skeleton.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Object.h"

namespace vantor {

class SkinnedRenderer;

/// Poses a person from the parameters that the rules set: "Speed" or "speed", "Sentado", "TipoAnda", and the scenery
/// poses "emPeConversando", "emPeSozinho", "sentadoConversando" and "sentadoSozinho".
class PersonAnimator : public Animator {
public:
    enum class Job { None, Driving, Cycling };
    Job job = Job::None;
    float scale = 1;

    skeleton::Pose pose() const;

private:
    void animate(float dt) override;

    bool begun_ = false;
    bool talking_ = false;
    int posture_ = 0;
    int gait_ = 0;
    float time_ = 0;
    float stride_ = 0;
    float walkShare_ = 0;
    float sitShare_ = 0;
};

struct PersonFigure {
    PersonAnimator& animator;
    SkinnedRenderer& renderer;
    bool woman = false;
};

/// Puts the person that a template's name stands for (see PersonLook) on an object whose origin is at the feet.
PersonFigure addFigure(Object& object, const std::string& name);

/// Puts a bicycle under a figure and sets it pedalling. Gives the two wheels, which turn about their x.
std::array<Ref<Object>, 2> addBicycle(const PersonFigure& rider);

} // namespace vantor
