#pragma once

#include "platform/scene/Template.h"

namespace vantor {

/// An example of deferred creation: Return makes a parked bus under its object, and Space a copy of `refObj`.
class exemploAsyncQen : public Component {
public:
    TemplatePtr refObj;

private:
    void onFrame() override;
    void createLater(TemplatePtr recipe);
};

/// The same example under its other name.
class loadAsync : public exemploAsyncQen {};

} // namespace vantor
