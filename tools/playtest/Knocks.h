#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace vantor {

/// Rides on the bus and counts what it touches: traffic, and cars that stand at the roadside. Each touch is logged.
/// With collisions off traffic goes through the bus, and each overlap counts as a touch.
class Knocks : public Component {
public:
    int traffic = 0;       ///< Traffic that was moving when it touched the bus, or that moved on inside it.
    int trafficAtRest = 0; ///< Traffic that stood still: the bus ran into it.
    int parked = 0;

    /// The one on the bus, added the first time it is asked for, with a helper for overlaps on each of its other
    /// sections.
    static Knocks& on(Object& bus);

private:
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void count(const Object& touched, std::string_view how, const std::string& detail);
    Knocks& tally() { return tally_ ? *tally_ : *this; }

    Ref<Knocks> tally_;                           ///< The front section's, which a rear section counts on.
    std::map<const Object*, Ref<Object>> inside_; ///< Traffic that overlaps this section, with collisions off.
    std::set<const Object*> waiting_;             ///< Those of them that stood still when the bus came.
};

} // namespace vantor
