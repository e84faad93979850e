#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/text/Typeface.h"
#include "platform/ui/text/VectorIcon.h"

namespace vantor::Fonts {

const Typeface& typeface(Font font);
/// One of our own icons, or null.
const VectorIcon* vectorIcon(const std::string& name);
/// The icon font's letter for a name; 0 for an unknown one, which is logged once.
char32_t iconLetter(const std::string& name);

} // namespace vantor::Fonts
