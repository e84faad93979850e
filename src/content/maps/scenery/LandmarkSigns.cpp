/*
 * Puts up what stands beside or hangs over a road. The road's section, found through the
 * landmark's way, decides where masts stand and how far beams and bridge reach, with x = 0 at the
 * road's outer edge and +x pointing across it. Fixed parts are drawn straight into the scenery;
 * the message text, the clock and the broken bus change at run time and are handed over as
 * fixtures.
 */
#include "content/maps/network/Sites.h"
#include "content/maps/scenery/Fixtures.h"
#include "content/maps/scenery/Landmarks.h"

namespace vantor {
namespace {

using Atlas::Prop;

constexpr Color kSteel = Color::hex(0x9aa2a8);
// Height from which things above the lanes are set. The bridge deck's underside lies exactly here,
// the message sign's at 5.95 and the gantry sign's at 5.85, so lowering it lowers all three.
constexpr float kHeadroom = 5.9f;

/// A mast with a beam out over the lanes. Gives the middle of what hangs from it, without its height.
Vec3 addCantilever(Site& site, const Landmark& landmark) {
    const RoadClass& section = site.scenery.network.section(landmark.way);
    const float mast = section.pavement > 0 ? 0.4f : -1.6f;
    // Distance from the outer edge to the middle of the lanes. With an outer edge at 10, lanes
    // ending at 7 and two lanes of 3.5, it is 10 - 7 + 3.5 = 6.5.
    const float overLanes = section.outerEdge() - section.lanesEdge() + section.lanes * section.laneWidth / 2;
    site.post({mast, 0, -0.3f}, kHeadroom + 2, 0.24f, kSteel);
    for (const float y : {0.6f, 1.6f}) {
        site.plain(kSteel).cylinder({mast, kHeadroom + y, -0.3f}, {overLanes + 2.5f, kHeadroom + y, -0.3f}, 0.1f, 0.1f,
                                    4);
    }
    // The height is that of the lower edge, so callers add about half the height of their panel.
    // At z = 0 it hangs 0.3 in front of the mast.
    return {overLanes, kHeadroom, 0};
}

} // namespace

// A pavement counts as being in town: there the sign is higher and on the road's side of the edge,
// elsewhere lower and 3 outside it. The posts start 1 below the ground and end 0.5 above the
// sign's centre, 0.2 short of its upper edge.
void Landmarks::sign(Site& site, const Landmark& landmark) {
    const bool inTown = site.scenery.network.section(landmark.way).pavement > 0;
    const Vec3 centre(inTown ? 1.9f : -3, inTown ? 3.8f : 2.7f, 0);
    for (const float side : {-1.2f, 1.2f}) site.post({centre.x + side, -1, -0.1f}, centre.y + 1.5f, 0.07f, kSteel);
    site.sign(landmark.description.text, centre, {3.7f, 1.4f});
}

void Landmarks::gantry(Site& site, const Landmark& landmark) {
    site.solidSign(landmark.description.text, addCantilever(site, landmark) + kUp * 1.1f, {6.1f, 2.3f});
}

void Landmarks::messageSign(Site& site, const Landmark& landmark) {
    const Vec3 centre = addCantilever(site, landmark) + kUp;
    const Vec3 size(6.1f, 1.9f, 0.4f);
    site.plain(Color::grey(0.1f)).box(centre, size);
    site.solid().box(centre, size);
    // The box's front is at z = 0.2, so the characters at 0.26 stay clear of it. The lambda keeps
    // its own copy of the text, because it runs later, when the objects are made, and must not
    // refer to the landmark.
    site.scenery.addFixture(
        "MessageSign", site.spot.moved(centre.x, centre.y, 0.26f),
        [text = landmark.description.text](Object& object) { Fixtures::messageSign(object, text); });
}

void Landmarks::billboard(Site& site, const Landmark&) {
    // Turns the board about 63 degrees from the spot's forward direction towards its left, so that
    // it faces along the road more than across it.
    Site angled(site.scenery, {site.spot.position, normalized(site.spot.forward * 0.5f - site.spot.right())});
    for (const float x : {-3.0f, 3.0f}) angled.post({x, 0, -0.3f}, 7, 0.18f, Color::hex(0x5d5348));
    angled.board(Layer::Props, Atlas::advertArea(site.rng.range(0, Atlas::kAdverts)), {0, 5.6f, 0}, {9.6f, 4.8f});
}

void Landmarks::speedCamera(Site& site, const Landmark& landmark) {
    // The place comes from `Sites::speedDisplayOf`, not from the site's own spot. Its origin is
    // the middle of the display, which is why the body reaches from -3.3 to 2.1.
    Site totem(site.scenery, Sites::speedDisplayOf(site.scenery.network, landmark));
    totem.plain(Color::hex(0xf2bf30)).box({0, -0.6f, -0.22f}, {1.4f, 5.4f, 0.36f});
    totem.obstacle({0, -0.6f, -0.22f}, {1.4f, 5.4f, 0.36f});
    totem.plain(Color::grey(0.05f)).box({0, 0, -0.1f}, {1.26f, 0.76f, 0.16f});
    totem.plain(Color::grey(0.25f)).box({0, 2.3f, 0}, {0.4f, 0.35f, 0.7f});
    const std::string& limit = landmark.description.text;
    // Only "50" and "60" are told apart. Any other text, an empty one too, gets the board for 90.
    totem.board(Layer::Props,
                Atlas::areaOf(limit == "50"   ? Prop::Limit50
                              : limit == "60" ? Prop::Limit60
                                              : Prop::Limit90),
                {0, 1.25f, -0.02f}, {1.2f, 1.2f});
    totem.board(Layer::Props, Atlas::areaOf(Prop::Stripes), {0, -1.6f, -0.02f}, {1.3f, 1.6f});
}

// The post ends at 4, inside the clock's housing, whose lower edge is at about 3.83. Its z of
// -0.12 is the housing's centre.
void Landmarks::clock(Site& site, const Landmark&) {
    site.post({2.4f, 0, -0.12f}, 4, 0.14f, Color::grey(0.2f));
    site.scenery.addFixture("Clock", site.spot.moved(2.4f, 4.2f, 0), Fixtures::clock);
}

void Landmarks::footbridge(Site& site, const Landmark& landmark) {
    constexpr float kStairsLength = 13;
    const Color paint = Color::hex(0x2f8f9a);
    // Both ends stand 2 outside the road's edges. With an outer edge at 10 the span is 24, its
    // middle is at x = 10 and the piers are at -2 and 22.
    const float span = 2 * site.scenery.network.section(landmark.way).outerEdge() + 4;
    const float middle = span / 2 - 2;
    const Vec3 deck(middle, kHeadroom + 0.2f, 0);
    const Vec3 deckSize(span + 2, 0.4f, 2.6f);
    site.made(Prop::Concrete).box(deck, deckSize);
    site.solid().box(deck, deckSize);
    site.shadow({middle, -0.1f, 0}, {span * 1.3f, 6}, 0.4f);
    const int panels = roundToInt(span / 2.5f);
    for (const float z : {-1.25f, 1.25f}) {
        site.plain(paint).box({middle, kHeadroom + 2.6f, z}, {span, 0.18f, 0.18f});
        // Even joints lie low and odd ones high, which makes the zigzag of the railing. A span of
        // 24 gives 10 panels of 2.4 each; rounding the count and dividing the span by it makes the
        // last joint meet the end exactly.
        const auto joint = [&](int i) { return Vec3(span * i / panels - 2, kHeadroom + (i % 2 ? 2.6f : 0.4f), z); };
        for (int i = 0; i < panels; ++i) site.plain(paint).cylinder(joint(i), joint(i + 1), 0.08f, 0.08f, 4, false);
    }
    for (const float x : {-2.0f, span - 2}) {
        site.made(Prop::Concrete).box({x, kHeadroom / 2 - 0.5f, 0}, {1, kHeadroom + 1, 1.6f});
        site.obstacle({x, kHeadroom / 2 - 0.5f, 0}, {1, kHeadroom + 1, 1.6f});
        // Tilted by 25 degrees, a flight of 14.4 covers about 13 of ground, which is
        // `kStairsLength`, and climbs about 6.1, up to the deck. Length, angle and headroom depend
        // on each other.
        const Vec3 stairs(x, kHeadroom / 2 + 0.3f, -1.2f - kStairsLength / 2);
        site.made(Prop::Concrete, paint * 1.3f).box(stairs, {2, 1.1f, 14.4f}, fromEuler({-25, 0, 0}));
        site.solid().box(stairs, {2, 1.1f, 14.4f}, fromEuler({-25, 0, 0}));
        site.scenery.reserve(site.spot.moved(x, 0, 3), {5, kStairsLength + 6});
    }
}

void Landmarks::brokenBus(Site& site, const Landmark&) {
    site.scenery.addFixture("Breakdown", site.spot.moved(-2.4f, -0.1f, 8).turnedBack(), Fixtures::brokenBus);
}

} // namespace vantor
