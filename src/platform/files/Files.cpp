/*
 * Finds, reads, lists and replaces files, telling of failure through return values. A name from
 * outside is first reduced to steps as text, then walked entry by entry on disk, and the result is
 * tested against the base with links resolved. Lookups within a base share that walk and differ in
 * the kind of entry they accept, while `confine` skips it because its target may not exist yet.
 * Set the player's folder before other threads ask for it, as it is shared without a lock.
 */
#include "platform/files/Files.h"

#include "platform/files/Text.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vantor::Files {
namespace {

namespace fs = std::filesystem;

std::string playerFolder;

// Starts from the running program, so the working directory plays no part. For /opt/game/bin/run
// it tries /opt/game/bin/share/vantorbus, then settles for /opt/game/share/vantorbus without
// testing that it exists.
std::string findAssets() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const std::string beside = programFolder / "share/vantorbus";
    return isFolder(beside) ? beside : std::string(programFolder.parent_path() / "share/vantorbus");
}

/// The steps of a name with "." and ".." worked out; none if it climbs out of where it starts.
std::optional<std::vector<std::string>> stepsOf(std::string_view name) {
    // System calls would end the path at the zero byte and so reach another name than the one
    // checked.
    if (name.find('\0') != name.npos) return {};
    std::vector<std::string> steps;
    for (std::string& step : split(replaceAll(name, "\\", "/"), '/')) {
        if (step.empty() || step == ".") continue;
        // "a/b/../c" gives a, c, whatever b is on disk. In "a/../../b" the second ".." finds
        // nothing left to take back, so there is no result. An empty name gives an empty list,
        // which stands for the base itself.
        if (step != "..")
            steps.push_back(std::move(step));
        else if (steps.empty())
            return {};
        else
            steps.pop_back();
    }
    return steps;
}

// The slash at both ends makes whole steps match: "/mods/bus" is a prefix of "/mods/bus2", but
// "/mods/bus/" is not one of "/mods/bus2/". Parts that do not exist yet are kept as written, so a
// path still to be created can be tested. An error counts as outside.
bool staysInside(const std::string& base, const std::string& path) {
    std::error_code baseError;
    std::error_code pathError;
    const std::string realBase = fs::weakly_canonical(base, baseError) / "";
    const std::string realPath = fs::weakly_canonical(path, pathError) / "";
    return !baseError && !pathError && realPath.starts_with(realBase);
}

template <class Accept> std::vector<std::string> listEntries(const std::string& folder, Accept accept) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop quietly, so the list may be empty or cut short.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (accept(entry->path().string())) names.push_back(entry->path().filename());
    // Directories come in no fixed order; sorting also settles which match `followEntry` takes.
    std::ranges::sort(names);
    return names;
}

/// Follows the steps of `name` from `base`; `problem` is empty when an entry of some kind is there.
Lookup followEntry(const std::string& base, std::string_view name) {
    const auto steps = stepsOf(name);
    if (!steps) {
        const std::string written = fs::path(base + "/" + replaceAll(name, "\\", "/")).lexically_normal();
        return {written, name.find('\0') != name.npos ? "a name with a zero byte in it" : "outside " + base};
    }
    std::string path = base;
    for (std::size_t next = 0; next < steps->size(); ++next) {
        const std::string& step = (*steps)[next];
        std::error_code error;
        // The exact spelling wins at each step and is not reconsidered: with folders "mods" and
        // "Mods", a file that is only in "Mods" is missing under "mods/".
        if (fs::exists(path + "/" + step, error)) {
            path += "/" + step;
            continue;
        }
        const std::string wanted = toLower(step);
        // A dangling or looping link fails `exists` but is still listed, so it is picked up here
        // and judged after the walk. Of several matches the first in byte order wins, "Bus.png"
        // before "bus.png".
        const auto alike =
            listEntries(path, [&](const std::string& entry) { return toLower(fileName(entry)) == wanted; });
        if (alike.empty()) {
            for (std::size_t rest = next; rest < steps->size(); ++rest) path += "/" + (*steps)[rest];
            return {path, std::string(Lookup::kMissing)};
        }
        path += "/" + alike.front();
    }
    if (staysInside(base, path)) return {path, {}};
    // Named as the mod names it, then where it leads.
    std::error_code error;
    const std::string target = fs::weakly_canonical(path, error);
    if (error == std::errc::too_many_symbolic_link_levels) return {path, "a loop of links"};
    return {path, "a link to " + target + ", outside " + base};
}

std::optional<std::string> resolveEntry(const std::string& base, std::string_view name) {
    const Lookup entry = followEntry(base, name);
    return entry ? std::optional(entry.path) : std::nullopt;
}

/// Why an entry that is there is no file to read.
std::string kindProblem(const std::string& path) {
    std::error_code error;
    // Follows links, so a link to a file counts as a file and a dangling one as missing.
    const fs::file_status status = fs::status(path, error);
    if (fs::is_regular_file(status)) return {};
    if (fs::is_directory(status)) return "a folder";
    return fs::exists(status) ? "not a regular file" : std::string(Lookup::kMissing);
}

// The system may take only part: if it accepts 4 of 10 bytes, the loop goes on with the other 6.
// An interrupting signal is no failure. On false, errno holds the reason.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

const std::string& dataFolder() { return playerFolder; }

void setDataFolder(std::string folder) {
    std::error_code error;
    // Absolute, so that a later change of the working directory does not move it. Normalizing
    // keeps a final slash ("/a/b/../c/" gives "/a/c/"), which the loop removes, except from the
    // root.
    playerFolder = folder.empty() ? folder : fs::absolute(folder, error).lexically_normal().string();
    while (playerFolder.size() > 1 && playerFolder.ends_with('/')) playerFolder.pop_back();
}

std::string defaultDataFolder(std::string_view application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. Without HOME as well, the result is relative to the
    // working directory.
    const fs::path parent = dataHome && *dataHome ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share";
    return parent / application;
}

std::string assetPath(std::string_view relative) {
    static const std::string assets = findAssets();
    return assets + "/" + std::string(relative);
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool createFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // `create_directories` also returns false for folders that were already there, so the folder
    // itself is asked.
    return isFolder(path);
}

bool remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

std::optional<std::string> read(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > maxBytes) return {};
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken gives none; of one that grew, the first `size`
    // bytes are returned.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return {};
    return bytes;
}

WriteResult write(const std::string& path, std::string_view bytes) {
    // Lies beside the target because `rename` works only within one file system.
    const std::string temporary = path + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file < 0) return {std::strerror(errno)};

    // The bytes must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file. The reason is saved at once, since later calls may change errno.
    int failure = writeAll(file, bytes) && ::fsync(file) == 0 ? 0 : errno;
    if (::close(file) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
    if (failure == 0) return {};
    ::unlink(temporary.c_str());
    return {std::strerror(failure)};
}

Lookup lookUp(const std::string& base, std::string_view name) {
    Lookup entry = followEntry(base, name);
    if (entry) entry.problem = kindProblem(entry.path);
    return entry;
}

Lookup lookUp(const std::string& path) { return {path, kindProblem(path)}; }

std::optional<std::string> resolve(const std::string& base, std::string_view name) {
    Lookup file = lookUp(base, name);
    return file ? std::optional(std::move(file.path)) : std::nullopt;
}

std::optional<std::string> resolveFolder(const std::string& base, std::string_view name) {
    const auto path = resolveEntry(base, name);
    return path && isFolder(*path) ? path : std::nullopt;
}

std::optional<std::string> confine(const std::string& base, std::string_view name) {
    const auto steps = stepsOf(name);
    if (!steps) return {};
    // No case matching here: "new/a.txt" is joined as written, even when "new" does not exist.
    std::string path = base;
    for (const std::string& step : *steps) path += "/" + step;
    return staysInside(base, path) ? std::optional(path) : std::nullopt;
}

bool isPlainName(std::string_view name) {
    // The length is given because the literal would otherwise end at its zero byte.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix) {
    const std::string wanted = toLower(suffix);
    return listEntries(folder,
                       [&](const std::string& path) { return toLower(path).ends_with(wanted) && isFile(path); });
}

std::vector<std::string> listFolders(const std::string& folder) { return listEntries(folder, isFolder); }

std::string fileName(std::string_view path) { return fs::path(path).filename(); }

// Only the last dot counts: "a.tar.gz" gives "a.tar". A name such as ".png" is all stem and has no
// extension.
std::string stem(std::string_view path) { return fs::path(path).stem(); }

std::string extension(std::string_view path) { return toLower(fs::path(path).extension().string()); }

std::string parentFolder(std::string_view path) { return fs::path(path).parent_path(); }

} // namespace vantor::Files
