/*
 * Files objects under their name and tag and components under their dynamic type, and answers
 * searches from these tables. The Index functions keep the tables in step as objects and
 * components come, go or change their name or tag; the find functions read them. Inactive and
 * destroyed entries stay filed until they are removed, so each search filters them out as it runs,
 * except that a component search may ask for those on inactive objects.
 */
#include "platform/scene/Find.h"

#include "platform/scene/Internal.h"

#include <map>
#include <set>
#include <typeindex>

namespace vantor {
namespace {

struct OldestFirst {
    bool operator()(const Tracked* a, const Tracked* b) const { return a->id() < b->id(); }
};
using ObjectIndex = std::map<std::string, std::set<Object*, OldestFirst>, std::less<>>;

ObjectIndex byName;
ObjectIndex byTag;
// A set that runs empty stays here, unlike in the object tables, so test for empty before reading
// the first element.
std::map<const std::type_info*, std::set<Component*, OldestFirst>> byType;
int liveObjects = 0;

void removeFrom(ObjectIndex& index, const std::string& key, Object& object) {
    const auto entry = index.find(key);
    if (entry == index.end()) return;
    entry->second.erase(&object);
    if (entry->second.empty()) index.erase(entry);
}

// Matches from the last segment upwards. For "a/b" the object must be named "b" and its parent
// "a", whatever lies above. For "/a/b" the recursion ends at "/a", where the slash at 0 demands
// that "a" has no parent.
bool endsPath(const Object& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (object.name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    if (slash == 0) return !object.parent();
    return object.parent() && endsPath(*object.parent(), path.substr(0, slash));
}

std::vector<Ref<Object>> lookUp(const ObjectIndex& index, std::string_view key, std::string_view path,
                                std::size_t most) {
    std::vector<Ref<Object>> found;
    const auto entry = index.find(key);
    if (entry == index.end()) return found;
    for (Object* object : entry->second) {
        if (!object->active() || object->destroyed() || (!path.empty() && !endsPath(*object, path))) continue;
        found.emplace_back(object);
        if (found.size() == most) break;
    }
    return found;
}

std::vector<Ref<Object>> lookUpName(std::string_view nameOrPath, std::size_t most) {
    const auto slash = nameOrPath.rfind('/');
    // A name may hold a slash itself.
    auto found = lookUp(byName, nameOrPath, {}, most);
    if (!found.empty() || slash == nameOrPath.npos) return found;
    return lookUp(byName, nameOrPath.substr(slash + 1), nameOrPath, most);
}

Ref<Object> firstOf(const std::vector<Ref<Object>>& found) { return found.empty() ? nullptr : found.front(); }

constexpr std::size_t kAll = std::size_t(-1);

} // namespace

namespace Index {

void add(Object& object) {
    ++liveObjects;
    byName[object.name()].insert(&object);
    if (!object.tag().empty()) byTag[object.tag()].insert(&object);
}

// Call it before the name or tag changes, since both serve as keys to find the entry.
void remove(Object& object) {
    --liveObjects;
    removeFrom(byName, object.name(), object);
    removeFrom(byTag, object.tag(), object);
}

void add(Component& component) { byType[&typeid(component)].insert(&component); }

void remove(Component& component) { byType[&typeid(component)].erase(&component); }

} // namespace Index

Ref<Object> findObject(std::string_view nameOrPath) { return firstOf(lookUpName(nameOrPath, 1)); }

std::vector<Ref<Object>> findObjects(std::string_view nameOrPath) { return lookUpName(nameOrPath, kAll); }

Ref<Object> findTagged(std::string_view tag) { return firstOf(lookUp(byTag, tag, {}, 1)); }

std::vector<Ref<Object>> findAllTagged(std::string_view tag) { return lookUp(byTag, tag, {}, kAll); }

std::vector<Component*> findComponentsMatching(bool (*matches)(Component*), Include include) {
    std::vector<Component*> found;
    for (const auto& [type, components] : byType) {
        // One test answers for the whole set, because its components share one dynamic type.
        if (components.empty() || !matches(*components.begin())) continue;
        for (Component* component : components) {
            const Object& object = component->object();
            if (!component->destroyed() && !object.destroyed() && (include == Include::Inactive || object.active()))
                found.push_back(component);
        }
    }
    // Each set is already ordered by id, but the sets follow each other in the order of their type
    // keys.
    std::ranges::sort(found, OldestFirst());
    return found;
}

int objectCount() { return liveObjects; }

} // namespace vantor
