#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// Shows the statistics panel while it is asked for. The first one outlives its scene.
class QenStatsMonitor : public Component {
public:
    static inline Ref<QenStatsMonitor> instac;

    Ref<Object> obj;

private:
    void onCreate() override;
    void onFrame() override;
};

} // namespace vantor
