/*
 * Hands a section's contacts on to the first section, leaving out those with the vehicle's own
 * sections, so that joined parts touching each other go unreported.
 */
#include "platform/vehicle/rig/SectionContacts.h"

#include "platform/physics/Physics.h"

#include <algorithm>

namespace vantor {

void SectionContacts::handOn(Touch touch, const Contact& contact) {
    if (sections.empty() || !sections.front() || !contact.other) return;
    const Object& other = contact.other->object();
    if (std::ranges::any_of(sections, [&](const Ref<Object>& section) { return section && other.isUnder(*section); }))
        return;
    sendContact(*sections.front(), touch, contact);
}

} // namespace vantor
