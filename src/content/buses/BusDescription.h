#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// One built-in bus, as read from data/buses/models/<code>.json. Lengths are metres. Heights count from the road and
/// every "at" from the nose backwards. The bus's origin lies on the road, halfway along its whole length.
struct BusDescription {
    struct Body {
        float length = 0, width = 0, height = 0;
        float skirt = 0;                       ///< Lower edge of the side panels.
        float frontCorner = 0, rearCorner = 0; ///< Radii seen from above.
        float roofRadius = 0;                  ///< Radius of the roof's edge.
        float rake = 0, rearRake = 0;          ///< How far the roof lies behind the nose and ahead of the tail.
        float bow = 0;                         ///< How far the middle of the face bulges.
        float jointAt = 0;                     ///< The articulation; 0 on a rigid bus.
        std::string headlamps;                 ///< "swept", "band" or "round".
        std::string tailLamps;                 ///< "tower", "round" or "bar".
        bool frontEngine = false;
    };
    struct Glazing {
        float windscreenBottom = 0, windscreenTop = 0;
        float cabSill = 0, sill = 0, top = 0;
        float paneLength = 0;
        bool bonded = false; ///< One flush black band instead of a frame round each pane.
        bool splitWindscreen = false;
        bool rearWindow = false;
    };
    struct Axle {
        float at = 0;
        bool steered = false, driven = false;
    };
    struct Door {
        float at = 0, width = 0;
        bool left = false, entry = false, exit = false;
    };
    struct Saloon {
        float cabFloor = 0, floor = 0;
        float rearFloor = 0, rearFloorAt = 0; ///< A raised rear deck; 0 when there is none.
        float cabLength = 0;
        float seatPitch = 0;
        float turnstileAt = 0; ///< 0: no turnstile and no conductor.
        uint32_t seatColour = 0, railColour = 0;
    };
    struct Cab {
        float eyeHeight = 0, eyeAt = 0;
        std::string gauges; ///< "rotated", "markers" or "frames".
        uint32_t colour = 0;
        bool multiplex = false, reverseCamera = false;
    };
    struct Drive {
        float mass = 0;       ///< kg, the whole bus.
        float peakTorque = 0; ///< Nm.
        float topSpeed = 0;   ///< km/h.
        std::vector<float> gears;
    };

    std::string code;
    bool coach = false; ///< Reclining seats, luggage bays and a swing door; otherwise a city bus.
    bool airConditioning = false;
    bool rollerSigns = false;
    Body body;
    Glazing glazing;
    float wheelRadius = 0;
    std::vector<Axle> axles;
    std::vector<Door> doors; ///< Front to back; each side numbers its own from 1.
    Saloon saloon;
    Cab cab;
    Drive drive;

    /// Half the length of the bellows between two sections.
    static constexpr float kHalfJoint = 0.7f;

    float z(float at) const { return body.length / 2 - at; }
    float halfWidth() const { return body.width / 2; }
    float archRadius() const { return wheelRadius + 0.09f; }
    float archTop() const { return wheelRadius + archRadius(); }
    bool isMinibus() const { return body.length < 9; }
    int sectionCount() const { return body.jointAt > 0 ? 2 : 1; }
    int sectionAt(float at) const { return body.jointAt > 0 && at > body.jointAt ? 1 : 0; }
    float frontOf(int section) const { return section == 0 ? z(0) : z(body.jointAt + kHalfJoint); }
    float rearOf(int section) const {
        return section + 1 == sectionCount() ? z(body.length) : z(body.jointAt - kHalfJoint);
    }
    float floorAt(float atZ) const;
};

/// Every description of data/buses/models/, read once. Throws std::runtime_error, naming the file and the bad key.
const std::vector<BusDescription>& busDescriptions();
/// Null for an unknown code.
const BusDescription* findBusDescription(std::string_view code);

} // namespace vantor
