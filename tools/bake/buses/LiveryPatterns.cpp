/*
 * Paints the named pattern of a livery over a side, in metres. paintLiveryPattern looks the name
 * up in a table and calls the painter found there. The painters build on a few helpers that fill a
 * band, a slanted strip or the space between two curves, with heights mostly given as shares
 * through LiverySide::y. Later shapes cover earlier ones, so the order of the calls is part of
 * each design.
 */
#include "bake/buses/LiveryPatterns.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "bake/buses/Artwork.h"

namespace vantor::bake {

namespace {

using Side = const LiverySide&;
using Height = std::function<float(float along)>; ///< `along` runs from 0 at the tail to 1 at the nose.

// Follows the low curve from tail to nose and the high curve back, which closes one outline to
// fill. The curves get a share of the length, 60 of 120 steps being 0.5, and return metres above
// the road.
void fillBetween(Side s, int colour, const Height& low, const Height& high) {
    constexpr int kSteps = 120;
    cairo_t* cairo = s.painter.cairo();
    s.painter.setColor(s.colours[colour]);
    cairo_new_path(cairo);
    for (int i = 0; i <= kSteps; ++i) cairo_line_to(cairo, s.length * float(i) / kSteps, low(float(i) / kSteps));
    for (int i = kSteps; i >= 0; --i) cairo_line_to(cairo, s.length * float(i) / kSteps, high(float(i) / kSteps));
    cairo_fill(cairo);
}

void fillBelow(Side s, int colour, const Height& high) {
    fillBetween(
        s, colour, [](float) { return 0.0f; }, high);
}

void band(Side s, int colour, float low, float high) {
    s.painter.setColor(s.colours[colour]);
    s.painter.rect({0, low}, {s.length, high - low});
}

// `from` and `to` are measured at the road. At the roof the strip has moved by `lean`, towards the
// nose if positive.
void slant(Side s, int colour, float from, float to, float lean) {
    s.painter.setColor(s.colours[colour]);
    s.painter.polygon({{from, 0}, {to, 0}, {to + lean, s.height}, {from + lean, s.height}});
}

void stripes(Side s) {
    // Starts at the road, not at the skirt, so that no base colour shows beneath.
    band(s, 0, 0, s.y(0.26f));
    band(s, 1, s.y(0.29f), s.y(0.38f));
    band(s, 2, s.y(0.41f), s.y(0.45f));
    band(s, 0, s.height - 0.3f, s.height - 0.22f);
}

void skirt(Side s) {
    band(s, 0, 0, s.y(0.42f));
    band(s, 1, s.y(0.42f), s.y(0.47f));
    band(s, 2, s.height - 0.36f, s.height);
}

void swoosh(Side s) {
    // Each layer is filled right down to the road, so the highest goes first and the lower ones
    // leave only its upper edge in sight. waves() depends on the same order.
    for (int i = 2; i >= 0; --i) {
        const float lift = float(i);
        fillBelow(s, i, [&](float t) {
            // The power is 1 at the tail, where the layers climb to the roof and beyond, and 0 at
            // the nose, where they lie flat 0.045 of a share apart.
            return s.y(0.2f + 0.045f * lift) + s.height * std::pow(1 - t, 5.5f - lift * 0.8f) * (1 + 0.16f * lift);
        });
    }
}

void waves(Side s) {
    for (int i = 2; i >= 0; --i) {
        const float layer = float(i);
        fillBelow(s, i, [&](float t) {
            // The swing grows from 0.06 at the nose to 0.16 at the tail.
            return s.y(0.16f + 0.12f * layer + (0.06f + 0.1f * (1 - t)) * std::sin(t * 15 + layer * 1.3f));
        });
    }
}

void diagonals(Side s) {
    band(s, 0, 0, s.y(0.18f));
    // Starts 3 m behind the tail, so that even after leaning 1.8 m its upper corner stays out of
    // sight.
    slant(s, 0, -3, s.length * 0.1f, 1.8f);
    for (int i = 1; i < 5; ++i) {
        const float from = s.length * 0.1f + 0.5f * float(i) - 0.4f;
        // Colours alternate 2, 1, 2, 1 while the widths shrink from 0.38 m to 0.17 m.
        slant(s, 1 + i % 2, from, from + 0.45f - 0.07f * float(i), 1.8f);
    }
}

void wing(Side s) {
    band(s, 0, 0, s.y(0.14f));
    for (int feather = 0; feather < 6; ++feather) {
        const auto edge = [&](float grown) {
            // `grown` is copied because this function outlives the call that made it. The clamp
            // ends the feathers at 60% of the length and keeps a negative number out of the power,
            // which would give NaN.
            return [&, grown](float t) {
                return s.y(0.14f) +
                       (float(feather) + grown) * s.height * 0.17f * std::pow(std::max(0.0f, 1 - t / 0.6f), 2.2f);
            };
        };
        // The part from 0.95 to the next feather's 0.15 stays open as a gap.
        fillBetween(s, feather % 3, edge(0.15f), edge(0.95f));
    }
}

void dots(Side s) {
    constexpr float kPitch = 0.26f;
    s.painter.setColor(s.colours[0]);
    s.painter.rect({0, 0}, {0.7f, s.height});
    for (int column = 0; column < 22; ++column) {
        s.painter.setColor(lerp(s.colours[0], s.colours[1], float(column) / 14));
        // Odd columns start half a pitch higher, which staggers the dots.
        for (float y = column % 2 ? kPitch / 2 : 0; y < s.height + kPitch; y += kPitch) {
            // The first dots are wider than the pitch and merge into a solid edge; the last have
            // 1/22 of their radius.
            s.painter.circle({0.6f + float(column) * s.length * 0.016f, y}, kPitch * 0.66f * (1 - float(column) / 22));
        }
    }
    band(s, 2, 0, s.y(0.16f));
}

void mountains(Side s) {
    // The disc comes first so that the ridges cover its lower part.
    s.painter.setColor(s.colours[2]);
    s.painter.circle({s.length * 0.13f, s.y(0.66f)}, (s.sill - s.skirt) * 0.27f);
    // The far ridge goes before the near one. Its peaks and those of the near one flatten from a
    // factor of 0.47 at the tail to 0.05 at the nose.
    for (int i : {1, 0}) {
        const float layer = float(i);
        fillBelow(s, i, [&](float t) {
            return s.y(0.14f + 0.1f * layer +
                       (0.42f * (1 - t) * (1 - t) + 0.05f) * pingPong(t * (11 + 5 * layer) + layer * 0.7f + 0.5f, 1));
        });
    }
}

void chevrons(Side s) {
    band(s, 0, 0, s.y(0.2f));
    for (int i = 0; i < 6; ++i) {
        const float x = 0.3f + 0.52f * float(i);
        const float width = 0.42f - 0.05f * float(i);
        s.painter.setColor(s.colours[i % 3]);
        // The middle corners lie halfway up, 0.5 m further on, so the chevron points at the nose.
        s.painter.polygon({{x, s.y(0.24f)},
                           {x + width, s.y(0.24f)},
                           {x + width + 0.5f, s.y(0.59f)},
                           {x + width, s.y(0.94f)},
                           {x, s.y(0.94f)},
                           {x + 0.5f, s.y(0.59f)}});
    }
}

void ends(Side s) {
    band(s, 2, 0, s.y(0.14f));
    // Each slant in colour 1 reaches 0.2 m further in than the one in colour 0 that covers it,
    // which leaves a thin border.
    slant(s, 1, s.length - 2.6f, s.length + 2, -0.9f);
    slant(s, 0, s.length - 2.4f, s.length + 2, -0.9f);
    slant(s, 1, -2, 2.1f, -0.9f);
    slant(s, 0, -2, 1.9f, -0.9f);
}

void arcs(Side s) {
    for (int i = 5; i >= 0; --i) {
        s.painter.setColor(s.colours[i % 3]);
        // Full rings around a point on the road; the clip cuts away the lower half.
        arc(s.painter, {0.4f, 0}, 1.3f + 0.5f * float(i), 0, 360, 0.44f - 0.06f * float(i));
    }
    band(s, 0, 0, s.y(0.16f));
}

void fade(Side s) {
    s.painter.setGradient({0.5f, 0}, s.colours[0], {s.length * 0.5f, 0}, s.colours[1].withAlpha(0));
    flood(s.painter);
    band(s, 0, 0, s.y(0.14f));
    band(s, 2, s.y(0.17f), s.y(0.21f));
}

void ribbon(Side s) {
    for (int i = 0; i < 3; ++i) {
        const auto edge = [&](float grown) {
            // Sets how far a strip's edge is shifted both upwards and along the bus, so the three
            // strips stay side by side through the bend.
            const float offset = 0.19f * (float(i) + grown);
            // `offset` is a local of the outer function and must be copied to survive its return.
            return [&, offset](float t) {
                return s.y(0.08f) + offset * 0.8f +
                       (s.height - 1.3f) * (1 - smoothRamp(0.06f, 0.2f, t - offset / s.length * 1.6f));
            };
        };
        fillBetween(s, i, edge(0), edge(0.85f));
    }
}

} // namespace

void paintLiveryPattern(const std::string& name, const LiverySide& side) {
    // Liveries are baked in parallel. The language guarantees that a static local is built once
    // even then, and afterwards the table is only read. "plain" leaves the base colour as it is.
    static const std::map<std::string, void (*)(Side)> kPatterns{
        {"plain", [](Side) {}},   {"stripes", stripes},     {"skirt", skirt}, {"swoosh", swoosh},
        {"waves", waves},         {"diagonals", diagonals}, {"wing", wing},   {"dots", dots},
        {"mountains", mountains}, {"chevrons", chevrons},   {"ends", ends},   {"arcs", arcs},
        {"fade", fade},           {"ribbon", ribbon}};
    const auto found = kPatterns.find(name);
    if (found == kPatterns.end()) throw std::runtime_error("data/buses/liveries.json: no pattern is called " + name);
    found->second(side);
}

} // namespace vantor::bake
