/*
 * Creates the FreeType library on the first call and returns the same handle on later ones.
 */
#include "platform/ui/text/FreeTypeLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vantor {

FT_LibraryRec_* freeTypeLibrary() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

} // namespace vantor
