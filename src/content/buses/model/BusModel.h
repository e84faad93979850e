#pragma once

#include <deque>
#include <optional>
#include <string>

#include "content/buses/BusDescription.h"
#include "content/buses/model/Shape.h"

namespace vantor::coachwork {

/// Which material a part is drawn with.
enum class Finish {
    Paint,     ///< The livery.
    Trim,      ///< The trim atlas, tinted by the vertices.
    Gloss,     ///< Polished black round the windows.
    Glass,     ///< Blended by the vertices' alpha.
    Panel,     ///< The dashboard atlas.
    Multiplex, ///< The touch panel's atlas.
    Rain,      ///< Drops, tiled once a metre.
    Screen,    ///< Unlit: a mirror, a camera's screen, an indicator.
    Sign,      ///< An electronic destination sign, whose picture arrives with the line.
    Card,      ///< A printed one.
    Shadow,    ///< The soft shadow on the road.
};

enum class Placement {
    Outside, ///< Only in the complete model: the driver never sees it.
    Both,    ///< In the complete model and in the driver's view.
    Loose,   ///< Once, outside both models: whatever the controller finds by its part code.
};

/// One mesh. Its name carries the part code or the path name by which the controller binds it.
struct BusPart {
    std::string name;
    Finish finish = Finish::Trim;
    Placement placement = Placement::Both;
    Spot spot;   ///< The part's pivot.
    Shape shape; ///< Around that pivot.

    /// Of a control with several looks only one is, and nothing that needs a trip to show anything.
    bool isSeenAtRest() const;
};

struct BusWheel {
    int axle = 0;
    bool left = false;
    Vec3 hub{0};
    Shape detailed, light; ///< Around the hub; Finish::Trim.
};

struct BusPathPoint {
    enum class Role { Walk, Join, WaitForDoor, Release };
    Vec3 position{0};
    Role role = Role::Walk;
};

struct BusDoorway {
    BusDescription::Door door;
    int number = 1;  ///< From the front of its side; its leaves are the parts named "<number>R1", "<number>L2" ...
    Vec3 outside{0}; ///< Where a passenger stands before stepping in.
    float leafDegrees[2] = {0, 0};
    /// In to the places before the turnstile, in to the others, out from the front, out from the rear.
    std::vector<BusPathPoint> paths[4];
};

/// A place's spot is on the floor under the hips; a seat's cushion is `kSeatHeight` above it.
struct BusPlace {
    static constexpr float kSeatHeight = 0.45f;
    Spot spot;
    bool seated = false;
    bool beforeTurnstile = false;
};

/// One rigid body of the bus. Everything in it is given in the space of the whole bus standing straight.
struct BusSection {
    std::deque<BusPart> parts;
    std::vector<BusWheel> wheels;
    std::vector<BusDoorway> doorways;
    std::vector<BusPlace> places;

    /// The shape of the part with that name, which is added when there is none yet.
    Shape& part(const std::string& name, Finish finish, Placement placement, const Spot& spot = {});
    Shape& insideTrim() { return part("trim inside", Finish::Trim, Placement::Both); }
    Shape& outsideTrim() { return part("trim outside", Finish::Trim, Placement::Outside); }
    Shape& lamp(const std::string& name) { return part(name, Finish::Trim, Placement::Both); }
    /// The saloon's furniture is part of its main lamp, and so glows softly while that is on.
    static constexpr const char* kFurniture = "lights_int_internal1";
    Shape& furniture() { return lamp(kFurniture); }
};

/// The geometry of a bus as plain data, with no scene objects and no game rules.
struct BusModel {
    enum class Detail {
        Full,
        Exterior, ///< For traffic: a coarse closed body with dark windows, lamps, a sign and light wheels.
    };

    BusModel(const BusDescription& description, Detail detail);

    BusDescription description;
    Detail detail;
    std::vector<BusSection> sections;
    Shape bellowsFold; ///< One fold, around the articulation's foot; Finish::Trim.

    Spot eye, driverSeat, saloonView, climateDisplay;
    std::vector<Spot> dashboardViews;
    Spot leftMirrorCamera, rightMirrorCamera, middleMirrorCamera, reverseCamera;
    /// Boxes within the front section's walls: what lies wholly inside one of them is seen from outside only through
    /// the glass.
    std::vector<Bounds> saloonRooms;
    Vec3 exhaust{0};
    /// Needles that turn between markers: their part's name, and their angle at full scale.
    std::vector<std::pair<std::string, float>> needleSweeps;
    std::optional<Spot> turnstile, conductorSeat;

    bool full() const { return detail == Detail::Full; }
};

} // namespace vantor::coachwork
