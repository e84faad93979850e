/*
 * Turns the text of a mod's keys into numbers that lie within a span. An absent key gives the
 * fallback silently, while an unusable value gives it after a warning through replaced(), which
 * names each key once per source.
 */
#include "mods/ModNumbers.h"

#include "core/UnusableFile.h"
#include "platform/files/IniSyntax.h"

#include <cmath>

namespace vantor {

std::string Span::text() const {
    return unit.empty() ? fmt::format("from {} to {}", low, high) : fmt::format("from {} to {} {}", low, high, unit);
}

float NumberSource::number(std::string_view section, std::string_view key, const std::optional<std::string>& text,
                           float fallback, Span span) const {
    if (!text) return fallback;
    // Checked before it is rounded to a float, so that a value written as the span's end is within it.
    const std::optional<double> value = ini::lenientNumber(*text);
    // NaN fails both comparisons in holds(), so it ends in the fallback too.
    if (value && span.holds(*value)) return float(*value);
    replaced(section, key, *text, "not a number " + span.text(), fmt::format("{} serves instead", fallback));
    return fallback;
}

int NumberSource::integer(std::string_view section, std::string_view key, const std::optional<std::string>& text,
                          int fallback, Span span) const {
    if (!text) return fallback;
    const std::optional<double> value = ini::lenientNumber(*text);
    // 12.5 is refused rather than cut to 12. The cast relies on the span lying within int, as
    // kCount does by ending at 2147483647.
    if (value && *value == std::trunc(*value) && span.holds(*value)) return int(*value);
    replaced(section, key, *text, "not a whole number " + span.text(), fmt::format("{} serves instead", fallback));
    return fallback;
}

void NumberSource::replaced(std::string_view section, std::string_view key, std::string_view value,
                            std::string_view why, std::string_view outcome) const {
    const std::string name = section.empty() ? std::string(key) : fmt::format("[{}] {}", section, key);
    // The section is part of the name, so the same key in two sections gets two lines.
    if (!reported_.insert(name).second) return;
    logUnusableFile(Log::Level::Warning, kLead, path_, fmt::format("{}={}: {}; {}", name, value, why, outcome));
}

} // namespace vantor
