#pragma once

#include "platform/files/IniValues.h"

#include <cstdint>
#include <iosfwd>

namespace vantor {

/// The INI dialect of the older folder buses: a group header prefixes the keys below it ("wheels/radius"), a
/// comment belongs to the next key, and a value may be quoted.
class QENIni {
public:
    struct KeyPair {
        std::string key;
        std::string value;
        std::string comment;

        std::string ToString() const;
        bool Equals(const KeyPair& other) const { return *this == other; }
        std::uint32_t GetHashCode() const;
        bool operator==(const KeyPair&) const = default;
    };

    QENIni() = default;
    explicit QENIni(const std::string& path) { Load(path); }

    /// A missing file changes nothing.
    void Load(const std::string& path);
    void Load(std::istream& reader);
    void Clear();

    void Set(std::string_view key, std::string_view value, std::string_view comment = {});
    bool Has(std::string_view key) const { return mKeysMap.find(key) != nullptr; }
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    int Get(std::string_view key, int fallback) const;
    /// "." is the decimal point; so is a lone ",".
    float Get(std::string_view key, float fallback) const;

    void Save(std::ostream& writer) const;
    std::string ToString() const;
    /// The order of the keys does not count.
    bool Equals(const QENIni& other) const;
    std::uint32_t GetHashCode() const;

private:
    void readText(std::string_view bytes);
    void readGroupHeader(std::string_view line);

    OrderedNames<KeyPair> mKeysMap;
    std::string mCurrentGroup; ///< Empty outside a load.
};

} // namespace vantor
