#pragma once

namespace vantor {

class Object;

/// Adds the example scripts, and two running generators that show the self-contained engine sound, in a row 12 m long
/// on the ground at `parent`.
void addCoreExamples(Object& parent);

} // namespace vantor
