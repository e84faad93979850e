/*
 * Turns names of the sound bank into clips, lists of clips and sources on new child objects. Every
 * load passes through bankClip, so a missing clip shows up as an exception and not as a silent
 * null.
 */
#include "content/sounds/Clips.h"

#include "platform/scene/Resources.h"

#include <stdexcept>

namespace vantor {

AudioClipPtr bankClip(const std::string& name) {
    AudioClipPtr clip = Resources::load<AudioClip>("sounds/" + name);
    if (!clip) throw std::runtime_error("The sound bank has no clip " + name);
    return clip;
}

AudioSource& addSound(Object& parent, const std::string& clipName, float volume) {
    // "bus/horn" names the child "horn". Without a slash rfind gives npos, which wraps to 0 when 1
    // is added, so the whole name is kept.
    AudioSource& source = parent.addChild(clipName.substr(clipName.rfind('/') + 1)).add<AudioSource>();
    // If this throws, the child and its empty source stay on the parent.
    source.clip = bankClip(clipName);
    source.volume = volume;
    return source;
}

AudioSource& addLoopAt(Object& parent, const std::string& clipName, Vec3 localPosition, float reach, float volume) {
    // The roll-off stops at the maximum distance, so that must lie where the loop can no longer be heard.
    constexpr float kInaudibleAtReaches = 500;
    Object& holder = parent.addChild(clipName.substr(clipName.rfind('/') + 1), localPosition);
    return holder.add<AudioSource>([&](AudioSource& source) {
        source.clip = bankClip(clipName);
        source.volume = volume;
        source.loop = true;
        source.playOnEnable = true;
        source.spatialBlend = 1;
        source.minDistance = reach;
        // A reach of 2 metres puts the end of the roll-off at 1000.
        source.maxDistance = reach * kInaudibleAtReaches;
    });
}

// Counts from 1 and throws at the first gap. A count of 0 gives an empty list.
std::vector<AudioClipPtr> numberedClips(const std::string& name, int count) {
    std::vector<AudioClipPtr> clips;
    for (int number = 1; number <= count; ++number) clips.push_back(bankClip(name + std::to_string(number)));
    return clips;
}

std::vector<AudioClipPtr> airBrakeClips() { return numberedClips("bus/brake_release", 3); }

std::vector<AudioClipPtr> terminalAnnouncements() { return numberedClips("ambience/announcement", 4); }

} // namespace vantor
