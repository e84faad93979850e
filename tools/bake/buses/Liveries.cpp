// Paints each livery of data/buses/liveries.json onto the buses that wear it.
#include <fmt/format.h>

#include "bake/buses/Artwork.h"
#include "bake/buses/LiveryPatterns.h"
#include "bake/common/Bake.h"
#include "content/buses/BusDescription.h"
#include "platform/files/Json.h"
#include "platform/math/Random.h"

namespace vantor::bake {

namespace {

constexpr Color kSeam = Color::hex(0x000000, 0.42f);
constexpr float kSeamWidth = 0.014f;

// Paints one section of a bus in one design on its own atlas-sized sheet. The design is an array:
// pattern name, base colour, three pattern colours, company. Side coordinates belong to the whole
// bus, in metres from its tail, and each section shows its own window of them, so a pattern runs
// on unbroken from one section to the next. It keeps a reference to the bus, which must outlive
// it.
class LiverySheet {
public:
    LiverySheet(const BusDescription& bus, int section, const Json& design)
        : bus_(bus), section_(section), pattern_(design[0].text()),
          base_(design[1].color()), colours_{design[2].color(base_), design[3].color(base_), design[4].color(base_)},
          company_(design[5].text("")), rear_(bus.rearOf(section) + bus.body.length / 2),
          front_(bus.frontOf(section) + bus.body.length / 2), p_(kBusAtlasSize, kBusAtlasSize, base_) {}

    void save(const std::string& resource) {
        paintSide(liveryAtlas::right, false);
        paintSide(liveryAtlas::left, true);
        paintEnd(liveryAtlas::front, true);
        paintEnd(liveryAtlas::rear, false);
        paintRoof();
        p_.save(resource);
    }

private:
    /// Makes the region show x from `left` to `right`, and y from the road to the roof, in metres.
    void measureInMetres(const InRegion& in, float left, float right) {
        // Cairo applies the last call first: x is moved to start at `left`, then both axes are
        // scaled with y flipped, then all is lowered by the region's height. With a body 3 m high
        // in a region of 300 pixels, y = 3 lands on 300 - 300 = 0, the top. When `left` is greater
        // than `right`, the x scale is negative and the picture is mirrored.
        cairo_translate(p_.cairo(), 0, in.size.y);
        cairo_scale(p_.cairo(), in.size.x / (right - left), -in.size.y / bus_.body.height);
        cairo_translate(p_.cairo(), -left, 0);
    }

    void paintPattern() {
        // The length is that of the whole bus, not of the section, and the clip picks out the part
        // to show.
        paintLiveryPattern(pattern_,
                           {p_, bus_.body.length, bus_.body.height, bus_.body.skirt, bus_.glazing.sill, colours_});
        // The sky's sheen above, and road dust below.
        p_.setGradient({0, bus_.glazing.sill - 0.7f}, Color::white().withAlpha(0), {0, bus_.glazing.sill},
                       Color::white().withAlpha(0.1f));
        flood(p_);
        p_.setGradient({0, bus_.body.skirt}, Color::hex(0x4a4036, 0.22f), {0, bus_.body.skirt + 0.35f},
                       Color::hex(0x4a4036, 0));
        flood(p_);
    }

    void outline(Vec2 low, Vec2 high) {
        p_.setColor(kSeam);
        cairo_set_line_width(p_.cairo(), kSeamWidth);
        cairo_rectangle(p_.cairo(), low.x, low.y, high.x - low.x, high.y - low.y);
        cairo_stroke(p_.cairo());
    }

    // White on a dark base; on a light one the first pattern colour if it is dark enough, else
    // near black. A base of (0.8, 0.1, 0.1) has a brightness of 0.31 and gets white.
    Color lettering() const {
        const auto brightness = [](Color c) { return 0.3f * c.r + 0.6f * c.g + 0.1f * c.b; };
        if (brightness(base_) < 0.55f) return Color::white();
        return brightness(colours_[0]) < 0.55f ? colours_[0] : Color::hex(0x22252b);
    }

    // Draws text centred on `at`, with size and room in metres. The y scale is negative to undo
    // the flip of measureInMetres, and `mirrored` undoes the x mirroring of the left side in the
    // same way; without them the text would be upside down or back to front.
    void write(const std::string& text, Vec2 at, float size, float room, bool mirrored) {
        constexpr float kUnits = 100; // Fonts are hinted badly at sizes below a unit.
        cairo_save(p_.cairo());
        cairo_translate(p_.cairo(), at.x, at.y);
        cairo_scale(p_.cairo(), (mirrored ? -1 : 1) / kUnits, -1 / kUnits);
        p_.setColor(lettering());
        p_.text(text, {}, {.size = size * kUnits, .italic = true, .maxWidth = room * kUnits});
        cairo_restore(p_.cairo());
    }

    // Turns a distance from the nose, as axles and doors give it, into x from the tail, and back.
    float along(float at) const { return bus_.body.length - at; }

    /// The longest stretch between the first two axles that no door of that side breaks, as (from, to).
    Vec2 clearStretch(bool left) const {
        // Works in distances from the nose and walks the doors in list order, so it counts on them
        // running from nose to tail. With axles at 2.7 and 8.7 on a 12 m bus and a door 1.2 m wide
        // at 6, it is offered 3.0 to 5.4 and 6.6 to 8.4. The first is longer and comes back as
        // (6.6, 9.0).
        float from = bus_.axles[0].at + 0.3f;
        Vec2 best;
        const auto offer = [&](float to) {
            // The ends swap because `along` reverses the direction. On a tie the stretch nearer
            // the nose stays.
            if (to - from > best.y - best.x) best = {along(to), along(from)};
        };
        for (const BusDescription::Door& door : bus_.doors) {
            if (door.left != left || door.at < from || door.at > bus_.axles[1].at) continue;
            offer(door.at - door.width / 2);
            from = door.at + door.width / 2;
        }
        offer(bus_.axles[1].at - 0.3f);
        return best;
    }

    void paintPanels() {
        const float low = bus_.body.skirt + 0.05f;
        const float high = bus_.coach ? std::max(bus_.saloon.floor - 0.05f, low + 0.5f) : low + 0.55f;
        // The row of panels fills the space between the two wheel arches, 0.15 m clear of each.
        const float from = along(bus_.axles[1].at) + bus_.archRadius() + 0.15f;
        const float to = along(bus_.axles[0].at) - bus_.archRadius() - 0.15f;
        // Rounding down makes panels at least 1.35 m wide when there is room for one: 4.5 m gives
        // 3 panels of 1.5 m. The minimum of one keeps the division below from dividing by zero.
        const int count = std::max(1, int((to - from) / 1.35f));
        const float width = (to - from) / float(count);
        for (int i = 0; i < count; ++i) {
            const float x = from + width * float(i);
            outline({x, low}, {x + width - 0.02f, high});
            p_.setColor(Color::hex(0x1a1b1e));
            p_.rect({x + width / 2 - 0.08f, low + 0.1f}, {0.16f, 0.05f}, 0.02f);
        }
        outline({0.4f, low}, {1.55f, high});
        outline({to + 1.55f, low + 0.45f}, {to + 1.77f, low + 0.67f});
        p_.setColor(kSeam.withAlpha(0.22f));
        for (float y : {high + 0.04f, bus_.body.height - bus_.body.roofRadius})
            p_.line({0, y}, {bus_.body.length, y}, kSeamWidth);
    }

    // Seeded by company and bus code alone, so both sides and all sections of a bus show the same
    // number.
    std::string fleetNumber() const { return std::to_string(Rng(company_ + bus_.code).range(1000, 9999)); }

    void paintSide(const AtlasRegion& region, bool left) {
        const InRegion in(p_, region);
        // Seen from the right, the tail is at the picture's left; seen from the left, the nose is.
        measureInMetres(in, left ? front_ : rear_, left ? rear_ : front_);
        paintPattern();
        paintPanels();
        if (company_.empty()) return;
        const Vec2 room = clearStretch(left);
        const float panel = bus_.glazing.sill - bus_.body.skirt;
        // Leaves 0.7 m free towards the nose and at least 0.2 m towards the tail. A stretch of
        // (6.6, 9.0) gives a width of 1.5 centred on 7.55, so the name may run from 6.8 to 8.3.
        // Lettering that belongs to another section falls outside the clip.
        const float width = std::min(room.y - room.x - 0.9f, 4.2f);
        write(company_, {room.y - 0.7f - width / 2, bus_.glazing.sill - panel * 0.29f}, panel * 0.3f, width, left);
        write(fleetNumber(), {along(bus_.axles[0].at), lerp(bus_.archTop(), bus_.glazing.cabSill, 0.45f)}, 0.2f, 1,
              left);
    }

    /// An end carries on the colours that the side has there, so that stripes run round the corners.
    void paintEnd(const AtlasRegion& region, bool nose) {
        // The colours run this many pixels past both sides of the region, so that sampling at its
        // edge doesn't pick up a foreign colour.
        constexpr float kBleed = 6;
        const float edge = nose ? front_ - 0.15f : rear_ + 0.1f;
        {
            const AtlasRegion area{region.x - kBleed, region.y, region.width + 2 * kBleed, region.height};
            // This clip must end before the next InRegion begins, since clips only shrink and
            // transforms add up; hence the block.
            const InRegion in(p_, area);
            // A strip of the side just 2 cm long is stretched over the whole end, so each colour
            // keeps its height from the side and barely changes across.
            measureInMetres(in, edge - 0.01f, edge + 0.01f);
            paintPattern();
        }
        // Ends that face another section get the colours only. With two sections, these are the
        // rear of section 0 and the nose of section 1.
        if (nose ? section_ > 0 : section_ + 1 < bus_.sectionCount()) return;
        const InRegion in(p_, region);
        const float half = bus_.halfWidth();
        const float skirt = bus_.body.skirt;
        measureInMetres(in, -half, half);
        // Wider than any end under 4 m, so the clip leaves only the level lines.
        outline({-2, 0}, {2, skirt + (nose ? 0.3f : 0.42f)});
        if (nose) return outline({-half + 0.72f, skirt + 0.3f}, {half - 0.72f, bus_.glazing.windscreenBottom});
        const float hatchTop = std::min(skirt + 1.25f, bus_.glazing.sill);
        outline({-half + 0.42f, skirt + 0.42f}, {half - 0.42f, hatchTop});
        if (company_.empty()) return;
        const float window = std::max(bus_.glazing.sill + 0.25f, bus_.glazing.top - 0.75f);
        // The name sits 45% of the way from hatch to window, but no more than 0.42 m below the
        // window. A hatch top of 0.9 and a window at 2.0 give 1.395, so 1.58 is used.
        const Vec2 at{0, std::max(window - 0.42f, lerp(hatchTop, window, 0.45f))};
        // The plate has the base colour because lettering() picks its contrast against that,
        // whatever the pattern shows here.
        p_.setColor(base_);
        p_.rect(at - Vec2(0.74f, 0.15f), {1.48f, 0.3f}, 0.15f);
        write(company_, at, 0.22f, 1.3f, false);
    }

    void paintRoof() {
        const InRegion in(p_, liveryAtlas::roof);
        // The roof is drawn in pixels, without measureInMetres and without the pattern.
        flood(p_, lerp(base_, Color::hex(0xe8e9eb), 0.35f));
        p_.setColor(kSeam.withAlpha(0.12f));
        for (float x = 60; x < in.size.x; x += 100) p_.line({x, 8}, {x, in.size.y - 8}, 1);
    }

    const BusDescription& bus_;
    const int section_;
    const std::string pattern_;
    // Members are initialised in this order: colours_ and p_ read base_, so it must stay ahead of
    // them.
    const Color base_;
    const std::array<Color, 3> colours_;
    const std::string company_;
    const float rear_, front_; ///< Of the section, from the tail.
    Painter p_;
};

} // namespace

void bakeLiveries() {
    struct Job {
        // A reference, so the descriptions must stay in place until all jobs are done.
        const BusDescription& bus;
        // `name` goes into the file name, and `design` is the key under "designs". Listed liveries
        // use one word for both.
        std::string name, design;
    };
    const Json file = Json::loadAsset("data/buses/liveries.json");
    std::vector<Job> jobs;
    for (const BusDescription& bus : busDescriptions()) {
        jobs.push_back({bus, "default", file["defaults"][bus.code].text()});
        jobs.push_back({bus, "branca", "Branco"});
        for (const std::string& name : file["lists"][bus.code].texts()) jobs.push_back({bus, name, name});
    }
    // The list is complete before the work starts and is only read from then on; each job paints
    // on sheets of its own.
    inParallel(int(jobs.size()), [&](int index) {
        const Job& job = jobs[index];
        for (int section = 0; section < job.bus.sectionCount(); ++section) {
            LiverySheet(job.bus, section, file["designs"][job.design])
                .save(fmt::format("onibus/{}/skins/{}{}", job.bus.code, section > 0 ? "t1_" : "", job.name));
        }
    });
}

} // namespace vantor::bake
