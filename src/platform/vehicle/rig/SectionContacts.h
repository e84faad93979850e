#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vantor {

/// On each section of a vehicle behind the first: hands what this section's body meets on to the first section's
/// object, where the vehicle's crash count and impact and scrape sounds listen, so that they hear every body of the
/// vehicle. The sections touching one another, or the vehicle's own parts, are no crash and stay here.
class SectionContacts : public Component {
public:
    std::vector<Ref<Object>> sections; ///< Of the whole vehicle, the first one first.

private:
    void onContactEnter(const Contact& contact) override { handOn(Touch::Enter, contact); }
    void onContactStay(const Contact& contact) override { handOn(Touch::Stay, contact); }
    void onContactExit(const Contact& contact) override { handOn(Touch::Exit, contact); }
    void handOn(Touch touch, const Contact& contact);
};

} // namespace vantor
