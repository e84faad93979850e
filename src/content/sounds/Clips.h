#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace vantor {

/// A clip of the sound bank by its name, such as "bus/horn". The bank is made by tools/bake/sounds/.
/// Throws for a name that is not in it.
AudioClipPtr bankClip(const std::string& name);

/// A new child with a 2D source of that clip, not playing.
AudioSource& addSound(Object& parent, const std::string& clipName, float volume = 1);
/// A new child with a loop that plays while it is enabled, at full volume within `reach` metres.
AudioSource& addLoopAt(Object& parent, const std::string& clipName, Vec3 localPosition, float reach, float volume = 1);

/// The clips whose names are `name` followed by 1, 2 and so on.
std::vector<AudioClipPtr> numberedClips(const std::string& name, int count);
std::vector<AudioClipPtr> airBrakeClips();
/// For a bus station's loudspeakers.
std::vector<AudioClipPtr> terminalAnnouncements();

} // namespace vantor
