#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Paths are UTF-8 with forward slashes; folders have no slash at the end. Nothing here throws.
namespace vantor::Files {

inline constexpr std::size_t kMaxFileBytes = 64u << 20;
/// The most that one decoded picture or sound may take.
inline constexpr std::size_t kMaxDecodedBytes = 256u << 20;

/// The player's own folder: settings, savegames, mods, screenshots.
const std::string& dataFolder();
void setDataFolder(std::string folder);
/// Where the desktop keeps an application's data, under $XDG_DATA_HOME.
std::string defaultDataFolder(std::string_view application);
/// A file installed with the game: "data/...", "baked/..." or "docs/...".
std::string assetPath(std::string_view relative);

bool isFile(const std::string& path);
bool isFolder(const std::string& path);
bool createFolders(const std::string& path);
bool remove(const std::string& path);

/// None for a file that is missing, unreadable, not regular or over the limit.
std::optional<std::string> read(const std::string& path, std::size_t maxBytes = kMaxFileBytes);

struct WriteResult {
    std::string error; ///< Why it failed; empty on success.
    int code = 0;      ///< The system's number for that reason, if it gave one.
    explicit operator bool() const { return error.empty(); }
};
/// Replaces the file in one step, so that it holds either the old bytes or the new, also while other programs write it.
/// Its folder must exist. A link is kept, and the file that it leads to is replaced.
[[nodiscard]] WriteResult write(const std::string& path, std::string_view bytes);

/// Where a name that came from outside leads, and why that is no file to read when it is none.
struct Lookup {
    std::string
        path; ///< As far as it could be followed, with backslashes, case, "..", and links leading out worked out.
    std::string problem; ///< In words: "missing", "a folder", "outside ..."; empty for a regular file.
    explicit operator bool() const { return problem.empty(); }
    /// Nothing of any kind is there.
    bool missing() const { return problem == kMissing; }
    static constexpr std::string_view kMissing = "missing";
};
/// Finds a name that came from outside within `base`. Takes backslashes and falls back to a case-blind match.
/// Whatever leaves the base (through a link too) or is no regular file is no file.
Lookup lookUp(const std::string& base, std::string_view name);
/// What a path of our own leads to.
Lookup lookUp(const std::string& path);
/// The file that `lookUp` finds, if it finds one.
std::optional<std::string> resolve(const std::string& base, std::string_view name);
std::optional<std::string> resolveFolder(const std::string& base, std::string_view name);
/// Joins a name that need not exist yet to `base`; none if it would leave the base.
std::optional<std::string> confine(const std::string& base, std::string_view name);
/// True for one step of a path: not empty, no separator, not "." or "..".
bool isPlainName(std::string_view name);

/// File names, sorted, whose end matches `suffix` (such as ".png") in any case.
std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix = {});
std::vector<std::string> listFolders(const std::string& folder);

std::string fileName(std::string_view path);
std::string stem(std::string_view path);
std::string extension(std::string_view path); ///< Lower case, with its dot.
std::string parentFolder(std::string_view path);

} // namespace vantor::Files
