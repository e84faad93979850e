// Cuts the hull into paint, window surrounds, glass and door leaves, and lines what is left.
#include <fmt/format.h>

#include <algorithm>

#include "content/buses/model/BusModelSteps.h"

namespace vantor::coachwork {

namespace {

constexpr float kFrame = 0.04f; ///< The black edge round a pane or a door.
constexpr float kSignHeight = 0.36f;

/// A stretch of one side, from `rear` to `front` in z.
struct Span {
    // Forward is +z, so a span with front below rear is empty.
    float rear, front;
};

// Two shapes carry the work. paint_ starts as the whole skin, and cutOut() removes an outline from
// a shape and returns the piece. Frames and bands go from paint_ to surrounds_, and the panes are
// then cut from surrounds_. Whatever remains in each becomes the painted body and the black
// surrounds.
class Bodywork {
public:
    Bodywork(BusModel& model, const Hull& hull)
        : bus_(model.description), hull_(hull), out_(model.sections[size_t(hull.section)]), full_(model.full()),
          steps_(full_ ? 3 : 0), paint_(hull.skin()) {}

    void build() {
        for (bool left : {false, true}) {
            cutArches(left);
            cutDoors(left);
            cutSideWindows(left);
        }
        if (hull_.hasNose()) cutWindscreen();
        if (hull_.hasTail()) cutRearWindow();
        if (full_ && bus_.sectionCount() > 1) cutGangway();
        // The lining is copied from what is left of paint_ and surrounds_, so it has to follow
        // every cut, or it would close the windows and doorways from inside.
        if (full_) out_.furniture() += lining();
        out_.part("body SK1", Finish::Paint, Placement::Both) += paint_;
        // Black goes on the remaining surrounds alone. The opaque panes that glaze() has already
        // put in this part at the exterior detail keep their tint.
        out_.part("window surrounds", Finish::Gloss, Placement::Both) += surrounds_.painted(tint::black);
    }

private:
    static View viewOf(bool left) { return left ? View::Left : View::Right; }

    /// Darker and clearer towards the bottom, as if the sky were mirrored in its top.
    Shape tinted(const Shape& pane, float alpha) const {
        return pane.changed([&](Shape::Corner& corner) {
            // Runs from 0 at the windscreen's foot to 1 at the top of the glazing: with an alpha
            // of 0.4, a corner halfway up gets 0.45.
            const float up = inverseLerp(bus_.glazing.windscreenBottom, bus_.glazing.top, corner.position.y);
            corner.colour = glm::mix(colourOf(0x10181f, alpha), colourOf(0x3c5568, alpha + 0.1f), up);
            corner.uv = uvIn(trimAtlas::plain, {});
        });
    }

    static Shape wet(const Shape& pane) {
        // Sets the film just inside the glass and makes it visible from both faces. Adding x and z
        // lets one mapping serve all panes: along a side x hardly changes and z runs, while across
        // the windscreen it is mainly x that runs.
        return pane.lifted(-0.012f).twoSided().changed([](Shape::Corner& corner) {
            corner.uv = {corner.position.x + corner.position.z, corner.position.y};
            corner.colour = Vec4(1);
        });
    }

    Shape cutPane(View view, const Outline& outline) {
        // The pane comes out of surrounds_, so its frame or band must have been moved there from
        // paint_ beforehand; over bare paint the cut would yield nothing.
        const Shape pane = surrounds_.cutOut(view, outline);
        // The rim closes the gap between the outer skin and the lining, which lies one wall
        // thickness further in.
        if (full_) out_.insideTrim() += pane.rim(view, outline, kWallThickness).painted(tint::rubber);
        return pane;
    }

    /// Glass shows only from outside: from the seats it would just dim the view and cost a pass over the screen.
    void glaze(const Shape& pane, float alpha) {
        if (full_) {
            out_.part("glass", Finish::Glass, Placement::Outside) += tinted(pane, alpha);
        } else {
            // At the exterior detail the pane is opaque and joins the surrounds' part, and the
            // alpha passed in is ignored.
            out_.part("window surrounds", Finish::Gloss, Placement::Both) += tinted(pane, 1);
        }
    }

    Outline archOutline(float z, float radius) const {
        const int steps = full_ ? 12 : 5;
        // Starts with two points on the road, then goes over the wheel from front to rear about a
        // centre at hub height. Twelve steps are 15 degrees each, five are 36.
        Outline arch{{z - radius, 0}, {z + radius, 0}};
        for (int i = 0; i <= steps; ++i) {
            const float angle = kDegToRad * (180.0f * float(i) / float(steps));
            arch.push_back(Vec2(z, bus_.wheelRadius) + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        return arch;
    }

    void cutArches(bool left) {
        for (const BusDescription::Axle& axle : bus_.axles) {
            // An axle of the other section is cut when that section's hull is built.
            if (!hull_.holds(axle.at)) continue;
            const Outline opening = archOutline(bus_.z(axle.at), bus_.archRadius());
            if (!full_) {
                paint_.cutOut(viewOf(left), opening);
                continue;
            }
            const Outline outer = archOutline(bus_.z(axle.at), bus_.archRadius() + kFrame);
            // A ring kFrame wide, raised 0.018 from the skin. The first rim closes its outer edge.
            // The next line cuts the wheel opening out of the ring and keeps just that piece's
            // rim, 0.08 deep, as the inner edge of the arch.
            Shape lip = paint_.cutOut(viewOf(left), outer).lifted(0.018f);
            lip += lip.rim(viewOf(left), outer, 0.018f).flipped();
            lip += lip.cutOut(viewOf(left), opening).rim(viewOf(left), opening, 0.08f);
            out_.insideTrim() += lip.painted(tint::rubber);
        }
    }

    void cutDoors(bool left) {
        int number = 0;
        for (const BusDescription::Door& door : bus_.doors) {
            if (door.left != left) continue;
            // Counts before testing the hull, so the numbers run along the whole side of the bus.
            // With two right-hand doors in front of the joint and one behind it, the rear section
            // cuts number 3.
            ++number;
            if (hull_.holds(door.at)) cutDoor(door, number);
        }
    }

    void cutDoor(const BusDescription::Door& door, int number) {
        const View view = viewOf(door.left);
        const Span span{bus_.z(door.at) - door.width / 2, bus_.z(door.at) + door.width / 2};
        const float bottom = bus_.body.skirt + 0.02f;
        // The height is measured from the floor at the door but stops at the top of the glazing: a
        // floor at 0.4 allows a doorway up to 2.6 on a bus that is no coach.
        const float top = std::min(bus_.glazing.top, bus_.floorAt(bus_.z(door.at)) + (bus_.coach ? 1.9f : 2.2f));
        // Starts at the road, below the skirt, so that no strip of paint is left under the door.
        // The leaves begin at `bottom`, a little above the skirt.
        surrounds_ += paint_.cutOut(view, rectangle(span.rear - kFrame / 2, 0, span.front + kFrame / 2, top + kFrame));
        if (!full_) {
            // From outside a door is just a fixed pane in a black field, with no leaves and no
            // entry in doorways.
            glaze(cutPane(view, rectangle(span.rear + 0.08f, bottom + 0.5f, span.front - 0.08f, top - 0.1f)), 1);
            return;
        }
        Shape leaves = cutPane(view, rectangle(span.rear, bottom, span.front, top));
        // This reference points into a vector, so no other doorway may be added while it is in
        // use.
        BusDoorway& doorway = out_.doorways.emplace_back(BusDoorway{.door = door, .number = number, .paths = {}});
        const std::string code = fmt::format("door {}{}", number, door.left ? 'L' : 'R');
        const float side = door.left ? -1.0f : 1.0f;
        // Hinges stand on the inner face of the wall, at road height.
        const auto hingeAt = [&](float z) { return Vec3(side * (bus_.halfWidth() - kWallThickness), 0, z); };
        if (bus_.coach) {
            addLeaf(code + "1", leaves, view, span, hingeAt(span.front), {bus_.glazing.windscreenBottom - 0.1f, top});
            // A single leaf hinged at its front edge. Side is 1 on the right and -1 on the left,
            // so a right-hand door gets -88 degrees and a left-hand one 88.
            doorway.leafDegrees[0] = -side * 88;
            return;
        }
        const float middle = (span.rear + span.front) / 2;
        // Cutting the front half out leaves `leaves` holding the rear half, which is why it goes
        // in as the second leaf.
        const Shape frontLeaf = leaves.cutOut(view, rectangle(middle, 0, span.front, top));
        addLeaf(code + "1", frontLeaf, view, {middle, span.front}, hingeAt(span.front - kFrame), {0, top});
        addLeaf(code + "2", leaves, view, {span.rear, middle}, hingeAt(span.rear + kFrame), {0, top});
        // The two leaves hang from opposite edges of the doorway, so they turn in opposite
        // directions.
        doorway.leafDegrees[0] = side * 88;
        doorway.leafDegrees[1] = -side * 88;
    }

    /// The leaf is black and glazed between the two heights of `glazed`, and wears the livery below them.
    void addLeaf(const std::string& name, Shape leaf, View view, Span span, Vec3 hinge, Vec2 glazed) {
        constexpr float kThickness = 0.035f;
        constexpr float kStile = 0.07f;
        const auto part = [&](const char* suffix, Finish finish) -> Shape& {
            return out_.part(name + suffix, finish, Placement::Loose, {hinge, Vec3(0)});
        };
        const Outline whole = rectangle(span.rear, bus_.body.skirt + 0.02f, span.front, glazed.y);
        Shape fittings = leaf.rim(view, whole, kThickness).flipped();
        // Takes the glazed band out of the leaf, and what stays in `leaf` is the painted part.
        // When glazed.x is 0 the band covers the whole leaf and nothing is left to paint.
        Shape frame = leaf.cutOut(view, rectangle(span.rear, glazed.x, span.front, glazed.y));
        // Keeps the glass clear of the leaf's foot. With the skirt at 0.3 and glazed.x at 0, the
        // lower pane runs from 0.53 to 1.25 and the upper one starts at 1.32.
        const float lowest = std::max(glazed.x, bus_.body.skirt + 0.16f) + kStile;
        const float waist = bus_.body.skirt + 0.95f;
        const std::vector<Vec2> panes = bus_.coach
                                            ? std::vector<Vec2>{{lowest, glazed.y - kStile}}
                                            : std::vector<Vec2>{{lowest, waist}, {waist + kStile, glazed.y - kStile}};
        for (Vec2 heights : panes) {
            const Outline outline =
                rounded(rectangle(span.rear + kStile, heights.x, span.front - kStile, heights.y), 0.07f, 2);
            // Each pane is cut out of the frame, which leaves the stiles standing round it.
            const Shape pane = frame.cutOut(view, outline);
            fittings += pane.rim(view, outline, kThickness);
            // Corners are moved to be relative to the hinge, because the part's spot puts the
            // hinge's position back.
            part(" glass", Finish::Glass) += tinted(pane, 0.45f).moved(-hinge);
        }
        // The back of the leaf is a copy of its front, set in by the thickness and turned round.
        // It is made after the loop so that the panes are already missing from it.
        const Shape inside = (frame + leaf).lifted(-kThickness).flipped().painted(tint::plastic);
        part(" frame", Finish::Trim) += ((frame + fittings).painted(tint::black) + inside).moved(-hinge);
        part(" SK1", Finish::Paint) += leaf.moved(-hinge);
    }

    /// What the doors of that side leave of the span.
    std::vector<Span> betweenDoors(Span span, bool left) const {
        constexpr float kShortestPane = 0.3f;
        constexpr float kDoorPillar = 0.09f;
        std::vector<Span> spans;
        // Works from the front backwards, so bus_.doors has to list the doors of a side in that
        // order; one further forward than its predecessor would be passed over. A span from -5 to
        // 4 with a door 1.2 wide at 1 gives 1.69 to 4 and -5 to 0.31.
        for (const BusDescription::Door& door : bus_.doors) {
            const float reach = door.width / 2 + kDoorPillar;
            const float z = bus_.z(door.at);
            if (door.left != left || z - reach > span.front || z + reach < span.rear) continue;
            spans.push_back({z + reach, span.front});
            span.front = z - reach;
        }
        spans.push_back(span);
        // Also drops the spans that come out with a negative length where a door reaches past
        // either end.
        std::erase_if(spans, [](Span each) { return each.front - each.rear < kShortestPane; });
        return spans;
    }

    void cutSideWindows(bool left) {
        const BusDescription::Glazing& glazing = bus_.glazing;
        const float rear = hull_.sideRearAt(glazing.top) + (bus_.coach ? 0.3f : 0.15f);
        // The front section's saloon windows stop at the cab, which has its own. A rear section
        // has no cab and runs almost to its front edge.
        const float front = hull_.hasNose() ? bus_.z(bus_.saloon.cabLength) : hull_.sideFrontAt(0) - 0.15f;
        if (glazing.bonded) {
            const float slant = hull_.hasTail() && bus_.coach ? 0.25f : 0;
            // The band is cut in one piece before any pane, since cutPane() looks for its glass in
            // surrounds_. On a coach's tail the lower rear corner moves forward, so the end of the
            // band leans.
            const Outline band{{rear - 0.12f + slant, glazing.sill - 0.06f},
                               {front + 0.1f, glazing.sill - 0.06f},
                               {front + 0.1f, glazing.top + 0.06f},
                               {rear - 0.12f, glazing.top + 0.06f}};
            surrounds_ += paint_.cutOut(viewOf(left), band);
        }
        if (hull_.hasNose()) cutCabWindow(left, front);
        // Clears that leaning end: the band's lower corner is then at rear + 0.13, and the panes
        // start from rear + 0.2.
        const float lastPaneEnd = rear + (glazing.bonded && bus_.coach ? 0.2f : 0);
        for (Span span : betweenDoors({lastPaneEnd, front}, left)) {
            // Rounds to the nearest whole number of panes and stretches them to fit: a span of 7
            // with a pane length of 1.5 gets five of 1.4. Even a short span gets one.
            const int count = std::max(1, int(std::lround((span.front - span.rear) / glazing.paneLength)));
            const float length = (span.front - span.rear) / float(count);
            for (int i = 0; i < count; ++i) {
                // With bonded glass just the first and last pane of each span open.
                const bool slides = !glazing.bonded || i == 0 || i == count - 1;
                cutSaloonPane(left, {span.rear + length * float(i), span.rear + length * float(i + 1)}, slides);
            }
        }
    }

    void cutSaloonPane(bool left, Span bay, bool slides) {
        const BusDescription::Glazing& glazing = bus_.glazing;
        // Taken off both ends of the bay, so the gap between neighbouring panes is twice this.
        // Unbonded, that is 0.15, of which the two frames cover 0.08 and paint the rest.
        const float pillar = glazing.bonded ? 0.045f : 0.075f;
        const auto outline = [&](float grown) {
            return rounded(rectangle(bay.rear + pillar - grown, glazing.sill - grown, bay.front - pillar + grown,
                                     glazing.top + grown),
                           0.08f + grown, full_ ? 2 : 0);
        };
        if (!glazing.bonded) surrounds_ += paint_.cutOut(viewOf(left), outline(kFrame));
        Shape pane = cutPane(viewOf(left), outline(0));
        // Taken from the whole pane, before addSash() cuts the sash out of it.
        if (full_) out_.part("rain ZTWN", Finish::Rain, Placement::Loose) += wet(pane);
        if (full_ && slides) {
            // Compares the bay's middle with the middle of the saloon, both doubled. With the cab
            // ending at 4 and the tail at -6, a bay centred ahead of -1 counts as front.
            const bool inFront = bay.rear + bay.front > bus_.z(bus_.saloon.cabLength) + bus_.z(bus_.body.length);
            const float transom = lerp(glazing.sill, glazing.top, 0.62f);
            addSash(inFront ? "AWFR" : "AWBK", pane, left, {bay.rear + pillar, bay.front - pillar},
                    {transom, glazing.top});
        }
        // Comes last, so that the fixed glass is what the sash has left.
        glaze(pane, bus_.coach ? 0.68f : 0.55f);
    }

    /// Takes the front half of the pane, between two heights, as a sash that slides back over the rear half.
    void addSash(const char* code, Shape& pane, bool left, Span span, Vec2 heights) {
        constexpr float kBar = 0.018f;
        const View view = viewOf(left);
        const float middle = (span.rear + span.front) / 2;
        const Outline transom = rectangle(span.rear, heights.x - kBar, span.front, heights.x);
        out_.insideTrim() += pane.decal(view, transom, -0.004f).twoSided().painted(tint::rubber);
        // Cuts the sash out of the caller's pane, so no fixed glass remains behind it when it
        // slides away.
        Shape frame = pane.cutOut(view, rectangle(middle, heights.x, span.front, heights.y));
        const Shape glass =
            frame.cutOut(view, rectangle(middle + kBar, heights.x + kBar, span.front - kBar, heights.y - kBar));
        const Shape sash = (tinted(glass, 0.6f) + frame.twoSided().painted(tint::rubber)).lifted(-0.008f);
        const auto name = [&](const char* state) {
            return fmt::format("{} window {}{}", left ? "left" : "right", code, state);
        };
        out_.part(name("XOFF"), Finish::Glass, Placement::Loose) += sash;
        // The closed and the open sash are separate parts, one in place and one moved back by nine
        // tenths of its length. In a span from 0 to 1 the open one moves by -0.45. Both lie
        // slightly inside the fixed pane, so the open one passes behind it.
        out_.part(name("XON"), Finish::Glass, Placement::Loose) += sash.moved({0, 0, (span.rear - middle) * 0.9f});
    }

    void cutCabWindow(bool left, float cabEnd) {
        const BusDescription::Glazing& glazing = bus_.glazing;
        const View view = viewOf(left);
        const auto outline = [&](Span span, float grown) {
            // Lets the front edge follow the slope of the body at each height, unless a door ends
            // the span sooner.
            const auto frontAt = [&](float y) { return std::min(span.front, hull_.sideFrontAt(y) + 0.03f) + grown; };
            return Outline{{span.rear - grown, glazing.cabSill - grown},
                           {frontAt(glazing.cabSill), glazing.cabSill - grown},
                           {frontAt(glazing.top), glazing.top + grown},
                           {span.rear - grown, glazing.top + grown}};
        };
        if (glazing.bonded) {
            // The black band sweeps down from the saloon's sill to the driver's and runs on round the pillar.
            const float drop = glazing.sill - glazing.cabSill;
            // The band slopes over a length of 1.7 times the drop: for sills at 1.5 and 1.2 it
            // starts to fall 0.51 behind the cab's end.
            const float nose = hull_.sideFrontAt(0) + bus_.body.frontCorner * 0.3f;
            const Outline sweep{{cabEnd - 1.7f * drop, glazing.sill - 0.06f},
                                {cabEnd, glazing.cabSill - 0.06f},
                                {nose, glazing.cabSill - 0.06f},
                                {nose, glazing.top + 0.06f},
                                {cabEnd - 1.7f * drop, glazing.top + 0.06f}};
            surrounds_ += paint_.cutOut(view, sweep);
        }
        for (Span span : betweenDoors({cabEnd + 0.06f, hull_.sideFrontAt(glazing.cabSill) + 0.03f}, left)) {
            // Where the front slopes back so far that under 0.1 would be left at the top, no
            // window is cut.
            if (hull_.sideFrontAt(glazing.top) < span.rear + 0.1f) continue;
            if (!glazing.bonded) surrounds_ += paint_.cutOut(view, rounded(outline(span, kFrame), 0.12f, steps_));
            Shape pane = cutPane(view, rounded(outline(span, 0), 0.09f, steps_));
            if (full_) out_.part("rain ZTWN", Finish::Rain, Placement::Loose) += wet(pane);
            if (full_ && left) {
                // The sash is fitted to the rear half of the driver's window, and addSash() takes
                // the front half of that.
                const float sashFront = span.rear + (span.front - span.rear) * 0.5f;
                addSash("AWD", pane, left, {span.rear, sashFront}, {glazing.cabSill, bus_.cab.eyeHeight + 0.3f});
            }
            glaze(pane, 0.4f);
        }
    }

    /// Wider at the bottom, as the body is, and dipping a little in the middle.
    Outline frontOpening(float bottom, float top, float margin, float radius) const {
        const float low = hull_.halfWidthAt(bottom) - margin;
        const float high = hull_.halfWidthAt(top) - margin;
        // Raises the lower corners by half the bow, while the middle of the edge stays at
        // `bottom`.
        const float dip = bus_.body.bow * 0.5f;
        Outline outline = rounded({{-low, bottom + dip},
                                   {-low * 0.45f, bottom},
                                   {low * 0.45f, bottom},
                                   {low, bottom + dip},
                                   {high, top},
                                   {-high, top}},
                                  radius, steps_);
        return outline;
    }

    void cutWindscreen() {
        const BusDescription::Glazing& glazing = bus_.glazing;
        const float margin = 0.02f + bus_.body.frontCorner * 0.07f;
        // The black field reaches up by kSignHeight to leave room for the sign above the glass.
        // Its smaller margin makes it wider than the pane cut from it next.
        surrounds_ +=
            paint_.cutOut(View::Front, frontOpening(glazing.windscreenBottom - 0.14f,
                                                    glazing.windscreenTop + kSignHeight, margin * 0.2f, 0.2f));
        Shape screen =
            cutPane(View::Front, frontOpening(glazing.windscreenBottom, glazing.windscreenTop, margin, 0.14f));
        // Glazed while `screen` is still whole, because the rain below cuts a piece out of it.
        glaze(screen, 0.34f);
        if (!full_) return;
        if (glazing.splitWindscreen) {
            out_.insideTrim() +=
                screen.decal(View::Front, rectangle(-0.014f, 0, 0.014f, 9), 0.004f).twoSided().painted(tint::rubber);
        }
        const float reach = bus_.halfWidth() - 0.16f;
        const Outline wiped = rounded(
            rectangle(-reach, glazing.windscreenBottom + 0.12f, reach, glazing.windscreenBottom + 1.12f), 0.45f);
        // The wiped area is cut out first, so the next line gets just the glass that the wipers
        // miss and the two films do not overlap.
        out_.part("rain ZTWC", Finish::Rain, Placement::Loose) += wet(screen.cutOut(View::Front, wiped));
        out_.part("rain ZTWN", Finish::Rain, Placement::Loose) += wet(screen);
    }

    void cutRearWindow() {
        const float half = bus_.halfWidth() - bus_.body.rearCorner - 0.04f;
        // The window is at most 0.75 high and starts at least 0.25 above the sill: with the sill
        // at 1.4 and the top at 2.6 it starts at 1.85.
        const float bottom = std::max(bus_.glazing.sill + 0.25f, bus_.glazing.top - 0.75f);
        const auto outline = [&](float grown) {
            return rounded(rectangle(-half - grown, bottom - grown, half + grown, bus_.glazing.top + grown), 0.16f,
                           steps_);
        };
        surrounds_ += paint_.cutOut(View::Rear, outline(0.06f));
        // Without a rear window the black field stays, unglazed.
        if (bus_.glazing.rearWindow) glaze(cutPane(View::Rear, outline(0)), 0.6f);
    }

    void cutGangway() {
        // The section with the nose opens at its rear and the other at its front, so the two holes
        // face each other across the joint. The pieces cut out are dropped.
        const View view = hull_.hasNose() ? View::Rear : View::Front;
        const float half = bus_.halfWidth() - 0.28f;
        paint_.cutOut(view, rectangle(-half, bus_.floorAt(bus_.z(bus_.body.jointAt)), half, bus_.body.height - 0.4f));
    }

    Shape lining() const {
        Shape inside = (paint_ + surrounds_).lifted(-kWallThickness).flipped();
        const float pillars = hull_.sideFrontAt(bus_.glazing.top) - 0.25f;
        for (Shape::Face& face : inside.faces) {
            const Vec3 centre = Shape::centreOf(face);
            // Decided by the centre of the face, so that a face is not half plastic and half wall.
            const bool roundWindscreen = hull_.hasNose() && centre.z > pillars;
            for (Shape::Corner& corner : face) {
                // Fades from the wall's colour, half a unit below the sill, to the ceiling's at
                // the top of the glazing.
                const float up = inverseLerp(bus_.glazing.sill - 0.5f, bus_.glazing.top, corner.position.y);
                const Vec4 wall = glm::mix(colourOf(tint::wall), colourOf(tint::ceiling), up);
                corner.colour = roundWindscreen ? colourOf(tint::plastic) : wall;
                corner.uv = uvIn(trimAtlas::plain, {});
            }
        }
        return inside.shadedBelow(bus_.saloon.cabFloor, bus_.glazing.sill, 0.6f).litFromWindows();
    }

    const BusDescription& bus_;
    const Hull& hull_;
    BusSection& out_;
    // Has to be declared before steps_, whose starting value reads it.
    const bool full_;
    const int steps_; ///< Of a rounded corner.
    Shape paint_;
    // Holds the black frames and bands, and also the glass until cutPane() takes it out.
    Shape surrounds_;
};

} // namespace

void addBodywork(BusModel& model, const Hull& hull) { Bodywork(model, hull).build(); }

} // namespace vantor::coachwork
