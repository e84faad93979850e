/*
 * Turns a person's name into the values of a PersonLook. The name seeds the random generator and
 * each draw takes its next number, so the order of the draws is part of the result: adding,
 * dropping or moving one changes everything drawn after it. Words found in the name then overwrite
 * some of the drawn values with a uniform.
 */
#include "content/people/PersonLook.h"

#include "platform/files/Text.h"
#include "platform/math/Random.h"

namespace vantor {
namespace {

// A repeated entry is drawn more often: the first colour stands twice among seven.
constexpr std::uint32_t kHairColors[] = {0x241a14, 0x1a1614, 0x3d2818, 0x5a3a20, 0x241a14, 0xa8803e, 0x9a9690};
constexpr std::uint32_t kTopColors[] = {0xf2f0ea, 0xd8433a, 0xf0c330, 0x2f8f58, 0x2f6cc0, 0x7fc0e6,
                                        0xe888a8, 0x3a3d46, 0xec8434, 0x8a5cb0, 0x38aca4, 0x9aa0a8};
constexpr std::uint32_t kLegColors[] = {0x35507c, 0x263650, 0x5a7aa4, 0x2c2c32, 0xb09c74, 0x5c6248};
constexpr std::uint32_t kShoeColors[] = {0x222226, 0xe8e8e4, 0x5a3a24};

// Hair and longSleeves stay as drawn, so a uniform has long sleeves if the top it replaces had
// them.
void putInUniform(PersonLook& look, std::uint32_t shirt) {
    look.top = peopleAtlas::Uniform;
    look.topColor = Color::hex(shirt);
    look.legs = PersonLook::Legs::Trousers;
    look.legColor = Color::hex(0x1e2740);
    look.shoeColor = Color::hex(kShoeColors[0]);
}

} // namespace

PersonLook PersonLook::named(const std::string& name) {
    using namespace peopleAtlas;
    Rng rng(name);
    PersonLook look;
    look.woman = contains(name, "Girl") || contains(name, "Female") || name.starts_with("low2");
    look.height = look.woman ? rng.range(1.58f, 1.71f) : rng.range(1.68f, 1.83f);
    look.girth = rng.range(0.92f, 1.16f);
    look.skinTone = rng.range(0, int(std::size(kSkinTones)));
    look.faceVariant = rng.chance(0.35f);

    constexpr Hair kMensHair[] = {Hair::Short, Hair::Short, Hair::Curly, Hair::Cap};
    constexpr Hair kWomensHair[] = {Hair::Long, Hair::Long, Hair::Curly, Hair::Bun};
    constexpr Cloth kMensTops[] = {TShirt, Stripes, Shirt, Jacket};
    constexpr Cloth kWomensTops[] = {TShirt, Stripes, Print, Jacket};
    look.hair = rng.pick(look.woman ? kWomensHair : kMensHair);
    look.top = rng.pick(look.woman ? kWomensTops : kMensTops);
    look.longSleeves = look.top == Jacket || (look.top == Shirt && rng.chance(0.5f));
    // A man gets trousers in 55 % of cases and shorts in 45 %. For a woman the second draw splits
    // that 45 % into 31.5 % skirts and 13.5 % shorts.
    look.legs = rng.chance(0.55f) ? Legs::Trousers : look.woman && rng.chance(0.7f) ? Legs::Skirt : Legs::Shorts;
    look.hairColor = Color::hex(rng.pick(kHairColors));
    look.topColor = Color::hex(rng.pick(kTopColors));
    look.legColor = Color::hex(look.legs == Legs::Skirt ? rng.pick(kTopColors) : rng.pick(kLegColors));
    look.shoeColor = Color::hex(rng.pick(kShoeColors));

    if (contains(name, "Security")) putInUniform(look, 0x46526a);
    if (contains(name, "Conductor")) putInUniform(look, 0x2f8f83);
    if (contains(name, "Salesman")) {
        putInUniform(look, 0xc4dcf4);
        look.hair = Hair::Short;
    }
    return look;
}

} // namespace vantor
