/*
 * Drives real buses past speed cameras and reads the complaint counter, then checks that loading a
 * bus renews a static complaint flag.
 */
#include "bus/QENControlesBus.h"
#include "content/traffic/TrafficContent.h"
#include "platform/scene/Find.h"
#include "support/BusTest.h"
#include "traffic/roadside/SpeedZones.h"

namespace vantor {
namespace {

TEST_F(BusTest, ASpeedCameraFinesOnceAndOnlyAboveItsLimit) {
    for (const std::string code : {"t14", "Mi3UDA"}) {
        loadReadyToGo(code);
        accelerateTo(45);
        const Spot here{bus->object().position(), bus->object().forward()};
        // At about 45 km/h the bus breaks the limit of 30 at 40 m but keeps the one of 80 at 70 m,
        // so one fine is due.
        const TileFeatures features{.speedCameras = {{here.moved(0, 0, 40), 7, 30}, {here.moved(0, 0, 70), 7, 80}}};
        Object& road = Object::create("Road");
        buildWhole([&] { addTileTraffic(road, features); });
        drive(0.3f, 0, 0, 8);
        EXPECT_EQ(bus->reclamacaoMultasVelocidade, 1) << code;
        // Both cameras must have measured the bus, or the second could have stayed silent merely
        // because it was never reached.
        for (const auto& camera : findComponents<QenRadar>()) EXPECT_GT(camera->speedkmh, 30);
        // Takes the cameras away before the next bus is loaded.
        road.destroyNow();
    }
}

TEST_F(BusTest, ANewBusMayBeBlamedForCrawlingAgainAfterATripThatEndedInAQuietZone) {
    // The flag is static, so it stays false until the new bus sets it.
    QENControlesBus::podeReclamarVelocidadeBaixa = false;
    loadReadyToGo("t14");
    EXPECT_TRUE(QENControlesBus::podeReclamarVelocidadeBaixa);
}

} // namespace
} // namespace vantor
