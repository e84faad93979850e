#pragma once

#include "bake/sounds/Signal.h"

#include <string>

namespace vantor::synth {

/// Writes a loop at the RMS `level`, or a one-shot at the peak `level`, as the resource "sounds/" + `name`.
/// Throws when the file cannot be written.
void saveClip(const std::string& name, const Signal& signal, float level);

void bakeEngines();
void bakeBusSounds();
void bakeRunningGear();
void bakeTrains();
void bakeSurroundings();
void bakeAnnouncements();
void bakeVoices();

} // namespace vantor::synth
