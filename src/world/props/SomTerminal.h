#pragma once

#include "platform/audio/AudioSource.h"

#include <vector>

namespace vantor {

/// A bus station's loudspeakers: plays its announcements in turn on its object's audio source.
class SomTerminal : public Component {
public:
    std::vector<AudioClipPtr> sons;
    int idAtual = 0;
    float intervalo = 60;

    void TocaSom();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { cancelTimer("TocaSom"); }

    Ref<AudioSource> ass;
};

} // namespace vantor
