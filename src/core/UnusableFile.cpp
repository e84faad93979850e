/*
 * Builds the log lines and the reason texts for files that cannot be used, around the result of a
 * path lookup.
 */
#include "core/UnusableFile.h"

#include "core/VantorPaths.h"

namespace vantor {

void logUnusableFile(Log::Level level, std::string_view lead, std::string_view path, std::string_view reason) {
    Log::write(level, fmt::format("{}{}: {}", lead, path, reason));
}

std::string whyUnreadable(const std::string& path) {
    const Files::Lookup file = Files::lookUp(path);
    // If the lookup finds a file, only reading it or its size can have failed. Shifting the byte
    // limit right by 20 bits gives whole megabytes.
    return file ? fmt::format("unreadable, or larger than {} MB", Files::kMaxFileBytes >> 20) : file.problem;
}

std::optional<std::string> findModFile(const std::string& path, std::string_view lead, Log::Level level) {
    Files::Lookup file = VantorPaths::lookUp(path);
    if (!file) {
        logUnusableFile(level, lead, file.path, file.problem);
        return {};
    }
    return std::move(file.path);
}

} // namespace vantor
