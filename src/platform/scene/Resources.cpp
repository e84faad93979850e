/*
 * Caches shared resources by type and path, and keeps the makers that fill the cache. A lookup
 * tries the cache, then the makers, and stores the first result that is not null. One mutex guards
 * the three maps, and is released while makers run.
 */
#include "platform/scene/Resources.h"

#include "platform/engine/FrameNotes.h"

#include <map>
#include <mutex>
#include <vector>

namespace vantor::Resources {
namespace {

using Maker = std::function<Erased(const std::string&)>;
using Key = std::pair<std::type_index, std::string>;

std::mutex mutex;
std::map<Key, Maker> exactMakers;
std::multimap<Key, Maker> folderMakers;
std::map<Key, Erased> cache;

/// The ways to make a path, the most specific first.
std::vector<std::function<Erased()>> makersFor(const Key& key) {
    std::vector<std::function<Erased()>> makers;
    if (const auto exact = exactMakers.find(key); exact != exactMakers.end())
        makers.emplace_back([make = exact->second] { return make({}); });
    // A prefix sorts before its own extensions, so walking backwards meets the longest match
    // first. "ground/grass" goes to a "ground/" folder as "grass" before a "" folder gets the
    // whole path. Of equal prefixes, the latest added comes first.
    for (auto folder = folderMakers.rbegin(); folder != folderMakers.rend(); ++folder) {
        const auto& [type, prefix] = folder->first;
        if (type == key.first && key.second.starts_with(prefix))
            makers.emplace_back(
                [make = folder->second, rest = key.second.substr(prefix.size())] { return make(rest); });
    }
    return makers;
}

} // namespace

void addErased(std::type_index type, std::string prefix, bool exact, Maker make) {
    const std::lock_guard lock(mutex);
    if (exact)
        exactMakers.insert_or_assign({type, std::move(prefix)}, std::move(make));
    else
        folderMakers.emplace(Key{type, std::move(prefix)}, std::move(make));
}

Erased loadErased(std::type_index type, const std::string& path, const std::function<Erased()>& make) {
    const Key key{type, path};
    std::unique_lock lock(mutex);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    const auto makers = make ? std::vector{make} : makersFor(key);
    // Unlocked, since makers are slow and load other resources. If two threads race, the first result stands.
    lock.unlock();
    for (const auto& maker : makers) {
        // A null result passes to the next maker and is not cached, so a later load tries again.
        if (const Erased made = maker()) {
            lock.lock();
            return cache.try_emplace(key, made).first->second;
        }
    }
    return nullptr;
}

void releaseUnused() {
    const FrameNotes::Span span("release unused resources");
    std::vector<Erased> unused;
    // Freeing a material can leave its texture unused in turn.
    do {
        // The entries dropped in the last round are freed here, before the lock is taken, so a
        // destructor may itself call into this cache.
        unused.clear();
        const std::lock_guard lock(mutex);
        std::erase_if(cache, [&](const auto& entry) {
            if (entry.second.use_count() > 1) return false;
            unused.push_back(entry.second);
            return true;
        });
    } while (!unused.empty());
}

void reset() {
    const std::lock_guard lock(mutex);
    cache.clear();
    exactMakers.clear();
    folderMakers.clear();
}

} // namespace vantor::Resources
