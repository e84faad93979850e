#pragma once

#include <array>

namespace vantor {

/// Items of the input channel. Analogue values cross it times `DataBus::kInputScale`.
struct InputData {
    enum Item {
        Steer = 0,    ///< -10000 (left) to 10000.
        Throttle = 1, ///< 0 to 10000, as are the next three.
        Brake = 2,
        Handbrake = 3,
        Clutch = 4,
        ManualGear = 5,    ///< -1 reverse, 0 neutral, 1 and up.
        AutomaticGear = 6, ///< A `GearMode`: 2 R, 3 N, 4 D.
        GearShift = 7,     ///< A running count: each rise asks for an upshift, each fall for a downshift.
        Key = 9,           ///< A `KeyPosition`: -1 off, 0 on, 1 start.
    };
};

/// Items of the state channel, which the vehicle writes at each step.
struct VehicleData {
    enum Item {
        Speed = 0,         ///< mm/s, negative backwards; exactly 0 at rest.
        EngineRpm = 1,     ///< Times 1000.
        EngineWorking = 3, ///< 1 while it runs.
        EngineLoad = 4,    ///< 0 to 1000.
        GearboxGear = 5,   ///< The gear that is in: negative reverse, 0 neutral.
    };
};

/// Items of the settings channel.
struct SettingsData {
    enum Item {
        DrivelineLock = 1, ///< `kDrivelineFree` parts the engine from the wheels.
    };
    static constexpr int kDrivelineFree = 2;
};

enum class Channel { Input = 0, Vehicle = 1, Settings = 2 };

/// The integer channels through which a modular vehicle is driven and read. An item holds what was last written.
class DataBus {
public:
    using Items = std::array<int, 10>;
    static constexpr float kInputScale = 10000.0f;
    static constexpr float kStateScale = 1000.0f;

    Items& operator[](Channel channel) { return channels_[static_cast<int>(channel)]; }
    const Items& operator[](Channel channel) const { return channels_[static_cast<int>(channel)]; }

    int get(Channel channel, int item) const { return (*this)[channel].at(item); }
    void set(Channel channel, int item, int value) { (*this)[channel].at(item) = value; }

    /// An analogue input, where 1 is the full travel.
    float analogue(InputData::Item item) const { return static_cast<float>(get(Channel::Input, item)) / kInputScale; }
    /// Truncates towards zero.
    void setAnalogue(InputData::Item item, float value);

private:
    std::array<Items, 3> channels_{};
};

} // namespace vantor
