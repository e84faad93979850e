#pragma once

#include "platform/files/Files.h"
#include "platform/files/IniValues.h"

#include <mutex>
#include <string>
#include <string_view>

namespace vantor {

/// The INI dialect of the settings, the savegames and the bus mods. Names are case-sensitive and the first of a
/// repeated section or key wins. Writing edits the text in place: order, comments and unknown lines survive.
class IniFile {
public:
    /// Reads a file in place of whatever was open. A missing file reads as empty and is not created.
    /// False when it exists but cannot be read: it then reads as empty too, and `close` will not overwrite it.
    bool open(const std::string& path);
    /// Starts from `text`, whatever the file at `path` holds now.
    void openText(std::string_view text, const std::string& path = {});
    /// Writes the file if anything changed, then forgets it. If the write fails, nothing is forgotten.
    Files::WriteResult close();

    /// Lines of the text read that are neither blank, a comment, a section nor a pair within one. They are kept.
    int unreadableLines() const;

    bool hasSection(std::string_view section) const;
    bool hasAnySection() const { return !values_.names().empty(); }
    bool hasKey(std::string_view section, std::string_view key) const;

    // A missing key, or a text that is not of the type, gives the fallback.
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
    int readInt(std::string_view section, std::string_view key, int fallback) const;
    double readDouble(std::string_view section, std::string_view key, double fallback) const;
    /// Always finite.
    float readFloat(std::string_view section, std::string_view key, float fallback) const;
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;

    // The dialect has no escapes, so characters that would start another line or pair are stored as "_".
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInt(std::string_view section, std::string_view key, int value);
    void writeDouble(std::string_view section, std::string_view key, double value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    void deleteSection(std::string_view section);
    void deleteKey(std::string_view section, std::string_view key);

private:
    mutable std::recursive_mutex lock_;
    std::string filePath_;
    std::string text_;
    IniValues values_;  ///< In force.
    IniValues pending_; ///< Written since the file was read.
    bool changed_ = false;
    int unreadableLines_ = 0;
};

} // namespace vantor
