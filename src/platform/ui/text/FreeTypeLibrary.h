#pragma once

struct FT_LibraryRec_;

namespace vantor {

/// The process's one FreeType instance. It is never released, since typefaces live until the very end.
FT_LibraryRec_* freeTypeLibrary();

} // namespace vantor
