// Seats, rails, the turnstile and the ceiling, and the places that go with them.
#include <algorithm>

#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

using namespace solids;

constexpr float kRail = 0.017f;
constexpr float kAisleHalf = 0.27f;

// Fits out one section of the bus. The constructor derives the limits that the steps share, and
// build adds the parts to that section; the view, the turnstile and the conductor's seat go to the
// model itself.
class Saloon {
public:
    // z grows towards the front, so front_ lies ahead of rear_. Where there is a nose, the saloon
    // starts behind the cab. The seat width leaves the aisle at least 0.2 on each side of the
    // middle: a wall_ of 1.15 gives the full 0.46, one of 1.0 gives 0.4.
    Saloon(BusModel& model, const Hull& hull)
        : model_(model), bus_(hull.bus), hull_(hull), out_(model.sections[size_t(hull.section)]),
          wall_(bus_.halfWidth() - kWallThickness - 0.03f), ceiling_(bus_.body.height - kWallThickness),
          front_(hull.hasNose() ? bus_.z(bus_.saloon.cabLength) : hull.noseAt(0) - 0.1f),
          rear_(hull.tailAt(bus_.glazing.sill + 0.4f) + 0.12f), seatWidth_(std::min(0.46f, (wall_ - 0.2f) / 2)),
          seat_(passengerSeat(bus_, seatWidth_)) {}

    // Seats and door screens come first because they fill poles_, which clearOfPoles reads at the
    // end.
    void build() {
        addSeats();
        addDoorScreens();
        addCeilingLamps();
        if (bus_.coach) {
            addRacksAndCurtains();
        } else {
            addRails();
            addStandingPlaces();
        }
        if (hasTurnstile() && hull_.hasNose()) addTurnstile();
        if (hull_.hasNose()) {
            // Aims for 7 behind front_, but in a short section stays 1.3 ahead of the rear before
            // the poles are considered.
            const float z = clearOfPoles(std::max(rear_ + 1.3f, front_ - 7));
            model_.saloonView = {{0, std::min(bus_.floorAt(z) + 1.6f, ceiling_ - 0.3f), z}, {6, 0, 0}};
        }
    }

private:
    bool hasTurnstile() const { return bus_.saloon.turnstileAt > 0; }
    float turnstileZ() const { return bus_.z(bus_.saloon.turnstileAt); }
    Shape rail(const std::vector<Vec3>& path) const { return tube(path, kRail, 5).painted(bus_.saloon.railColour); }

    /// The place near z with the longest view before the first pole.
    float clearOfPoles(float z) const {
        constexpr float kReach = 1.3f;
        // A pole level with `from` does not count as ahead, which is why the poles themselves are
        // good places to try.
        const auto clearance = [&](float from) {
            float nearest = front_;
            for (float pole : poles_) nearest = pole > from ? std::min(nearest, pole) : nearest;
            return nearest - from;
        };
        float best = z;
        for (float pole : poles_) {
            // The reach is measured from the z asked for, so the view cannot wander from pole to
            // pole. From 0, with poles at 0.4, 1 and 3, the clear lengths are 0.4, 0.6 and 2, so 1
            // wins.
            if (std::abs(pole - z) < kReach && clearance(pole) > clearance(best)) best = pole;
        }
        return best;
    }

    // The last flag marks places ahead of the turnstile; without a turnstile it is false for every
    // place.
    void addPlace(Vec3 position, float yaw, bool seated) {
        out_.places.push_back({{position, {0, yaw, 0}}, seated, hasTurnstile() && position.z > turnstileZ()});
    }

    /// Whether a seat with its knee room fits at z on that side.
    bool isFree(float z, float side) const {
        // The seat takes up z - 0.32 to z + 0.42, the longer part being for the knees. A door from
        // -0.6 to 0.6 thus blocks a seat at -1 but not one at -1.1.
        const auto overlaps = [&](float rear, float front) { return z - 0.32f < front && z + 0.42f > rear; };
        for (const BusDescription::Door& door : bus_.doors) {
            const float at = bus_.z(door.at);
            if (door.left == (side < 0) && overlaps(at - door.width / 2, at + door.width / 2)) return false;
        }
        if (bus_.saloon.rearFloorAt > 0 && bus_.floorAt(z - 0.3f) != bus_.floorAt(z + 0.4f)) return false;
        // A turnstile blocks both sides, because its railing stands on the right and the conductor
        // sits on the left.
        return !hasTurnstile() || !overlaps(turnstileZ() - 0.45f, turnstileZ() + 0.4f);
    }

    /// A seat over a tall wheel box stands on a platform.
    float seatFloor(float z) const {
        float floor = bus_.floorAt(z);
        for (const BusDescription::Axle& axle : bus_.axles) {
            // With a floor of 0.7, an arch top of 1.1 raises the seat to 0.85, while one of 0.9
            // would give 0.65 and the floor wins.
            if (std::abs(bus_.z(axle.at) - z) < bus_.archRadius() + 0.3f)
                floor = std::max(floor, bus_.archTop() - 0.25f);
        }
        return floor;
    }

    void addSeat(Vec3 position) {
        out_.furniture() += seat_.moved(position);
        addPlace(position, 0, true);
    }

    void addSeats() {
        const float last = rear_ + 0.42f;
        const float first = front_ - 0.62f;
        // Rounding down keeps the rows at least a pitch apart, though a length shorter than one
        // pitch still gets two rows. A length of 7.5 at a pitch of 0.72 gives 10 gaps of 0.75.
        const int gaps = std::max(1, int((first - last) / bus_.saloon.seatPitch));
        for (int row = 0; row <= gaps; ++row) {
            const float z = lerp(first, last, float(row) / float(gaps));
            for (float side : {-1.0f, 1.0f}) {
                if (isFree(z, side)) addSeatPair(z, side, row);
            }
        }
    }

    void addSeatPair(float z, float side, int row) {
        const float y = seatFloor(z);
        const float floor = bus_.floorAt(z);
        const float inner = wall_ - 2 * seatWidth_;
        addSeat({side * (wall_ - seatWidth_ / 2), y, z});
        addSeat({side * (inner + seatWidth_ / 2), y, z});
        Shape& out = out_.furniture();
        out += block({side * (inner + 0.12f), y, z - 0.14f}, {side * (inner + 0.16f), y + 0.35f, z + 0.16f})
                   .painted(tint::plastic);
        if (y > floor)
            out +=
                block({side * inner, floor, z - 0.3f}, {side * wall_, y, z + 0.5f}).painted(0x7a7f88, trimAtlas::floor);
        if (bus_.coach) {
            out += cushion({0.05f, 0.045f, 0.4f}, 0.015f).moved({side * inner, y + 0.63f, z}).painted(tint::plastic);
        } else if (row % 2 == 1) {
            // The pole leans 0.08 towards the wall to meet the long rail, so its upper end must
            // agree with the x and the height in addRails.
            out += rail({{side * inner, y + 0.9f, z - 0.3f}, {side * (inner + 0.08f), railHeight(), z - 0.3f}});
            poles_.push_back(z - 0.3f);
            const Vec3 bell{side * (inner + 0.04f), lerp(y + 0.9f, railHeight(), 0.5f), z - 0.3f};
            out += block(bell - Vec3(0.026f, 0.05f, 0.026f), bell + Vec3(0.026f, 0.05f, 0.026f)).painted(0xd8452a);
        }
    }

    float railHeight() const {
        // One height serves the whole section: 2 above the higher floor, but at least 0.22 under
        // the ceiling. With floors of 0.6 and 0.9 and a ceiling_ of 2.95 it is 2.73, not 2.9.
        return std::min(ceiling_ - 0.22f, std::max(bus_.saloon.floor, bus_.saloon.rearFloor) + 2);
    }

    void addRails() {
        const float x = wall_ - 2 * seatWidth_ + 0.08f;
        const float y = railHeight();
        const std::vector<Vec3> path{
            {x, ceiling_, front_}, {x, y, front_}, {x, y, rear_ + 0.7f}, {x, ceiling_, rear_ + 0.7f}};
        out_.furniture() += rail(bent(path, 0.1f)).onBothSides();
        for (float z = front_ - 1.5f; z > rear_ + 1.2f; z -= 1.5f) {
            out_.furniture() += rail({{x, y, z}, {x, ceiling_, z}}).onBothSides();
        }
    }

    void addStandingPlaces() {
        float side = 1;
        for (float z = front_ - 0.5f; z > rear_ + 1.2f; z -= 0.65f) {
            // Nobody is placed ahead of the turnstile or within 1.5 behind it. The skip comes
            // before the change of side, so the places used still alternate, starting on the left.
            if (hasTurnstile() && z > turnstileZ() - 1.5f) continue;
            side = -side;
            addPlace({side * 0.16f, bus_.floorAt(z), z}, side * 90, false);
        }
    }

    /// A low screen and a pole on each side of a doorway in the saloon.
    void addDoorScreens() {
        for (const BusDescription::Door& door : bus_.doors) {
            if (!hull_.holds(door.at)) continue;
            const float side = door.left ? -1.0f : 1.0f;
            const float floor = bus_.floorAt(bus_.z(door.at));
            const float x = side * (bus_.halfWidth() - std::max(stepwellDepth(bus_, door), 0.7f));
            for (float end : {-1.0f, 1.0f}) {
                const float z = bus_.z(door.at) + end * (door.width / 2 + 0.03f);
                // A doorway ahead of front_ keeps just the pole at its rear edge, and on a coach
                // none. In a section without a nose nothing is left out.
                if (z > front_ && (end > 0 || bus_.coach) && hull_.hasNose())
                    continue; // It would be in the driver's way.
                out_.furniture() += rail({{x, floor, z}, {x, ceiling_, z}});
                poles_.push_back(z);
                out_.furniture() += block({x, floor + 0.15f, z - 0.008f}, {side * wall_, floor + 0.85f, z + 0.008f})
                                        .painted(tint::wall);
            }
        }
    }

    void addCeilingLamps() {
        constexpr const char* kCircuits[] = {"lights_int_internal1", "lights_int_internal2", "lights_int_internal3"};
        const float x = bus_.coach ? 0.3f : 0.62f;
        int index = 0;
        for (float z = front_ - 0.7f; z > rear_ + 0.7f; z -= 1.25f) {
            const Shape lamp = plate(1.05f, 0.09f).placed({{x, ceiling_ - 0.012f, z}, {-90, 90, 0}});
            // The lamps take the three circuits in turn, so one circuit lights every third pair.
            // litFromWindows has to follow painted, which would overwrite its shade.
            out_.lamp(kCircuits[index++ % std::size(kCircuits)]) +=
                lamp.onBothSides().painted(tint::white, trimAtlas::ceilingLamp).litFromWindows();
        }
        const Spot sign{{0, ceiling_ - 0.1f, front_ - 0.05f}};
        out_.furniture() += cushion({0.56f, 0.18f, 0.07f}, 0.02f).placed(sign).painted(tint::plastic);
        // The housing is 0.07 deep, so its face is at -0.035; the panel at -0.038 stands just
        // clear of it on the saloon side.
        out_.lamp("lights_int_stop_request") +=
            plate(0.5f, 0.125f).placed(sign.shifted({0, 0, -0.038f})).painted(tint::white, trimAtlas::stopRequest);
    }

    void addRacksAndCurtains() {
        const float low = bus_.glazing.top + 0.02f;
        const float wall = hull_.halfWidthAt(low) - kWallThickness;
        const float edge = 0.5f;
        std::vector<std::vector<Vec3>> rack;
        for (float z : {front_ - 0.1f, rear_ + 0.2f}) {
            rack.push_back({{wall, low, z},
                            {edge + 0.12f, low + 0.03f, z},
                            {edge + 0.02f, low + 0.07f, z},
                            {edge, low + 0.13f, z},
                            {edge + 0.04f, low + 0.15f, z}});
        }
        out_.furniture() += loft(rack, {wall, ceiling_, 0}).twoSided().onBothSides().painted(0xc9cacb).litFromWindows();
        const float drop = low - bus_.glazing.sill;
        for (float z = front_ - 0.5f; z > rear_ + 0.5f; z -= bus_.saloon.seatPitch) {
            const Spot unit{{edge + 0.33f, low + 0.012f, z}, {-92, 90, 0}};
            out_.furniture() += plate(0.16f, 0.32f)
                                    .placed(unit)
                                    .onBothSides()
                                    .changed([](Shape::Corner& corner) {
                                        corner.uv = {corner.uv.y, corner.uv.x};
                                    })
                                    .painted(tint::white, trimAtlas::serviceUnit);
        }
        for (float z = front_ - 0.2f; z > rear_ + 0.4f; z -= bus_.glazing.paneLength) {
            const Outline gathered{{-0.07f, 0}, {0.07f, 0}, {0.15f, drop}, {-0.15f, drop}};
            const Shape curtain = plate(gathered).twoSided().placed({{wall - 0.02f, bus_.glazing.sill, z}, {0, 90, 0}});
            if (isFree(z, 1))
                out_.furniture() += curtain.onBothSides().painted(bus_.saloon.seatColour, trimAtlas::curtain);
        }
    }

    void addTurnstile() {
        const float z = turnstileZ();
        const float floor = bus_.floorAt(z);
        const Vec3 post{kAisleHalf + 0.14f, floor, z};
        Shape& out = out_.furniture();
        model_.turnstile = Spot{{0, floor, z}};
        out += tube({post, post + Vec3(0, 0.3f, 0)}, 0.07f, 8).painted(tint::plastic);
        out += rail(bent({{post.x + 0.1f, floor, z - 0.45f},
                          {post.x + 0.1f, floor + 0.95f, z - 0.45f},
                          {wall_, floor + 0.95f, z - 0.45f}},
                         0.12f));

        // Four loops round the part's z, which stands upright at rest.
        const Shape loop = tube(bent({{0, 0, 0.38f}, {0.46f, 0, 0.38f}, {0.46f, 0, 1}, {0, 0, 1}}, 0.1f), 0.016f, 5);
        Shape arms = tube({{0, 0, 0.3f}, {0, 0, 1.06f}}, 0.028f, 8);
        for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) arms += loop.turned({0, 0, turn});
        // The part's own spot carries the position and the turn, so the arms are built about the
        // origin and can revolve round the post. Local z becomes height, and the column starts at
        // 0.3, where the fixed post ends.
        out_.part("turnstile ATU1", Finish::Trim, Placement::Loose, {post, {-90, 0, 0}}) +=
            arms.painted(bus_.saloon.railColour);

        const Spot reader{{-kAisleHalf - 0.06f, floor + 1.25f, z + 0.38f}, {10, 205, 0}};
        out += rail({{reader.position.x, floor, z + 0.32f}, {reader.position.x, ceiling_, z + 0.32f}});
        out += cushion({0.17f, 0.23f, 0.08f}, 0.02f).placed(reader).painted(0x2b5fa8);
        out_.lamp("lights_int_elec_on") +=
            plate(0.135f, 0.18f).placed(reader.shifted({0, 0, -0.042f})).painted(tint::white, trimAtlas::validator);

        // Raised 0.18 to stand on the platform below, and turned a quarter towards the aisle. It
        // is not given to addPlace, so no passenger place is made here.
        const Spot conductor{{-wall_ + 0.32f, floor + 0.18f, z}, {0, 90, 0}};
        model_.conductorSeat = conductor;
        out += seat_.placed(conductor);
        out += block({-wall_, floor, z - 0.35f}, {-kAisleHalf - 0.1f, floor + 0.18f, z + 0.3f}).painted(0x666a72);
        out += cushion({0.24f, 0.09f, 0.55f}, 0.02f)
                   .moved({-kAisleHalf - 0.16f, floor + 0.93f, z - 0.05f})
                   .painted(tint::plastic);
        out += block({-kAisleHalf - 0.07f, floor, z - 0.3f}, {-kAisleHalf - 0.05f, floor + 0.9f, z + 0.2f})
                   .painted(tint::wall);
    }

    BusModel& model_;
    const BusDescription& bus_;
    const Hull& hull_;
    BusSection& out_;
    // Members are initialised in the order of declaration: seatWidth_ is worked out from wall_,
    // and seat_ is made with seatWidth_, so these lines cannot be rearranged freely.
    const float wall_, ceiling_, front_, rear_, seatWidth_;
    const Shape seat_;
    std::vector<float> poles_; ///< The z of each one beside the aisle.
};

} // namespace

// Builds a seat facing +z with its origin on the floor, so callers only move or place it. The back
// and everything on it hang from one leaning spot.
Shape passengerSeat(const BusDescription& bus, float width) {
    const auto upholstered = [&](const Shape& shape) {
        return shape.painted(bus.saloon.seatColour, trimAtlas::fabric);
    };
    const float height = bus.coach ? 0.76f : 0.58f;
    const Spot back{{0, BusPlace::kSeatHeight - 0.04f, -0.2f}, {bus.coach ? -14.0f : -10.0f, 0, 0}};
    Shape seat =
        upholstered(cushion({width - 0.02f, 0.12f, 0.46f}, 0.04f).moved({0, BusPlace::kSeatHeight - 0.06f, 0.06f}));
    if (bus.coach) {
        seat += upholstered(cushion({width - 0.025f, height, 0.14f}, 0.055f).placed(back.shifted({0, height / 2, 0})));
        // The headrest is 0.152 deep against the back's 0.14, so it stands out by 0.006 at the
        // front and the rear.
        seat += cushion({width - 0.14f, 0.22f, 0.152f}, 0.05f)
                    .placed(back.shifted({0, height - 0.103f, 0}))
                    .painted(0xc9ced8);
    } else {
        seat += cushion({width - 0.02f, height + 0.06f, 0.06f}, 0.028f)
                    .placed(back.shifted({0, height / 2, 0}))
                    .painted(0x858a93);
        seat +=
            upholstered(cushion({width - 0.08f, height - 0.1f, 0.03f}, 0).placed(back.shifted({0, height / 2, 0.03f})));
        const std::vector<Vec3> grip{
            {-0.13f, height, 0}, {-0.1f, height + 0.1f, 0}, {0.1f, height + 0.1f, 0}, {0.13f, height, 0}};
        seat += tube(grip, 0.014f, 3).placed(back).painted(bus.saloon.railColour);
    }
    // Runs after painting, which sets the colour anew, and before the seat is moved, so the
    // heights are above its own floor: 0.6 of the colour at 0.25, 0.8 at 0.6 and all of it at
    // 0.95.
    return seat.shadedBelow(0.25f, 0.95f, 0.6f);
}

void addSaloon(BusModel& model, const Hull& hull) { Saloon(model, hull).build(); }

} // namespace vantor::coachwork
