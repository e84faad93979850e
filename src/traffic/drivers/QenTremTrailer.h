#pragma once

#include "traffic/drivers/TrafficUnit.h"

namespace vantor {

class NovoAI_SegueWaypoint;

/// A trailer. It faces what tows it and follows at the speed of a road driver, who switches it on and off.
class QenTremTrailer : public TrafficUnit {
public:
    Ref<Object> vagaoDaFrente;
    Ref<NovoAI_SegueWaypoint> scriptDoVagaoDaFrente;
    float distanciaPraPararDoWaypoint = 10; ///< It comes no closer than this.

    void SeparaPartes() { object().setParent({}); }

private:
    void onCreate() override;
    void onEnable() override;
    void onAfterFrame() override;
    void onDisable() override { silence(); }
    void onContactEnter(const Contact& contact) override;
};

} // namespace vantor
