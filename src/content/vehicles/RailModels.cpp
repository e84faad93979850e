/*
 * Builds the models of trains from simple solids, with y measured from the top of the rails and z
 * running forwards. makeModel picks a builder by style; each builder shapes its body in a Workshop
 * and ends with finishOnBogies, which adds the running gear and closes the model. railModel keeps
 * the results in the resource cache, so vehicles of one style share one read-only model.
 */
#include "content/vehicles/RailModels.h"

#include "platform/scene/Resources.h"

namespace vantor {

namespace bodywork {
namespace {

using enum Glazed;

// Half the width of a coach body, and of the box around each rail vehicle.
constexpr float kHalf = 1.45f;
// Height of the floor. The bodies stand on it, and finishOnBogies lays the floor slab around it.
constexpr float kDeck = 1.1f;

struct CoachLook {
    float halfLength;
    Color body;
    Color stripe;
    // How far the nose slopes back from the front end. It must stay above 0.15, or the ribs of the
    // nose in makeCoach would no longer run from front to back.
    float noseRake;
    int doors;
};
constexpr CoachLook kSuburban{9.5f, Color::hex(0xb7bcc2), Color::hex(0xc0262d), 0.5f, 3};
constexpr CoachLook kMetro{8.5f, Color::hex(0xeceff1), Color::hex(0x1668b8), 1.5f, 4};

// Must be the last step of a builder, since it finishes the workshop. The bogies sit 2.6 in from
// each end: with a halfLength of 9.5 their centres are at 6.9 and the axles at 5.85 and 7.95. The
// wheel centres lie one radius up, so the wheels just touch the rails.
Model finishOnBogies(Workshop& shop, float halfLength) {
    constexpr float kWheel = 0.45f;
    constexpr float kHalfGauge = 0.85f;
    for (const float end : {-1.0f, 1.0f}) {
        const float z = end * (halfLength - 2.6f);
        shop.blocks({kHalfGauge + 0.12f, 0.55f, z}, {0.14f, 0.24f, 2.9f}, kPlastic);
        // Reaches 0.45 beyond the end of the vehicle, and so out of the box passed to finish.
        shop.block({0, 0.9f, end * halfLength}, {0.35f, 0.25f, 0.9f}, kPlastic);
        shop.body.color = Color::hex(0x4a423c);
        for (const float axle : {z - 1.05f, z + 1.05f})
            shop.body.cylinder({-kHalfGauge, kWheel, axle}, {kHalfGauge, kWheel, axle}, kWheel, kWheel, 10);
    }
    // The equipment under the floor ends 0.7 short of the bogie frames: at halfLength 9.5 it is
    // 9.5 long and stops at 4.75, where the frames begin at 5.45. The minimum of 1 keeps the
    // length positive on a very short vehicle.
    shop.block({0, 0.7f, 0}, {2.2f, 0.6f, std::max(2 * halfLength - 9.5f, 1.0f)}, kPlastic);
    shop.block({0, kDeck - 0.08f, 0}, {2 * kHalf - 0.15f, 0.2f, 2 * halfLength - 0.1f}, kPlastic);
    return shop.finish({{-kHalf, 0.3f, -halfLength}, {kHalf, 3.7f, halfLength}});
}

// Splits the side from rear to front into equal bays with a door in the middle of each. The panels
// are stacked outwards, stripe, then door, then door glass, so that the nearer one covers the one
// beneath and no two overlap in the same plane.
void addDoorsAndWindows(Workshop& shop, const CoachLook& look, float front) {
    const float rear = -look.halfLength + 0.3f;
    const float bay = (front - rear) / float(look.doors);
    shop.panels(kHalf + 0.004f, {{rear, 1.55f}, {front, 1.9f}}, look.stripe);
    for (int i = 0; i < look.doors; ++i) {
        const float door = rear + bay * (float(i) + 0.5f);
        shop.panels(kHalf + 0.01f, {{door - 0.7f, kDeck + 0.05f}, {door + 0.7f, 3.05f}}, look.stripe * 0.85f);
        for (const float side : {-1.0f, 1.0f}) {
            const float pane = door + side * 0.35f;
            const float window = door + side * (bay / 4 + 0.38f);
            // The window runs from 0.93 beside the door's centre to 0.17 short of the end of the
            // bay. A bay of 6.17 gives a half width of 0.99; at 2.2 or less nothing would be left,
            // which limits the number of doors.
            const float halfWindow = bay / 4 - 0.55f;
            shop.panels(kHalf + 0.018f, {{pane - 0.23f, 2.05f}, {pane + 0.23f, 2.9f}}, kGlass);
            shop.panels(kHalf + 0.01f, {{window - halfWindow, 2.05f}, {window + halfWindow, 2.9f}}, kGlass * 1.3f);
        }
    }
}

Model makeCoach(const CoachLook& look, bool cab) {
    const float end = look.halfLength;
    // The numbers of a rib are z, bottom, belt, top, half width and half width at the roof.
    const auto fullRib = [](float z) { return Rib{z, kDeck - 0.15f, 3.2f, 3.75f, kHalf, 0.95f}; };
    // With a cab the plain body stops early to make room for the nose: 9.5 - 0.5 - 1.2 = 7.8 for
    // the suburban train.
    const float front = cab ? end - look.noseRake - 1.2f : end;
    Workshop shop;
    shop.shell(std::array{fullRib(front), fullRib(-end)}, look.body);
    if (cab) {
        // The last rib repeats the belt, top and widths of fullRib at the same z, so the nose
        // meets the body without a step. Change them together.
        const Rib nose[] = {{end, 0.5f, 1.85f, 1.95f, 1.15f, 1.05f},
                            {end - 0.15f, 0.45f, 2.05f, 2.15f, 1.32f, 1.22f, SidesAndTop},
                            {end - look.noseRake, 0.5f, 2.1f, 3.3f, kHalf, 1.2f},
                            {front, 0.9f, 3.2f, 3.75f, kHalf, 0.95f}};
        shop.shell(nose, look.stripe);
        shop.headlamps({0.7f, 1.45f, end}, {0.36f, 0.2f});
    }
    addDoorsAndWindows(shop, look, front - 0.2f);
    // The gangway is at the rear only and sticks out 0.425 there.
    shop.block({0, 2.2f, -end}, {1.3f, 2.2f, 0.85f}, kRubber);
    for (const float z : {-end / 2, end / 3}) shop.block({0, 3.8f, z}, {1.5f, 0.28f, 2.6f}, kSteel * 0.7f);
    return finishOnBogies(shop, end);
}

Model makeDiesel() {
    constexpr float kEnd = 8.5f;
    constexpr Color kPaint = Color::hex(0xd9541e);
    constexpr Color kYellow = Color::hex(0xf2c230);
    constexpr Rib kCab[] = {{8.0f, kDeck, 2.35f, 2.55f, 0.85f, 0.7f},
                            {6.6f, kDeck, 2.65f, 2.85f, 1.35f, 1.2f, Top},
                            {6.3f, kDeck, 2.8f, 3.8f, 1.42f, 1.15f, Sides},
                            {5.0f, kDeck, 2.8f, 3.9f, 1.42f, 1.15f},
                            {4.2f, kDeck, 2.8f, 3.9f, 1.42f, 1.15f}};
    // Begins at z 4.2, where the cab ends. Its half width of 1.0 is why the panels below lie at
    // 1.01.
    constexpr Rib kHood[] = {{4.2f, kDeck, 3.4f, 3.7f, 1.0f, 0.8f}, {-7.8f, kDeck, 3.4f, 3.7f, 1.0f, 0.8f}};
    Workshop shop;
    shop.shell(kCab, kPaint);
    shop.shell(kHood, kPaint);
    shop.headlamps({0.3f, 2.1f, 8.0f}, {0.24f, 0.24f});
    shop.block({0, 0.65f, kEnd - 0.1f}, {2.7f, 0.8f, 0.2f}, kYellow);
    shop.panels(1.01f, {{-7.7f, 1.7f}, {4.1f, 2.05f}}, kYellow);
    shop.blocks({1.36f, 2.05f, -2}, {0.05f, 0.05f, 12}, kYellow);
    for (float z = -7.5f; z < 4; z += 1.9f) {
        // The posts stand on the edge of the floor slab and end inside the handrail: they span
        // 1.095 to 2.045, and the rail is centred on 2.05.
        shop.blocks({1.36f, 1.57f, z}, {0.05f, 0.95f, 0.05f}, kYellow);
        shop.panels(1.01f, {{z, 2.5f}, {z + 1.4f, 3.2f}}, kPaint * 0.4f);
    }
    for (const float z : {-6.5f, -4.8f, 1.0f}) shop.block({0, 3.78f, z}, {1.1f, 0.22f, 1.1f}, kPlastic);
    return finishOnBogies(shop, kEnd);
}

Model makeWagon(RailStyle style) {
    constexpr float kEnd = 6.6f;
    Workshop shop;
    if (style == RailStyle::Tanker) {
        shop.body.color = Color::hex(0x33363b);
        shop.body.cylinder({0, 2.4f, -5.6f}, {0, 2.4f, 5.6f}, 1.3f, 1.3f, 14, false);
        // Closes the open ends of the tank with domes 0.6 deep, which brings it to 6.2, inside the
        // 6.6 of the frame.
        for (const float z : {-5.6f, 5.6f}) shop.body.ellipsoid({0, 2.4f, z}, {1.3f, 1.3f, 0.6f});
        shop.body.cylinder({0, 3.5f, 0}, {0, 4.0f, 0}, 0.45f, 0.45f);
        return finishOnBogies(shop, kEnd);
    }
    const bool hopper = style == RailStyle::Hopper;
    const Color paint = Color::hex(hopper ? 0x7a4630 : 0x23679c);
    const float top = hopper ? 3.1f : 3.7f;
    shop.block({0, (top + kDeck) / 2, 0}, {2.5f, top - kDeck, 12.2f}, paint);
    // The ribs are 0.12 wider than the box, so they stand out 0.06 on each side.
    for (float z = -6; z <= 6; z += hopper ? 1.2f : 0.6f)
        shop.block({0, (top + kDeck) / 2, z}, {2.62f, top - kDeck - 0.05f, 0.14f}, paint * 0.8f);
    if (hopper) {
        shop.body.color = Color::hex(0x3b302c);
        // The heaps are centred on the rim, so only their upper halves show, 0.55 high at most.
        for (const float z : {-3.0f, 3.0f}) shop.body.ellipsoid({0, top, z}, {1.15f, 0.55f, 2.9f}, 8, 4);
    }
    return finishOnBogies(shop, kEnd);
}

Model makeModel(RailStyle style) {
    switch (style) {
    case RailStyle::SuburbanCab: return makeCoach(kSuburban, true);
    case RailStyle::SuburbanCar: return makeCoach(kSuburban, false);
    case RailStyle::MetroCab: return makeCoach(kMetro, true);
    case RailStyle::MetroCar: return makeCoach(kMetro, false);
    case RailStyle::Diesel: return makeDiesel();
    // Hopper, Tanker and Container end here, and makeWagon draws whatever is neither Tanker nor
    // Hopper as a container. A new style without a case of its own would look like one too.
    default: return makeWagon(style);
    }
}

} // namespace

std::shared_ptr<const Model> railModel(RailStyle style) {
    // The number of the style is the cache key, and the word before it keeps it apart from the
    // keys of road models.
    return Resources::cached<Model>("rail " + std::to_string(int(style)),
                                    [&] { return std::make_shared<Model>(makeModel(style)); });
}

} // namespace bodywork

} // namespace vantor
