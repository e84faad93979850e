/*
 * Sets up what the driver sees and the objects that views are taken from: a head that sways, the
 * camera anchors, three mirror cameras with their glass, and the markers of the needles' travel.
 * addDriverView runs the whole sequence and stores the results in the controller. The chassis
 * needs its loose parts by then, and the controller its rigid body, because the head is jointed to
 * it.
 */
#include "bus/BusController.h"
#include "bus/parts/AtivaDesativaEspelhoAutomatico.h"
#include "bus/parts/spawnMotorista.h"
#include "content/buses/BusMirrors.h"
#include "content/buses/player/PlayerBus.h"
#include "core/QenPrefs.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace vantor {

using namespace coachwork;

namespace {

/// The head nods on a spring about the small of the back.
void addHeadSway(Object& head, const Ref<RigidBody>& bus) {
    // Both joints use this pivot, half a unit below the head, so the head swings through a small
    // arc instead of turning on the spot.
    constexpr Vec3 kPivot{0, -0.5f, 0};
    constexpr float kMostDegrees = 2.5f;
    RigidBody& body = head.add<RigidBody>();
    body.setMass(1);
    body.setUseGravity(false);
    HingeJoint& hinge = head.add<HingeJoint>();
    hinge.connectedBody = bus;
    hinge.anchor = kPivot;
    hinge.useSpring = true;
    hinge.spring = {55, 7};
    // The hinge supplies the spring, and this second joint bounds the swing: 2.5 degrees either
    // way about x, nothing about y and z.
    ConfigurableJoint& limits = head.add<ConfigurableJoint>();
    limits.connectedBody = bus;
    limits.anchor = kPivot;
    limits.angularLow = {-kMostDegrees, 0, 0};
    limits.angularHigh = {kMostDegrees, 0, 0};
}

Object& addMirror(const BusChassis& chassis, BusMirror mirror, const char* part, const char* setting,
                  const Spot& spot) {
    Object& holder = addChildAt(chassis.root, "mirror camera", spot);
    Camera& camera = addMirrorCamera(holder, mirror);
    if (mirror != BusMirror::Middle) {
        camera.hollowOf = chassis.root;
        camera.hollow = chassis.kit.model().saloonRooms;
        // Inside this loop `part` is a furniture object and hides the parameter of the same name.
        // The findChild call further down gets the parameter again, the name of the glass.
        for (const Ref<Object>& part : chassis.root.descendants(Include::Inactive))
            if (part->name() == BusSection::kFurniture) camera.leftOutUnlit.push_back(part->get<Renderer>());
    }
    Object& glass = *chassis.looseParts[0]->findChild(part);
    Renderer& renderer = *glass.get<Renderer>();
    renderer.reportsVisibility = true;
    glass.add<AtivaDesativaEspelhoAutomatico>().cameraToDisable = camera;
    // The setting is read once, while the bus is being built, and picks the material that the
    // glass starts with.
    renderer.setMaterial(QenPrefs::isOn(setting, false) ? mirrorMaterial(mirror) : switchedOffMirror());
    return holder;
}

} // namespace

void addSteeringAndNeedleMarkers(const BusChassis& chassis, BusController& controller) {
    controller.volanteRotacionadoEulerAngles = chassis.root.findDescendant("anim_steering_wheel")->localEuler();
    for (const auto& [name, sweep] : chassis.kit.model().needleSweeps) {
        Object& needle = *chassis.root.findDescendant(name);
        // Makes a sibling of the needle at the same position, turned by the given degrees about
        // the needle's own z axis. The needle must still be in its rest pose, as the turn is added
        // to its present rotation. A sweep of 240 would put the middle marker at 120 and the last
        // at 240.
        const auto marker = [&, &name = name](const char* suffix, float degrees) -> Object& {
            Object& object = needle.parent()->addChild(name + suffix, needle.localPosition());
            object.setLocalRotation(needle.localRotation() * fromEuler({0, 0, degrees}));
            return object;
        };
        // A name other than cp_pnt_speed counts as the rev counter, so a third needle in the model
        // would overwrite the rpm markers.
        const bool speed = name == "cp_pnt_speed";
        (speed ? controller.pntVelocidadeMeio : controller.pntRPMMeio) = marker("_middle", sweep / 2);
        (speed ? controller.pntVelocidadeMax : controller.pntRPMMax) = marker("_max", sweep);
    }
}

void addDriverView(const BusChassis& chassis, BusController& controller) {
    const BusModel& model = chassis.kit.model();
    Object& anchors = chassis.root.addChild("CamPos");
    Object& head = addChildAt(anchors, "CabecaMotorista", model.eye);
    addHeadSway(head, controller.corpoRigido);
    controller.posicaoCamF1 = head.addChild("Motorista");
    addChildAt(anchors, "Tras", model.saloonView);

    controller.camEspEsq = addMirror(chassis, BusMirror::Left, "mirror MIR1", "retrovisorEsq", model.leftMirrorCamera);
    controller.camEspDir =
        addMirror(chassis, BusMirror::Right, "mirror MIR2", "retrovisorDir", model.rightMirrorCamera);
    controller.camEspMeio =
        addMirror(chassis, BusMirror::Middle, "mirror MIR3", "retrovisorMeio", model.middleMirrorCamera);
    // Only the glass and its housing are hidden. The mirror's camera object has been made by now
    // and stays in camEspMeio.
    if (!QenPrefs::isOn("retrovisorMeio", false)) { // It would only hide the road.
        for (const char* part : {"mirror MIR3", "middle mirror housing"})
            chassis.looseParts[0]->findChild(part)->setActive(false);
    }
    addSteeringAndNeedleMarkers(chassis, controller);

    Object& driver = addChildAt(chassis.root, "driver", model.driverSeat);
    driver.setTag("Motorista");
    driver.addChild("driver's seat").add<spawnMotorista>();
}

} // namespace vantor
