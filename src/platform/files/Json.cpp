/*
 * Wraps parsed JSON so that each value knows its place in the document. Indexing gives another
 * value that shares ownership of the whole and has a longer place text; a missing part is no error
 * until a typed reader asks for it. That reader then throws through `expected`, with a message
 * such as "bus.json:/doors/0 should be a number".
 */
#include "platform/files/Json.h"

#include "platform/files/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vantor {
namespace {

using Node = nlohmann::ordered_json;

const Node& nodeOf(const std::shared_ptr<const void>& value) {
    static const Node kNull;
    return value ? *static_cast<const Node*>(value.get()) : kNull;
}

/// A pointer to a part of a document that keeps the whole alive.
std::shared_ptr<const void> partOf(const std::shared_ptr<const void>& whole, const Node& part) {
    // A JSON null is treated like a part that is not there. Otherwise the new pointer shares the
    // count of the whole while pointing at the part.
    return part.is_null() ? nullptr : std::shared_ptr<const void>(whole, &part);
}

} // namespace

Json Json::loadAsset(std::string_view relativePath) {
    const std::string path = Files::assetPath(relativePath);
    const auto text = Files::read(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return parse(*text, std::string(relativePath));
}

Json Json::parse(std::string_view text, std::string origin) {
    try {
        // The last two arguments make the parser throw on bad input and skip comments.
        return {std::make_shared<const Node>(Node::parse(text, nullptr, true, true)), origin + ":"};
    } catch (const Node::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", origin, error.what()));
    }
}

void Json::expected(std::string_view kind) const {
    throw std::runtime_error(fmt::format("{} should be {}", where_, kind));
}

Json Json::operator[](std::string_view key) const {
    const Node& node = nodeOf(value_);
    // In a value that is no object, `find` finds nothing, so a key asked of a number or a list is
    // just missing.
    const auto found = node.find(key);
    return {found == node.end() ? nullptr : partOf(value_, *found), fmt::format("{}/{}", where_, key)};
}

Json Json::operator[](int index) const {
    // The library does not check the index of a const list, so it has to be in range before it is
    // used.
    const bool present = isList() && index >= 0 && index < size();
    return {present ? partOf(value_, nodeOf(value_)[index]) : nullptr, fmt::format("{}/{}", where_, index)};
}

// 0 for a missing value, but 1 for a single text, number or flag, so this alone does not show a
// list.
int Json::size() const { return int(nodeOf(value_).size()); }

bool Json::isText() const { return nodeOf(value_).is_string(); }

bool Json::isList() const { return nodeOf(value_).is_array(); }

std::vector<Json> Json::items() const {
    // A missing list reads as empty; a value of another kind throws.
    if (*this && !isList()) expected("a list");
    std::vector<Json> result;
    for (int i = 0; i < size(); ++i) result.push_back((*this)[i]);
    return result;
}

std::vector<std::string> Json::keys() const {
    if (*this && !nodeOf(value_).is_object()) expected("an object");
    std::vector<std::string> result;
    for (const auto& item : nodeOf(value_).items()) result.push_back(item.key());
    return result;
}

Json Json::patched(const Json& changes) const {
    if (!changes) return *this;
    // Works on a copy, so other holders of the document see no change. In a merge patch null
    // deletes: {"a":1,"b":2} with {"b":null,"c":3} gives {"a":1,"c":3}. Lists are replaced whole.
    // Later messages name the place of the changes.
    auto merged = std::make_shared<Node>(nodeOf(value_));
    merged->merge_patch(nodeOf(changes.value_));
    return {merged, changes.where_};
}

float Json::number() const {
    if (!nodeOf(value_).is_number()) expected("a number");
    return nodeOf(value_).get<float>();
}

int Json::integer() const {
    // Goes by how the number is written: 3 passes, 3.0 does not.
    if (!nodeOf(value_).is_number_integer()) expected("a whole number");
    return nodeOf(value_).get<int>();
}

bool Json::flag() const {
    if (!nodeOf(value_).is_boolean()) expected("true or false");
    return nodeOf(value_).get<bool>();
}

std::string Json::text() const {
    if (!isText()) expected("a text");
    return nodeOf(value_).get<std::string>();
}

// Entries after the second are ignored; one that is missing throws with its own index.
Vec2 Json::vec2() const { return {(*this)[0].number(), (*this)[1].number()}; }

Vec3 Json::vec3() const { return {vec2(), (*this)[2].number()}; }

Color Json::color() const {
    try {
        // A value that is no text throws a runtime_error, which passes the catch below and keeps
        // its own message.
        return Color::parse(text());
    } catch (const std::invalid_argument&) {
        expected("a colour such as \"#20a0ff\"");
    }
}

std::vector<float> Json::numbers() const {
    std::vector<float> result;
    // A null entry throws here, while a missing list gives no numbers.
    for (const Json& item : items()) result.push_back(item.number());
    return result;
}

std::vector<std::string> Json::texts() const {
    std::vector<std::string> result;
    for (const Json& item : items()) result.push_back(item.text());
    return result;
}

} // namespace vantor
