#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mods/ModNumbers.h"
#include "platform/files/IniFile.h"
#include "platform/files/Log.h"
#include "platform/math/Math.h"

namespace vantor {

class ModIni;

/// One section of a mod's file. A section that is not there gives the defaults. Every number is read within the span
/// of what a bus can have; one outside it gives the default, and the log says so.
class ModSection {
public:
    /// The default of every file name: a file that never exists.
    static constexpr std::string_view zzz = "zzz";

    ModSection(const ModIni& file, std::string name) : file_(&file), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool exists() const;
    bool has(std::string_view key) const;

    std::string text(std::string_view key, std::string_view fallback = zzz) const;
    /// `folder` and the file name that the key gives; none when the key is absent, which names no file.
    std::optional<std::string> path(const std::string& folder, std::string_view key) const;
    float number(std::string_view key, float fallback, Span span) const;
    int integer(std::string_view key, int fallback, Span span) const;
    /// For a key whose value disagrees with another's: the line says why and what the caller does instead.
    void replaced(std::string_view key, std::string_view why, std::string_view outcome) const;
    /// On for any whole number but 0.
    bool flag(std::string_view key, bool fallback) const;
    /// On for 1 alone.
    bool isOne(std::string_view key, bool fallback) const;

    /// The keys `prefix` + "X", "Y" and "Z".
    Vec3 triple(const std::string& prefix, Vec3 fallback, Span span) const;
    Vec3 LePosicaoVector3(Span span = span::kPosition) const { return triple("pos", {}, span); }
    Vec3 LeRotacaoVector3() const { return triple("rot", {}, span::kAngle); }
    Vec3 LeScaleVector3() const { return triple("scale", Vec3(1), span::kScale); }
    Vec3 LeTamanhoVector3() const { return triple("size", {}, span::kBoxSize); }

private:
    std::optional<std::string> value(std::string_view key) const;

    const ModIni* file_;
    std::string name_;
};

/// One of a mod's settings files, read whole. False when there is none to read; it then reads as empty.
class ModIni {
public:
    /// The end of every numbered list, however long a file makes it.
    static constexpr int kMostListed = 1000;
    static constexpr std::string_view kLeftOut = "Settings file left out: ";

    /// A file that a mod names: when it cannot be read, the log says why, after `lead`. None names no file.
    explicit ModIni(const std::optional<std::string>& path, std::string_view lead = kLeftOut,
                    Log::Level level = Log::Level::Warning);
    explicit operator bool() const { return opened_; }
    /// Why a file that was named cannot be used; empty when it can, or when none was named.
    const std::string& problem() const { return problem_; }
    /// The file as it was found, or else as it was named.
    const std::string& path() const { return path_; }

    ModSection operator[](std::string section) const { return {*this, std::move(section)}; }
    /// The sections `prefix` + 1, 2 ... up to the first gap.
    std::vector<ModSection> numbered(std::string_view prefix) const;

private:
    friend class ModSection;

    IniFile file_;
    std::string path_;
    NumberSource numbers_;
    std::string problem_;
    bool opened_ = false;
};

} // namespace vantor
