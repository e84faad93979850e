#pragma once

#include "platform/files/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// The one way to say that a file which a mod names cannot be used: one line, with the path as it was resolved and the
/// reason in words, so that a modder learns which file to mend and how. `lead` starts the line: the game's own words
/// for that failure where it has some ("Som inexistente: "), else a few of ours that end in ": ".
void logUnusableFile(Log::Level level, std::string_view lead, std::string_view path, std::string_view reason);

/// Why `Files::read` refused a path of our own: what is there instead of a file, or else that it cannot be read.
std::string whyUnreadable(const std::string& path);

/// Where a path made from a mod's folder and a name in its files leads, when that is a file. Otherwise none, after
/// the line above.
std::optional<std::string> findModFile(const std::string& path, std::string_view lead,
                                       Log::Level level = Log::Level::Warning);

} // namespace vantor
