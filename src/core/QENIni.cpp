/*
 * Parses INI text into an ordered map of full names and writes it back in the same dialect. Both
 * loads end in readText, which clears the map and sends each pair through Set, where the current
 * group is put before the key. Outside a load that group is empty, so callers pass full names such
 * as "wheels/radius" to Set and Get. Save splits the names into groups again, and ToString is Save
 * into a string. The numeric reads go through the text one and fall back when the text does not
 * parse.
 */
#include "core/QENIni.h"

#include "platform/files/Files.h"
#include "platform/files/IniSyntax.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"

#include <sstream>

namespace vantor {
namespace {

// A key with "=" in it could not be told from its value in a saved line. Set ignores such a key
// and Get answers with the fallback, each after a log line.
bool isValidKey(std::string_view key) {
    if (!contains(key, "=")) return true;
    Log::error("Invalid key name: {}", key);
    return false;
}

// Removes one pair of quotes. The length check leaves a lone quote mark as it is, since that one
// character both starts and ends the value.
std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Spaces at either end would be trimmed away on the next load, so such a value is saved in quotes,
// which unquoted takes off again.
std::string quotedIfPadded(const std::string& value) { return trim(value) == value ? value : '"' + value + '"'; }

} // namespace

std::string QENIni::KeyPair::ToString() const {
    return fmt::format("[KeyPair: key={0}, value={1}, comment={2}]", key, value, comment);
}

std::uint32_t QENIni::KeyPair::GetHashCode() const { return std::uint32_t(std::hash<std::string>()(key)); }

// Entries already held survive a file that is missing or cannot be read, because only readText
// clears them.
void QENIni::Load(const std::string& path) {
    if (!Files::isFile(path)) return;
    if (const std::optional<std::string> bytes = Files::read(path)) {
        readText(*bytes);
    } else {
        Log::info("Impossible to open file: {}.ini", path);
        Log::warning("{} is unreadable or too large", path);
    }
}

void QENIni::Load(std::istream& reader) { readText(std::string(std::istreambuf_iterator<char>(reader), {})); }

void QENIni::readText(std::string_view bytes) {
    Clear();
    // `text` must outlive the loop, which works on views of it.
    const std::string text = ini::decode(bytes);
    std::string_view comment;
    for (const std::string_view line : ini::lines(text)) {
        if (line.starts_with('[')) {
            readGroupHeader(line);
        } else if (ini::isComment(line)) {
            // Only the nearest comment counts: a second comment line replaces the first, and the
            // pair that takes it clears it.
            comment = trim(line.substr(1));
        } else if (const auto pair = ini::pairOf(line)) {
            Set(pair->key, unquoted(pair->value), comment);
            comment = {};
        }
    }
    // Without this, a later Set or a second load would put its keys in the last group of this
    // text.
    mCurrentGroup.clear();
}

// "[wheels]" makes the prefix "wheels/", and "[]" goes back to no prefix. A header without its "]"
// is logged and skipped, so the keys below it join the group before it.
void QENIni::readGroupHeader(std::string_view line) {
    if (!line.ends_with(']')) {
        Log::error("Trailing ']' character not found in line: {}", line);
        return;
    }
    mCurrentGroup = line.substr(1, line.size() - 2);
    if (!mCurrentGroup.empty()) mCurrentGroup += '/';
}

void QENIni::Clear() { *this = {}; }

// Replaces the whole entry: setting a value without a comment drops the comment that the key had.
void QENIni::Set(std::string_view key, std::string_view value, std::string_view comment) {
    if (!isValidKey(key)) return;
    const std::string name = mCurrentGroup + std::string(key);
    mKeysMap[name] = {name, std::string(value), std::string(comment)};
}

std::string QENIni::Get(std::string_view key, std::string_view fallback) const {
    const KeyPair* pair = isValidKey(key) ? mKeysMap.find(key) : nullptr;
    return pair ? pair->value : std::string(fallback);
}

int QENIni::Get(std::string_view key, int fallback) const { return parseInt(Get(key)).value_or(fallback); }

float QENIni::Get(std::string_view key, float fallback) const {
    std::string text = Get(key);
    // "2,5" reads as 2.5. Text with a "." or with several commas is left alone, since there a
    // comma need not be the decimal point.
    if (!contains(text, ".") && std::ranges::count(text, ',') == 1) std::ranges::replace(text, ',', '.');
    return ini::lenientFloat(text).value_or(fallback);
}

// Writes the entries in map order, with a header wherever the group changes. The group is all
// before the last slash: "a/b/c" is key "c" under "[a/b]". A key without a group after a grouped
// one gets "[]", which readGroupHeader reads as no group.
void QENIni::Save(std::ostream& writer) const {
    const std::vector<std::string>& mKeysList = mKeysMap.names();
    std::string previousGroup;
    for (const std::string& name : mKeysList) {
        const std::size_t slash = name.rfind('/');
        const std::string group = slash == name.npos ? "" : name.substr(0, slash);
        if (group != previousGroup) writer << (name == mKeysList.front() ? "" : "\n") << '[' << group << "]\n\n";
        previousGroup = group;

        const KeyPair& pair = *mKeysMap.find(name);
        if (!pair.comment.empty()) writer << "; " << pair.comment << '\n';
        writer << (slash == name.npos ? name : name.substr(slash + 1)) << " = " << quotedIfPadded(pair.value) << '\n';
    }
}

std::string QENIni::ToString() const {
    std::ostringstream writer;
    Save(writer);
    return writer.str();
}

// Equal sizes, and each name here found there with an equal pair, make the two equal. Comments
// count as well as values.
bool QENIni::Equals(const QENIni& other) const {
    const auto isInOther = [&](const std::string& name) {
        const KeyPair* theirs = other.mKeysMap.find(name);
        return theirs && theirs->Equals(*mKeysMap.find(name));
    };
    return mKeysMap.names().size() == other.mKeysMap.names().size() && std::ranges::all_of(mKeysMap.names(), isInOther);
}

// A sum does not depend on order, and each pair hashes its key alone, so objects that Equals calls
// equal hash alike.
std::uint32_t QENIni::GetHashCode() const {
    std::uint32_t sum = 0;
    for (const std::string& name : mKeysMap.names()) sum += mKeysMap.find(name)->GetHashCode();
    return sum;
}

} // namespace vantor
