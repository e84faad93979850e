/*
 * Builds the models of cars, lorries and trailers, painted in a given colour. Cars come from
 * tables of cross-sections, the ribs, which makeCar turns into a shell and from which it also
 * works out where lamps, plates, bumpers and doors go. Lorries and trailers are put together from
 * shared parts: addLorryCab, addChassis and addCargoBox each add to the Workshop they are handed,
 * and the caller finishes it. roadModel is the way in and caches one model per style and paint.
 */
#include "content/vehicles/RoadModels.h"

#include "platform/scene/Resources.h"

#include <fmt/format.h>

namespace vantor {

namespace bodywork {
namespace {

using enum Glazed;

struct CarShape {
    // Ordered from nose to tail. makeCar takes the first and last for the two ends and the fifth
    // for the full width of the body, so there must be at least five and the fifth must be as wide
    // as any.
    std::vector<Rib> ribs;
    std::array<float, 2> axles;
    float wheelRadius;
    float mirrorZ;
    // From front to rear, one more than there are doors on a side: the first is the leading edge
    // of the front door, and each later one closes a door and gets a handle.
    std::vector<float> doorEdges;
    // Width and height.
    Vec2 tailLamp;
};

// clang-format off
//    z     bottom belt   top   half  roof
const CarShape kHatchback{{
    { 1.95f, 0.24f, 0.64f, 0.72f, 0.72f, 0.62f},
    { 1.76f, 0.19f, 0.73f, 0.83f, 0.82f, 0.70f},
    { 1.35f, 0.18f, 0.82f, 0.93f, 0.84f, 0.73f},
    { 0.92f, 0.18f, 0.89f, 1.00f, 0.84f, 0.74f, SidesAndTop},
    { 0.15f, 0.18f, 0.91f, 1.45f, 0.84f, 0.62f, Sides},
    {-0.36f, 0.18f, 0.92f, 1.49f, 0.84f, 0.62f},
    {-0.45f, 0.18f, 0.92f, 1.49f, 0.84f, 0.62f, Sides},
    {-1.15f, 0.18f, 0.96f, 1.46f, 0.84f, 0.61f},
    {-1.42f, 0.19f, 0.97f, 1.42f, 0.84f, 0.60f, Top},
    {-1.84f, 0.22f, 0.95f, 1.04f, 0.81f, 0.71f},
    {-1.93f, 0.28f, 0.88f, 0.95f, 0.75f, 0.66f}},
    {1.22f, -1.25f}, 0.3f, 0.68f, {0.78f, -0.4f}, {0.22f, 0.17f}};
// The glazing named on a rib runs back to the next rib. The windscreen spans z 1.00 to 0.22, where
// the top climbs from 0.99 to 1.41; the bare stretch from -0.28 to -0.37 is the pillar between the
// side windows; the rear window falls from -1.00 to -1.66, with the boot behind it.
const CarShape kSaloon{{
    { 2.27f, 0.24f, 0.62f, 0.70f, 0.75f, 0.64f},
    { 2.06f, 0.19f, 0.72f, 0.81f, 0.86f, 0.73f},
    { 1.55f, 0.18f, 0.82f, 0.92f, 0.88f, 0.76f},
    { 1.00f, 0.18f, 0.88f, 0.99f, 0.88f, 0.77f, SidesAndTop},
    { 0.22f, 0.18f, 0.90f, 1.41f, 0.88f, 0.63f, Sides},
    {-0.28f, 0.18f, 0.91f, 1.45f, 0.88f, 0.63f},
    {-0.37f, 0.18f, 0.91f, 1.45f, 0.88f, 0.63f, Sides},
    {-1.00f, 0.18f, 0.93f, 1.41f, 0.88f, 0.62f, Top},
    {-1.66f, 0.19f, 0.95f, 1.06f, 0.88f, 0.74f},
    {-2.15f, 0.23f, 0.93f, 1.02f, 0.84f, 0.72f},
    {-2.27f, 0.30f, 0.87f, 0.94f, 0.77f, 0.67f}},
    {1.4f, -1.32f}, 0.315f, 0.76f, {0.88f, -0.32f}, {0.36f, 0.12f}};
// The roof stays high as far as z -1.80, which makes room for a third side window from -1.20, and
// the rear window drops steeply from there.
const CarShape kEstate{{
    { 2.18f, 0.32f, 0.82f, 0.90f, 0.78f, 0.68f},
    { 2.00f, 0.26f, 0.90f, 1.00f, 0.88f, 0.76f},
    { 1.02f, 0.25f, 1.02f, 1.13f, 0.90f, 0.80f, SidesAndTop},
    { 0.38f, 0.25f, 1.04f, 1.63f, 0.90f, 0.68f, Sides},
    {-0.25f, 0.25f, 1.05f, 1.67f, 0.90f, 0.68f},
    {-0.34f, 0.25f, 1.05f, 1.67f, 0.90f, 0.68f, Sides},
    {-1.08f, 0.25f, 1.07f, 1.67f, 0.90f, 0.68f},
    {-1.20f, 0.25f, 1.08f, 1.66f, 0.90f, 0.68f, Sides},
    {-1.80f, 0.26f, 1.11f, 1.63f, 0.89f, 0.67f, Top},
    {-2.12f, 0.29f, 1.09f, 1.18f, 0.86f, 0.76f},
    {-2.18f, 0.35f, 1.02f, 1.10f, 0.81f, 0.72f}},
    {1.34f, -1.32f}, 0.35f, 0.82f, {0.88f, -0.3f}, {0.2f, 0.22f}};
// Behind the cab the top falls to 1.21 at z -0.84 and stays level almost to the tail. makeCar lays
// the load bed on that surface, so its height and these ribs have to agree.
const CarShape kPickUp{{
    { 2.55f, 0.38f, 0.92f, 1.00f, 0.80f, 0.70f},
    { 2.38f, 0.32f, 1.00f, 1.10f, 0.90f, 0.78f},
    { 1.30f, 0.31f, 1.10f, 1.21f, 0.91f, 0.81f, SidesAndTop},
    { 0.70f, 0.31f, 1.12f, 1.73f, 0.91f, 0.69f, Sides},
    { 0.08f, 0.31f, 1.12f, 1.77f, 0.91f, 0.69f},
    { 0.00f, 0.31f, 1.12f, 1.77f, 0.91f, 0.69f, Sides},
    {-0.62f, 0.31f, 1.13f, 1.75f, 0.91f, 0.69f, Top},
    {-0.84f, 0.31f, 1.13f, 1.21f, 0.91f, 0.85f},
    {-2.50f, 0.36f, 1.13f, 1.21f, 0.91f, 0.85f},
    {-2.55f, 0.42f, 1.12f, 1.20f, 0.88f, 0.83f}},
    {1.62f, -1.48f}, 0.38f, 1.1f, {1.12f, 0.04f, -0.86f}, {0.14f, 0.26f}};
// The side glass ends at z -1.00 and -2.20 with bare stretches between, and the roof keeps its
// height until just before the tail.
const CarShape kVan{{
    { 2.60f, 0.32f, 0.88f, 0.96f, 0.84f, 0.72f},
    { 2.42f, 0.27f, 1.00f, 1.11f, 0.96f, 0.82f},
    { 1.85f, 0.26f, 1.22f, 1.33f, 0.98f, 0.87f, SidesAndTop},
    { 1.18f, 0.26f, 1.26f, 2.02f, 0.98f, 0.82f, Sides},
    { 0.55f, 0.26f, 1.28f, 2.16f, 0.98f, 0.83f},
    { 0.35f, 0.26f, 1.28f, 2.18f, 0.98f, 0.83f, Sides},
    {-0.85f, 0.26f, 1.28f, 2.18f, 0.98f, 0.83f},
    {-1.00f, 0.26f, 1.28f, 2.18f, 0.98f, 0.83f, Sides},
    {-2.20f, 0.28f, 1.28f, 2.18f, 0.98f, 0.83f},
    {-2.48f, 0.30f, 1.28f, 2.15f, 0.98f, 0.82f, Top},
    {-2.58f, 0.32f, 1.28f, 1.40f, 0.96f, 0.88f},
    {-2.60f, 0.36f, 1.22f, 1.30f, 0.93f, 0.86f}},
    {1.72f, -1.55f}, 0.35f, 1.62f, {1.25f, 0.45f, -0.92f}, {0.14f, 0.3f}};
/// From the nose backwards.
constexpr Rib kLorryCab[] = {
    { 0.00f, 0.45f, 1.62f, 1.72f, 1.12f, 1.04f},
    {-0.07f, 0.42f, 1.75f, 1.86f, 1.19f, 1.12f, Top},
    {-0.30f, 0.42f, 1.78f, 2.72f, 1.21f, 1.08f, Sides},
    {-1.20f, 0.42f, 1.84f, 2.80f, 1.21f, 1.09f},
    {-2.05f, 0.60f, 1.84f, 2.82f, 1.21f, 1.09f}};
// clang-format on

constexpr float kLorryHalfWidth = 1.24f;
// The radius, shared by lorries and trailers.
constexpr float kLorryWheel = 0.5f;
constexpr Color kCargoWhite = Color::hex(0xe4e5e2);

// Needs the full rib table, as the details are placed relative to the nose, the tail and the fifth
// rib. Changing a rib therefore moves the parts fixed to it.
Model makeCar(const CarShape& shape, Color paint, bool loadBed = false) {
    const Rib& nose = shape.ribs.front();
    const Rib& tail = shape.ribs.back();
    const Rib& middle = shape.ribs[4];
    const float half = middle.halfWidth;
    Workshop shop;
    shop.shell(shape.ribs, paint);
    shop.roadWheels(shape.axles, half + 0.025f, shape.wheelRadius, 0.22f, true);

    shop.headlamps({nose.halfWidth - 0.26f, nose.belt - 0.06f, nose.z - 0.02f}, {0.28f, 0.12f});
    shop.block({0, nose.belt - 0.08f, nose.z}, {nose.halfWidth * 0.8f, 0.13f, 0.03f}, kRubber);
    shop.block({0, nose.bottom + 0.07f, nose.z}, {nose.halfWidth * 1.8f, 0.15f, 0.06f}, kPlastic);
    shop.numberPlate({0, nose.bottom + 0.14f, nose.z + 0.03f});
    // Sets the lamp 0.02 in from the side with its top edge at the belt: for the hatchback x is
    // 0.75 - 0.11 - 0.02 = 0.62 and y is 0.88 - 0.085 = 0.795.
    shop.tailLamps({tail.halfWidth - shape.tailLamp.x / 2 - 0.02f, tail.belt - shape.tailLamp.y / 2, tail.z + 0.02f},
                   shape.tailLamp);
    shop.block({0, tail.bottom + 0.08f, tail.z}, {tail.halfWidth * 1.95f, 0.19f, 0.1f}, kPlastic);
    shop.numberPlate({0, tail.bottom + 0.36f, tail.z});

    shop.blocks({half + 0.05f, middle.belt + 0.08f, shape.mirrorZ}, {0.19f, 0.12f, 0.08f}, kPlastic);
    // Three quarters of the way from the sill to the belt, 0.73 on the hatchback. The door gaps
    // end just above it and the handles sit on it.
    const float crease = lerp(middle.bottom, middle.belt, 0.75f);
    for (const float z : shape.doorEdges) {
        shop.panels(half + 0.003f, {{z - 0.007f, middle.bottom + 0.12f}, {z + 0.007f, crease + 0.04f}}, paint * 0.35f);
        // The first edge opens the front door and closes none, so it has no handle. The exact
        // comparison works because both values come from the same vector.
        if (z != shape.doorEdges.front())
            shop.panels(half + 0.004f, {{z + 0.1f, crease}, {z + 0.27f, crease + 0.035f}}, kPlastic);
    }
    // The dark floor lies a little above the body's level top at 1.21, so it is not buried in it.
    // The posts run from 1.2 to 1.7, where the bar joins them.
    if (loadBed) {
        shop.block({0, 1.2f, -1.7f}, {1.52f, 0.05f, 1.56f}, kRubber);
        shop.blocks({0.66f, 1.45f, -0.95f}, {0.06f, 0.5f, 0.06f}, kSteel);
        shop.block({0, 1.7f, -0.95f}, {1.38f, 0.06f, 0.06f}, kSteel);
    }
    // The box follows the body alone; the mirrors stick out of it.
    return shop.finish({{-half, 0.15f, tail.z}, {half, middle.top, nose.z}});
}

void addLorryCab(Workshop& shop, float noseZ, Color paint) {
    std::vector<Rib> ribs(std::begin(kLorryCab), std::end(kLorryCab));
    // The table has its nose at z 0, so a copy is shifted to where this lorry's nose is.
    for (Rib& rib : ribs) rib.z += noseZ;
    shop.shell(ribs, paint);
    // The deflector starts at 2.68, below the cab's roof of 2.72 to 2.82, so that no gap shows
    // between them.
    const Rib deflector[] = {{noseZ - 0.5f, 2.68f, 2.8f, 2.86f, 0.95f, 0.85f},
                             {noseZ - 1.2f, 2.68f, 3.15f, 3.3f, 1.05f, 0.95f},
                             {noseZ - 2.0f, 2.68f, 3.4f, 3.55f, 1.1f, 1.02f}};
    shop.shell(deflector, paint);
    shop.block({0, 0.62f, noseZ - 0.1f}, {2.42f, 0.42f, 0.36f}, kPlastic);
    for (const float y : {1.0f, 1.17f, 1.34f}) shop.block({0, y, noseZ}, {1.5f, 0.11f, 0.04f}, kRubber);
    shop.headlamps({0.85f, 0.68f, noseZ + 0.06f}, {0.36f, 0.17f});
    shop.numberPlate({0, 0.56f, noseZ + 0.08f});
    shop.blocks({1.36f, 2.2f, noseZ - 0.35f}, {0.18f, 0.46f, 0.09f}, kPlastic);
}

// The front must be greater than the rear, since their difference is the length of the frame. The
// lamps and the plate go on the rear bar, just behind the given z.
void addChassis(Workshop& shop, float front, float rear) {
    shop.block({0, 0.82f, (front + rear) / 2}, {1.0f, 0.32f, front - rear}, kPlastic);
    shop.block({0, 0.72f, rear}, {2.35f, 0.3f, 0.08f}, kPlastic);
    shop.tailLamps({0.92f, 0.78f, rear - 0.03f}, {0.34f, 0.13f});
    shop.numberPlate({0, 0.72f, rear - 0.05f});
}

// Draws a box from height 1.15 to 3.65, with front greater than rear. The seams lie nearer the
// wall than the stripes, so the stripes cover them where they cross.
void addCargoBox(Workshop& shop, float front, float rear, Color stripe) {
    constexpr float kFloor = 1.15f;
    constexpr float kRoof = 3.65f;
    constexpr float kMiddle = (kFloor + kRoof) / 2;
    shop.body.color = kCargoWhite;
    shop.body.roundedBox({0, kMiddle, (front + rear) / 2}, {2 * kLorryHalfWidth, kRoof - kFloor, front - rear}, 0.05f);
    for (float z = rear + 0.6f; z < front - 0.3f; z += 0.8f)
        shop.panels(kLorryHalfWidth + 0.004f, {{z, kFloor + 0.1f}, {z + 0.04f, kRoof - 0.1f}}, kCargoWhite * 0.8f);
    shop.panels(kLorryHalfWidth + 0.01f, {{rear + 0.1f, 1.6f}, {front - 0.1f, 2.1f}}, stripe);
    shop.panels(kLorryHalfWidth + 0.01f, {{rear + 0.1f, 2.18f}, {front - 0.1f, 2.28f}}, stripe * 0.7f);
    // The upright bars on the rear doors; blocks mirrors each x to the other side.
    for (const float x : {0.0f, 0.3f, 0.8f})
        shop.blocks({x, kMiddle, rear}, {0.035f, kRoof - kFloor - 0.15f, 0.05f}, kSteel * 0.6f);
}

Model makeLorry(Color paint, bool rigid) {
    // The origin is halfway along, so a rigid lorry is 8 long and a tractor 5.8.
    const float half = rigid ? 4.0f : 2.9f;
    const float axles[] = {half - 1.35f, rigid ? -2.2f : -1.8f};
    Workshop shop;
    addLorryCab(shop, half, paint);
    addChassis(shop, half - 0.5f, -half);
    shop.roadWheels(axles, kLorryHalfWidth, kLorryWheel, 0.45f, true);
    shop.body.color = kSteel;
    for (const float x : {-0.88f, 0.88f}) shop.body.cylinder({x, 0.7f, -0.8f}, {x, 0.7f, 0.55f}, 0.3f, 0.3f, 8);
    // Leaves a gap of 0.1 behind the cab: the cab ends 2.05 behind the nose and the box starts
    // 2.15 behind it.
    if (rigid) addCargoBox(shop, half - 2.15f, -half, paint);
    // Finished with the whole length first; for a tractor only the rear of the box is changed
    // afterwards, and the shape stays as built.
    Model model = shop.finish({{-kLorryHalfWidth, 0.25f, -half}, {kLorryHalfWidth, 3.3f, half}});
    if (!rigid) model.box.min.z = kHitchZ; // Clear of the trailer on any bend.
    return model;
}

// The origin lies at the middle one of the three axles, not halfway along as in a lorry. The body
// reaches 1 beyond kTrailerReach, but the chassis stops 2 short of it, which leaves the space
// under the front free for the tractor.
Model makeTrailer(Color paint, bool tank) {
    constexpr float kFront = kTrailerReach + 1;
    constexpr float kRear = -2.6f;
    constexpr float kAxles[] = {1.25f, 0, -1.25f};
    Workshop shop;
    addChassis(shop, kTrailerReach - 2, kRear);
    shop.roadWheels(kAxles, kLorryHalfWidth, kLorryWheel, 0.45f, false);
    // The mudguards run from z -1.9 to 1.9, just past the outer wheels, which end at 1.75.
    shop.blocks({0.98f, 1.09f, 0}, {0.54f, 0.06f, 3.8f}, kPlastic);
    if (tank) {
        constexpr float kRadius = 1.15f;
        constexpr float kAxis = 2.25f;
        shop.body.color = kSteel;
        shop.body.cylinder({0, kAxis, kRear + 0.4f}, {0, kAxis, kFront - 0.4f}, kRadius, kRadius, 14, false);
        // The domes are 0.4 deep and centred 0.4 inside the ends, so the tank stops exactly at
        // kRear and kFront.
        for (const float z : {kRear + 0.4f, kFront - 0.4f})
            shop.body.ellipsoid({0, kAxis, z}, {kRadius, kRadius, 0.4f}, 10, 6);
        shop.panels(kRadius + 0.01f, {{kRear + 1, kAxis - 0.22f}, {kFront - 1, kAxis + 0.22f}}, paint);
        // The walkway has a fixed length, from z -1.05 to 7.45, and does not follow kTrailerReach
        // as the tank and its stripe do.
        shop.block({0, kAxis + kRadius, 3.2f}, {0.6f, 0.14f, 8.5f}, kPlastic);
    } else {
        addCargoBox(shop, kFront, kRear, paint);
    }
    Model model = shop.finish({{-kLorryHalfWidth, 0.25f, kRear}, {kLorryHalfWidth, 3.5f, kTrailerReach - 1}});
    // Pulls the front of the box back to where the chassis ends, so the overhang above the tractor
    // lies outside it.
    model.box.max.z = kTrailerReach - 2;
    return model;
}

Model makeModel(RoadStyle style, Color paint) {
    switch (style) {
    case RoadStyle::Hatchback: return makeCar(kHatchback, paint);
    case RoadStyle::Saloon: return makeCar(kSaloon, paint);
    case RoadStyle::Estate: return makeCar(kEstate, paint);
    case RoadStyle::PickUp: return makeCar(kPickUp, paint, true);
    case RoadStyle::Van: return makeCar(kVan, paint);
    case RoadStyle::BoxLorry: return makeLorry(paint, true);
    case RoadStyle::Tractor: return makeLorry(paint, false);
    case RoadStyle::BoxTrailer: return makeTrailer(paint, false);
    case RoadStyle::TankTrailer: return makeTrailer(paint, true);
    }
    // A value without a case above gets an empty model.
    return {};
}

} // namespace

std::shared_ptr<const Model> roadModel(RoadStyle style, std::uint32_t paint) {
    // The paint is part of the key as a decimal number, so 0xff0000 appears as 16711680. Each new
    // colour of a style builds and caches one more model.
    return Resources::cached<Model>(fmt::format("road {} {}", int(style), paint),
                                    [&] { return std::make_shared<Model>(makeModel(style, Color::hex(paint))); });
}

} // namespace bodywork

} // namespace vantor
