#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

/// Shared things by path: templates, textures, materials, meshes, clips. Each is made on first use and cached.
/// Safe on any thread.
///
/// Baked files need no registering: `load<Texture>("ground/grass")` is "baked/ground/grass.png" (or .jpg), and
/// `load<AudioClip>("sounds/bell")` is "baked/sounds/bell.wav" (or .ogg).
namespace vantor::Resources {

using Erased = std::shared_ptr<const void>;
void addErased(std::type_index type, std::string prefix, bool exact, std::function<Erased(const std::string&)> make);
Erased loadErased(std::type_index type, const std::string& path, const std::function<Erased()>& make = {});

/// `make()` returns a shared pointer to a T.
template <class T, class Make> void add(std::string path, Make make) {
    addErased(typeid(T), std::move(path), true, [make](const std::string&) -> Erased { return make(); });
}

/// Serves every path that starts with `prefix`: `make(rest)` gets what follows it, and may return null.
template <class T, class Make> void addFolder(std::string prefix, Make make) {
    addErased(typeid(T), std::move(prefix), false, [make](const std::string& rest) -> Erased { return make(rest); });
}

/// Null when there is none.
template <class T> std::shared_ptr<T> load(const std::string& path) {
    return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(loadErased(typeid(T), path)));
}

/// For a builder's own shared pieces: the T cached under `key`, made by `make()` if there is none.
template <class T, class Make> std::shared_ptr<T> cached(const std::string& key, Make make) {
    const Erased found = loadErased(typeid(T), key, [&]() -> Erased { return make(); });
    return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(found));
}

/// Frees what only the cache still holds.
void releaseUnused();
/// Forgets every registration too.
void reset();

} // namespace vantor::Resources
