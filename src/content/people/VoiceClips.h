#pragma once

#include "platform/audio/AudioClip.h"

namespace vantor {

/// What passengers say. `kind` is 1 to 8, as the rules number the kinds of speech.
std::vector<AudioClipPtr> voiceClips(int kind, bool woman);

} // namespace vantor
