#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vantor {

/// What one number in a mod's files may be: what a real bus can have, in a unit. Generous on purpose, so that a
/// heavy articulated coach, a minibus and a toy-sized test bus all fit, while a slip of the keyboard (a mass of 0, a
/// radius of 1e9) does not reach the physics.
struct Span {
    double low, high;
    std::string_view unit; ///< Empty for a ratio, a count or a share.

    bool holds(double value) const { return value >= low && value <= high; }
    /// "from 100 to 200000 kg".
    std::string text() const;
};

/// Where the numbers of one file come from, and which of its keys the log has already named: each gets one line,
/// however often it is read.
class NumberSource {
public:
    explicit NumberSource(std::string path) : path_(std::move(path)) {}

    /// `text` is what the file gives for the key, none when it is absent. A value that is no finite number within
    /// `span` gives `fallback`, after one warning line with the file, the section (if any), the key, the value, the
    /// span and what serves instead.
    float number(std::string_view section, std::string_view key, const std::optional<std::string>& text, float fallback,
                 Span span) const;
    /// The same for a whole number.
    int integer(std::string_view section, std::string_view key, const std::optional<std::string>& text, int fallback,
                Span span) const;
    /// For two keys that disagree: `why` says with which other key ("not below max_rpm=3010"), and `outcome` what
    /// the game does instead ("800 serves instead").
    void replaced(std::string_view section, std::string_view key, std::string_view value, std::string_view why,
                  std::string_view outcome) const;

    static constexpr std::string_view kLead = "Number left out: ";

private:
    std::string path_;
    mutable std::set<std::string, std::less<>> reported_;
};

/// The spans of the keys, by kind.
namespace span {
inline constexpr Span kPosition{-100, 100, "m"};
inline constexpr Span kCentreOfMass{-20, 20, "m"};
inline constexpr Span kAngle{-720, 720, "degrees"};
inline constexpr Span kScale{0, 100, ""};
inline constexpr Span kBoxSize{0, 60, "m"};
inline constexpr Span kBodyMass{100, 200000, "kg"};
inline constexpr Span kAirForce{0, 20, "N per (m/s)²"};
inline constexpr Span kLift{-20, 20, "N per (m/s)²"};
inline constexpr Span kSpeed{0, 300, "km/h"};
inline constexpr Span kBodyPart{1, 3, ""};
inline constexpr Span kShare{0, 1, ""};
inline constexpr Span kSeconds{0, 60, "s"};
inline constexpr Span kPace{0.01, 100, ""};
inline constexpr Span kRevs{100, 50000, "rpm"};
inline constexpr Span kTopRevs{1000, 50000, "rpm"};
inline constexpr Span kTorque{0, 1000000, "N m"};
inline constexpr Span kInertia{0.01, 100, "kg m²"};
inline constexpr Span kFriction{0, 100, ""};
inline constexpr Span kGearCount{1, 64, ""};
inline constexpr Span kForwardRatio{0.05, 100, ""};
inline constexpr Span kReverseRatio{-100, -0.05, ""};
inline constexpr Span kFinalDrive{0.1, 50, ""};
inline constexpr Span kSteerAngle{1, 90, "degrees"};
inline constexpr Span kToeAngle{-10, 10, "degrees"};
inline constexpr Span kSweep{1, 360, "degrees"};
inline constexpr Span kWheelTurns{10, 3600, "degrees"};
inline constexpr Span kGaugeTop{1, 100000, ""};
inline constexpr Span kWheelRadius{0.1, 2.5, "m"};
inline constexpr Span kWheelMass{1, 2000, "kg"};
inline constexpr Span kWheelOffset{-2, 2, "m"};
inline constexpr Span kTravel{0.01, 2, "m"};
inline constexpr Span kSinking{0, 0.5, "m"};
inline constexpr Span kSpring{100, 100000000, "N/m"};
inline constexpr Span kDamper{0, 10000000, "N s/m"};
inline constexpr Span kLightRange{0, 200, "m"};
inline constexpr Span kLightIntensity{0, 100, ""};
inline constexpr Span kBlink{0.05, 10, "s"};
inline constexpr Span kVolume{0, 10, ""};
inline constexpr Span kPitch{0, 10, ""};
inline constexpr Span kDistance{0, 10000, "m"};
inline constexpr Span kCutoff{10, 24000, "Hz"};
inline constexpr Span kGear{-1, 64, ""};
inline constexpr Span kCurveX{-10, 10, ""};
inline constexpr Span kCurveY{-1, 100, ""};
inline constexpr double kLargestWhole = 2147483647;
inline constexpr Span kCount{0, kLargestWhole, ""};
inline constexpr Span kSlipSpeed{0, 100, "m/s"};
inline constexpr Span kTyreCurve{0, 10, ""};
inline constexpr Span kDrag{0, 100, ""};
inline constexpr Span kForce{0, 10000000, "N"};
} // namespace span

} // namespace vantor
