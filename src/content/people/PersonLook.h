#pragma once

#include "content/people/PeopleAtlas.h"
#include "platform/math/Color.h"

#include <string>

namespace vantor {

/// What tells one person from another.
struct PersonLook {
    enum class Hair { Short, Curly, Long, Bun, Cap };
    enum class Legs { Trousers, Shorts, Skirt };

    bool woman = false;
    float height = 1.72f;
    float girth = 1;
    int skinTone = 0;
    bool faceVariant = false;
    Hair hair = Hair::Short;
    Legs legs = Legs::Trousers;
    peopleAtlas::Cloth top = peopleAtlas::TShirt;
    bool longSleeves = false;
    Color hairColor, topColor, legColor, shoeColor;

    /// The same name always gives the same person. It also tells a woman ("Girl", "Female", "low2") and a uniform.
    static PersonLook named(const std::string& name);
};

} // namespace vantor
