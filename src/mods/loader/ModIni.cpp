#include "mods/loader/ModIni.h"

#include "core/UnusableFile.h"
#include "platform/files/Log.h"

namespace vantor {

std::string ModSection::text(std::string_view key, std::string_view fallback) const {
    return file_->readString(name_, key, fallback);
}

Vec3 ModSection::triple(const std::string& prefix, Vec3 fallback) const {
    constexpr float kLargest = 1000;
    const Vec3 read{number(prefix + "X", fallback.x), number(prefix + "Y", fallback.y),
                    number(prefix + "Z", fallback.z)};
    return glm::clamp(read, -kLargest, kLargest);
}

std::optional<std::string> ModSection::path(const std::string& folder, std::string_view key) const {
    if (!has(key)) return {};
    return folder + text(key);
}

ModIni::ModIni(const std::optional<std::string>& path, std::string_view lead, Log::Level level)
    : path_(path.value_or("")) {
    if (!path) return;
    const auto found = findModFile(*path, lead, level);
    opened_ = found && file_.open(*found);
    if (found && !opened_)
        logUnusableFile(level, lead, *found,
                        fmt::format("unreadable, or larger than {} MB", Files::kMaxFileBytes >> 20));
}

std::vector<ModSection> ModIni::numbered(std::string_view prefix) const {
    std::vector<ModSection> sections;
    for (int number = 1; number <= kMostListed; ++number) {
        ModSection section = (*this)[fmt::format("{}{}", prefix, number)];
        if (!section.exists()) return sections;
        sections.push_back(std::move(section));
    }
    Log::error("{}: the list \"{}\" is cut at {} sections", path_, prefix, kMostListed);
    return sections;
}

} // namespace vantor
