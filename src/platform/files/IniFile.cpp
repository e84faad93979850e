/*
 * Keeps an INI text with two maps: `values_`, which readers see, and `pending_`, which holds what
 * was written since the text was opened. Writes go into both and deletions take from both, so
 * whatever is pending is also in force. `close` lets Merge walk the old text, replacing pending
 * values, dropping what is no longer in force and adding the rest, and then starts over with an
 * empty text. The lock is recursive because `close` calls `openText` while holding it.
 */
#include "platform/files/IniFile.h"

#include "platform/files/IniSyntax.h"
#include "platform/files/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <set>

namespace vantor {
namespace {

// Expects a trimmed line. "[]" is no header, and blanks within the brackets belong to the name: "[
// a ]" is " a ".
std::optional<std::string_view> headerOf(std::string_view line) {
    if (line.size() < 3 || !line.starts_with('[') || !line.ends_with(']')) return std::nullopt;
    return line.substr(1, line.size() - 2);
}

std::string withUnderscoresFor(std::string_view characters, std::string_view text) {
    std::string result(text);
    std::ranges::replace_if(
        result, [&](char c) { return characters.find(c) != std::string_view::npos; }, '_');
    return result;
}

/// The name under which a key is stored, so that it reads back as the same single key.
std::string storedKey(std::string_view key) {
    // "a=b" becomes "a_b" and ";x" becomes "_x". Reading, writing and deleting all convert the key
    // this way, so the caller's own spelling keeps working.
    std::string name(trim(withUnderscoresFor("\r\n=", key)));
    if (ini::isComment(name)) name.front() = '_';
    return name;
}

struct Parsed {
    IniValues values;
    int unreadableLines = 0;
};

Parsed parse(std::string_view text) {
    Parsed parsed;
    IniSection* section = nullptr;
    bool inSection = false; // Pairs of a repeated section are not read, but they are no noise either.
    for (const std::string_view line : ini::lines(text)) {
        if (const auto name = headerOf(line)) {
            // Null marks a repeat, whose pairs are passed over. The pointer stays valid while
            // sections are added, since map entries do not move.
            section = parsed.values.find(*name) ? nullptr : &parsed.values[*name];
            inSection = true;
        } else if (const auto pair = ini::pairOf(line); pair && inSection) {
            if (section && !section->find(pair->key)) (*section)[pair->key] = pair->value;
        } else if (!line.empty() && !ini::isComment(line)) {
            // A pair before the first header is counted here too.
            ++parsed.unreadableLines;
        }
    }
    return parsed;
}

/// Works the changes into a file's old text.
class Merge {
public:
    // `values` must outlive the merge. `pending` is a copy of its own because it is used up as the
    // changes find their place.
    Merge(const IniValues& values, IniValues pending) : values_(values), pending_(std::move(pending)) {}

    // Good for one call, as no state is reset. Lines arrive trimmed and leave with "\n", so CR LF
    // is not kept. The last section has no header after it to finish it, and must be finished
    // before the leftovers are taken for new sections.
    std::string into(std::string_view text) {
        for (const std::string_view line : ini::lines(text)) {
            if (const auto name = headerOf(line)) {
                startSection(*name, line);
            } else if (const auto pair = ini::pairOf(line); pair && section_) {
                mergePair(pair->key, line);
            } else {
                writeLine(line);
            }
        }
        finishSection();
        appendNewSections();
        return output_;
    }

private:
    void writeLine(std::string_view line) { output_.append(line).push_back('\n'); }

    void writePairs(const IniSection& pairs) {
        for (const std::string& key : pairs.names()) writeLine(key + "=" + *pairs.find(key));
    }

    void startSection(std::string_view name, std::string_view line) {
        // Must come first, while `section_` still names the section that ends here.
        finishSection();
        section_ = name;
        sectionIsRepeat_ = !seenSections_.insert(name).second;
        // A deleted section loses the headers of its repeats too, or the first one left would be
        // read in its place. Comments under them stay.
        if (values_.find(name)) writeLine(line);
    }

    void mergePair(std::string_view key, std::string_view line) {
        const IniSection* inForce = values_.find(*section_);
        IniSection* changes = pending_.find(*section_);
        // With a=2 pending, the lines "a=1" and "a=3" become "a=2" and "a=3": the first uses up
        // the change, and the duplicate stays but is never the one read. The erasing comes last
        // because it destroys `value`.
        if (const std::string* value = changes ? changes->find(key) : nullptr) {
            writeLine(fmt::format("{}={}", key, *value));
            changes->erase(key);
        } else if (inForce && (sectionIsRepeat_ || inForce->find(key))) {
            writeLine(line);
        }
    }

    void finishSection() {
        const IniSection* newPairs = section_ ? pending_.find(*section_) : nullptr;
        if (!newPairs) return;
        if (!newPairs->names().empty()) {
            // New pairs go ahead of the blank lines that end the section: "[a]", "x=1", "" with
            // y=2 pending becomes "[a]", "x=1", "y=2", "".
            output_.erase(output_.find_last_not_of("\r\n") + 1).push_back('\n');
            writePairs(*newPairs);
            writeLine("");
        }
        // Otherwise a repeat of the section or `appendNewSections` would write the pairs again.
        pending_.erase(*section_);
    }

    void appendNewSections() {
        for (const std::string& name : pending_.names()) {
            const IniSection& pairs = *pending_.find(name);
            // Happens when keys of the section were written and then deleted.
            if (pairs.names().empty()) continue;
            writeLine("\n[" + name + "]");
            writePairs(pairs);
        }
    }

    const IniValues& values_;
    IniValues pending_;
    std::string output_;
    std::optional<std::string_view> section_;
    std::set<std::string_view> seenSections_;
    bool sectionIsRepeat_ = false; ///< Its pairs were never read, so they cannot have been deleted.
};

} // namespace

bool IniFile::open(const std::string& path) {
    // Whatever is not a regular file starts as empty text and keeps its path. A failed read hands
    // on an empty path instead, which stops `close` from writing.
    const std::optional<std::string> bytes = Files::isFile(path) ? Files::read(path) : std::string();
    openText(bytes.value_or(""), bytes ? path : "");
    return bytes.has_value();
}

void IniFile::openText(std::string_view text, const std::string& path) {
    const std::lock_guard guard(lock_);
    filePath_ = path;
    // The merge works on this decoded text, so a UTF-16 file is written back as UTF-8.
    text_ = ini::decode(text);
    Parsed parsed = parse(text_);
    values_ = std::move(parsed.values);
    unreadableLines_ = parsed.unreadableLines;
    pending_ = {};
    changed_ = false;
}

Files::WriteResult IniFile::close() {
    const std::lock_guard guard(lock_);
    if (changed_) {
        if (filePath_.empty()) return {"the file could not be read, so it is left as it is"};
        // Returns before anything is forgotten, so the caller can try again.
        if (auto written = Files::write(filePath_, Merge(values_, pending_).into(text_)); !written) return written;
    }
    openText("");
    return {};
}

int IniFile::unreadableLines() const {
    const std::lock_guard guard(lock_);
    return unreadableLines_;
}

bool IniFile::hasSection(std::string_view section) const { return values_.find(section) != nullptr; }

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    const IniSection* pairs = values_.find(section);
    return pairs && pairs->find(storedKey(key));
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const {
    const std::lock_guard guard(lock_);
    const IniSection* pairs = values_.find(section);
    const std::string* value = pairs ? pairs->find(storedKey(key)) : nullptr;
    return value ? *value : std::string(fallback);
}

int IniFile::readInt(std::string_view section, std::string_view key, int fallback) const {
    // Through double, "1,500" and "2e3" work too, while "7.5" and "3000000000" give the fallback.
    // The range is tested before the cast, which is undefined for a number that does not fit.
    const double number = readDouble(section, key, fallback);
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits && number == std::trunc(number) ? static_cast<int>(number) : fallback;
}

double IniFile::readDouble(std::string_view section, std::string_view key, double fallback) const {
    // An empty text is no number, so a missing key and an empty value both give the fallback.
    return ini::lenientNumber(readString(section, key, "")).value_or(fallback);
}

float IniFile::readFloat(std::string_view section, std::string_view key, float fallback) const {
    return ini::lenientFloat(readString(section, key, "")).value_or(fallback);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    return parseInt(readString(section, key, "")).value_or(fallback) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    const std::lock_guard guard(lock_);
    changed_ = true;
    // `values_` shows the change to readers at once; `pending_` carries it to `close`.
    for (IniValues* map : {&values_, &pending_}) (*map)[section][storedKey(key)] = withUnderscoresFor("\r\n", value);
}

void IniFile::writeInt(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeDouble(std::string_view section, std::string_view key, double value) {
    // Negative zero would otherwise come out as "-0". Fifteen digits write 0.1 + 0.2 as "0.3", at
    // the price of the last bits.
    writeString(section, key, value == 0.0 ? "0" : fmt::format("{:.15G}", value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeInt(section, key, value ? 1 : 0);
}

void IniFile::deleteSection(std::string_view section) {
    const std::lock_guard guard(lock_);
    // Pending sections are in force as well, so this one result tells whether anything changed.
    changed_ |= values_.erase(section);
    pending_.erase(section);
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    const std::lock_guard guard(lock_);
    for (IniValues* map : {&values_, &pending_}) {
        // The section itself stays, so its header remains in the file even when the last key goes.
        if (IniSection* pairs = map->find(section)) changed_ |= pairs->erase(storedKey(key));
    }
}

} // namespace vantor
