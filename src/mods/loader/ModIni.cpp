/*
 * Reads a mod's settings file once and answers questions about its sections from memory. ModIni
 * finds and opens the file, and keeps the reason when it cannot be used. ModSection is a light
 * view, a pointer to the ModIni and a section name, so the ModIni must outlive it and stay in
 * place. Numbers pass through the shared NumberSource, which knows the path, while texts and
 * switches come straight from the IniFile.
 */
#include "mods/loader/ModIni.h"

#include "core/UnusableFile.h"
#include "core/VantorPaths.h"
#include "platform/files/IniSyntax.h"
#include "platform/files/Log.h"

#include <algorithm>

namespace vantor {

bool ModSection::exists() const { return file_->file_.hasSection(name_); }

bool ModSection::has(std::string_view key) const { return file_->file_.hasKey(name_, key); }

// Keeps an absent key apart from an empty one, which a plain readString with a default could not
// do.
std::optional<std::string> ModSection::value(std::string_view key) const {
    if (!has(key)) return {};
    return file_->file_.readString(name_, key, "");
}

std::string ModSection::text(std::string_view key, std::string_view fallback) const {
    return file_->file_.readString(name_, key, fallback);
}

float ModSection::number(std::string_view key, float fallback, Span span) const {
    return file_->numbers_.number(name_, key, value(key), fallback, span);
}

int ModSection::integer(std::string_view key, int fallback, Span span) const {
    return file_->numbers_.integer(name_, key, value(key), fallback, span);
}

void ModSection::replaced(std::string_view key, std::string_view why, std::string_view outcome) const {
    file_->numbers_.replaced(name_, key, value(key).value_or(""), why, outcome);
}

bool ModSection::flag(std::string_view key, bool fallback) const { return file_->file_.readBool(name_, key, fallback); }

// The fallback turns into 1 or 0, so true counts as on. A value of 2 is off here but on for
// flag().
bool ModSection::isOne(std::string_view key, bool fallback) const {
    return file_->file_.readInt(name_, key, fallback) == 1;
}

// With prefix "pos" this reads posX, posY and posZ. One bad number falls back alone and leaves the
// other two as given.
Vec3 ModSection::triple(const std::string& prefix, Vec3 fallback, Span span) const {
    return {number(prefix + "X", fallback.x, span), number(prefix + "Y", fallback.y, span),
            number(prefix + "Z", fallback.z, span)};
}

std::optional<std::string> ModSection::path(const std::string& folder, std::string_view key) const {
    if (!has(key)) return {};
    return folder + text(key);
}

namespace {

/// Why a file that was read holds no settings at all, if it holds none.
std::string whyNoSettings(const std::string& path) {
    const std::string text = ini::decode(Files::read(path).value_or(""));
    const auto lines = ini::lines(text);
    const auto isBlank = [](std::string_view line) { return line.empty() || ini::isComment(line); };
    // True also for a file with no lines at all; one with nothing but comments counts as empty
    // too.
    if (std::ranges::all_of(lines, isBlank)) return "empty";
    return "not a settings file: no line of the form key=value under a [section] line";
}

} // namespace

ModIni::ModIni(const std::optional<std::string>& path, std::string_view lead, Log::Level level)
    : path_(path.value_or("")), numbers_(path_) {
    // No path is no failure: opened_ stays false and problem_ empty, by which callers tell "none
    // named" from "cannot be used".
    if (!path) return;
    const Files::Lookup found = VantorPaths::lookUp(*path);
    path_ = found.path;
    // Rebuilt because the lookup may have changed the path that it was made with.
    numbers_ = NumberSource(path_);
    if (!found) {
        problem_ = found.problem;
    } else if (!file_.open(path_)) {
        // Shifting by 20 turns bytes into MB: 8388608 would print as 8.
        problem_ = fmt::format("unreadable, or larger than {} MB", Files::kMaxFileBytes >> 20);
    } else if (!file_.hasAnySection()) {
        problem_ = whyNoSettings(path_);
    }
    opened_ = problem_.empty();
    if (!opened_) logUnusableFile(level, lead, path_, problem_);
}

std::vector<ModSection> ModIni::numbered(std::string_view prefix) const {
    std::vector<ModSection> sections;
    for (int number = 1; number <= kMostListed; ++number) {
        ModSection section = (*this)[fmt::format("{}{}", prefix, number)];
        // With sections 1, 2 and 4 the result holds 1 and 2.
        if (!section.exists()) return sections;
        sections.push_back(std::move(section));
    }
    Log::error("{}: the list \"{}\" is cut at {} sections", path_, prefix, kMostListed);
    return sections;
}

} // namespace vantor
