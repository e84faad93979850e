/*
 * Builds a bank name from a kind of speech and a speaker, then loads four numbered phrases.
 */
#include "content/people/VoiceClips.h"

#include "content/sounds/Clips.h"

#include <array>
#include <fmt/core.h>

namespace vantor {

std::vector<AudioClipPtr> voiceClips(int kind, bool woman) {
    constexpr int kPhrases = 4;
    constexpr std::array kKinds{"greeting", "goodbye",   "missed_stop",  "too_fast",
                                "too_slow", "complaint", "hard_braking", "open_door"};
    // Kind 3 from a woman gives "voices/missed_stop_woman1" to 4. at() throws outside 1 to 8.
    return numberedClips(fmt::format("voices/{}_{}", kKinds.at(kind - 1), woman ? "woman" : "man"), kPhrases);
}

} // namespace vantor
