/*
 * Sets up a street for the traffic tests and puts cars on it. openStreet comes first, since it
 * stores the settings and the vehicle pool that the traffic system works with; addLine then lays a
 * chain of nodes, and spawnOn places a car on one of them, heading for the next.
 */
#pragma once

#include "content/traffic/TrafficContent.h"
#include "content/vehicles/VehicleTemplates.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/scene/Find.h"
#include "support/EngineTest.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"
#include "traffic/waypoints/WaiPointQEN.h"

namespace vantor {

/// A camera at the origin and the traffic system, with hatchbacks in its pool.
class StreetTest : public EngineTest {
protected:
    void openStreet(int cars, bodywork::RoadStyle style = bodywork::RoadStyle::Hatchback) {
        openStreet(cars, trafficCarTemplate(style, 0xffffff), parkedCarTemplate(style, 0xffffff));
    }
    void openStreet(int cars, const TemplatePtr& vehicle, const TemplatePtr& parked = {}) {
        QenPrefs::SetInt("maxCars", cars);
        QENCONTROL::transformCamera = Object::create("Camera");
        auto& slots = Object::create("Cars").add<QENAI_VehicleSlots>();
        // Ordinary and special draws share one template, so either kind of draw can give the
        // vehicle under test.
        slots.prefabsCars = slots.prefabsSpecials = {vehicle};
        if (parked) slots.prefabsParkedCars = {parked};
        buildWhole(addTrafficSystem);
        frames(1);
    }

    /// Nodes 10 m apart.
    template <class Chain = AutoNextWaypoints, class Node = WaiPointQEN> static Object& addLine(Vec3 from, Vec3 to) {
        Object& chain = Object::create("Chain");
        buildWhole([&] {
            chain.add<Chain>();
            // Counts from the start and includes the end only when the length is a multiple of 10:
            // 25 m gives nodes at 0, 10 and 20.
            for (float along = 0; along <= distance(from, to); along += 10)
                chain.addChild({}, moveTowards(from, to, along)).add<Node>();
        });
        return chain;
    }

    // Needs a node after `node`, for the heading and the first target. The spawn call's result is
    // not used; the new driver is found by its exact position, before a frame can move it. Empty
    // if no driver stands there.
    static Ref<NovoAI_SegueWaypoint> spawnOn(Object& lane, int node = 0) {
        const Ref<Object> next = lane.child(node + 1);
        const Vec3 place = lane.child(node)->position();
        Traffic::QENSpawnCarroAgora(place, lookRotation(next->position() - place), next);
        for (const auto& driver : findComponents<NovoAI_SegueWaypoint>()) {
            if (driver->object().position() == place) return driver;
        }
        return {};
    }

    // Sixty frames make a second, and a part of a frame is dropped.
    void wait(float seconds) { frames(int(seconds * 60)); }
};

} // namespace vantor
