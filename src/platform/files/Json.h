#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// A read-only view of a JSON description. A value of the wrong type, or a missing one read without a
/// fallback, throws std::runtime_error naming the file and the key. Cheap to copy and to compile against.
class Json {
public:
    Json() = default;
    /// Reads an installed file, such as "data/buses/PAR1200.json". Comments are allowed.
    static Json loadAsset(std::string_view relativePath);
    static Json parse(std::string_view text, std::string origin);

    explicit operator bool() const { return value_ != nullptr; } ///< False for a missing or null value.
    Json operator[](std::string_view key) const;
    Json operator[](int index) const;
    int size() const;
    bool isText() const;
    bool isList() const;
    std::vector<Json> items() const;       ///< Of a list; empty when missing.
    std::vector<std::string> keys() const; ///< Of an object, in the file's order.
    /// A copy of this object with `changes` merged over it, key by key.
    Json patched(const Json& changes) const;

    float number() const;
    int integer() const;
    bool flag() const;
    std::string text() const;
    Vec2 vec2() const;
    Vec3 vec3() const;
    Color color() const;                    ///< "#rrggbb" or "#rrggbbaa".
    std::vector<float> numbers() const;     ///< Empty when missing.
    std::vector<std::string> texts() const; ///< Empty when missing.

    float number(float fallback) const { return *this ? number() : fallback; }
    int integer(int fallback) const { return *this ? integer() : fallback; }
    bool flag(bool fallback) const { return *this ? flag() : fallback; }
    std::string text(std::string_view fallback) const { return *this ? text() : std::string(fallback); }
    Vec2 vec2(Vec2 fallback) const { return *this ? vec2() : fallback; }
    Vec3 vec3(Vec3 fallback) const { return *this ? vec3() : fallback; }
    Color color(Color fallback) const { return *this ? color() : fallback; }

private:
    Json(std::shared_ptr<const void> value, std::string where) : value_(std::move(value)), where_(std::move(where)) {}
    [[noreturn]] void expected(std::string_view kind) const;

    std::shared_ptr<const void> value_;
    std::string where_;
};

} // namespace vantor
