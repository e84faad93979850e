// The sections of the main file that say where things are.
#include "bus/QENControlesBus.h"
#include "controls/bridges/QenAeroSurface.h"
#include "core/QenPrefs.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/files/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/modular/ModularWheel.h"

namespace vantor {
namespace {

// Parts count from 1, the front body being part 1, while setup.CoM counts from 0: part 3 has its
// centre of mass in CoM[2].
constexpr int kBodyParts = 3;

// Sets the position only; a section's rotation is read by placeAndTurn alone.
void place(Object& object, const ModSection& section) { object.setLocalPosition(section.LePosicaoVector3()); }

std::string centreOfMassSection(int part) { return fmt::format("posCenterOfMass{}", part); }

void placeAndTurn(Object& object, const ModSection& section) {
    place(object, section);
    object.setEuler(section.LeRotacaoVector3());
}

// The head gets a light body of its own, hinged to the bus's body, so that it lags behind the
// bus's movements and the spring draws it back. The damper takes energy out of that swing.
void addHeadSway(Object& head, const Ref<RigidBody>& bus) {
    head.add<RigidBody>().setMass(1);
    head.add<HingeJoint>([&](HingeJoint& hinge) {
        hinge.connectedBody = bus;
        hinge.axis = {5, 1, 0};
        hinge.useSpring = true;
        hinge.spring = {.spring = 20, .damper = 1};
    });
}

} // namespace

void CarregaModBusV1::addAeroSurfaces(const ModIni& main) {
    for (int part = 1; part <= kBodyParts; ++part) {
        const Ref<Object> body = bodyPart(part);
        if (!body) continue;
        // The section's prefix carries the part number, so aeroSurface2_ sections hang on part 2
        // and act on that part's rigid body, not on the front one.
        for (const ModSection& section : main.numbered(fmt::format("aeroSurface{}_", part))) {
            auto& surface = body->addChild(section.name(), section.LePosicaoVector3()).add<QenAeroSurface>();
            surface.rb = body->get<RigidBody>();
            surface.dragCoefficient = section.number("drag", 0.1f, span::kAirForce);
            surface.downforceCoefficient = section.number("downforce", 0.4f, span::kLift);
        }
    }
}

// Sets what the physics needs of each part: centre of mass, mass and box. Parts that the bus lacks
// are passed over, so sections for them in the file have no effect.
void CarregaModBusV1::placeBodies(const ModIni& main) {
    const SetupModsQenBus& setup = *scriptSetupMods;
    for (int part = 1; part <= kBodyParts; ++part) {
        const Ref<Object> body = bodyPart(part);
        if (!body) continue;
        // A rear section without one of its own takes it once its wheels are where the mod wants them.
        if (const ModSection centre = main[centreOfMassSection(part)]; part == 1 || centre.exists())
            setup.CoM[part - 1]->setLocalPosition(centre.LePosicaoVector3(span::kCentreOfMass));
        // The fallback holds for each part by itself: a bus of two parts with no mass keys weighs
        // 2 x 14500.
        body->get<RigidBody>()->setMass(main["data"].number(fmt::format("mass{}", part), 14500, span::kBodyMass));
        const ModSection collision = main[fmt::format("collision{}", part)];
        const auto box = body->get<BoxCollider>();
        box->setCenter(collision.LePosicaoVector3());
        box->setSize(collision.LeTamanhoVector3());
    }
    // Read back after the loop, so that a mass the loop has just set on this body is the one kept
    // as its standard.
    bus_->massaPadraoDoBusao = bus_->corpoRigido->mass();
    // Only the joints that the rig has are anchored; a bus without rear sections may have neither.
    if (setup.jointT1) setup.jointT1->anchor = main["posJoint1"].LePosicaoVector3();
    if (setup.jointT2) setup.jointT2->anchor = main["posJoint2"].LePosicaoVector3();
}

/// Left at the bus's origin, a rear section's centre of mass would hang ahead of the section, off its wheels: the hitch
/// would then lift the driven axle of a pusher, which spins on the spot.
void CarregaModBusV1::guessRearCentresOfMass(const ModIni& main) const {
    const SetupModsQenBus& setup = *scriptSetupMods;
    for (int part = 2; part <= kBodyParts; ++part) {
        const Ref<Object> body = bodyPart(part);
        // A section with a centre of its own was already served by placeBodies, and a guess here
        // would overwrite it.
        if (!body || main[centreOfMassSection(part)].exists()) continue;
        float sumOfZ = 0;
        int wheels = 0;
        for (const auto* side : {&setup.clLeftWheel, &setup.clRightWheel}) {
            for (const Ref<ModularWheel>& wheel : *side) {
                // Both lists cover the whole bus, so wheels hanging under another part are passed
                // over, as are empty entries.
                if (!wheel || !wheel->object().isUnder(*body)) continue;
                sumOfZ += wheel->object().position().z;
                ++wheels;
            }
        }
        // With no wheels there is nothing to average, and the division below would be by zero; the
        // centre stays where it is.
        if (wheels == 0) continue;
        // The mean z of the section's wheels, at the height of the front body's centre: wheels at
        // z -9 and -11 give -10. These are world coordinates, so x = 0 lies on the bus's centre
        // line only while the bus stands unturned on the world's z axis.
        const Vec3 centre{0, setup.CoM[0]->position().y, sumOfZ / float(wheels)};
        setup.CoM[part - 1]->setPosition(centre);
        // The message counts rear sections from 1, so part 2 is reported as rear section 1.
        Log::warning("{}: without [{}], rear section {} takes its centre of mass over its wheels, at ({}, {}, {})",
                     baseDoBus1->name(), centreOfMassSection(part), part - 1, centre.x, centre.y, centre.z);
    }
}

void CarregaModBusV1::placeFittings(const ModIni& main) {
    // Smoke is on unless the mod turns it off, whereas the turnstile and the ticket taker below
    // are off unless it turns them on.
    if (const ModSection smoke = main["posSmoke1"]; smoke.isOne("enabled", true)) {
        placeAndTurn(*scriptSetupMods->smokeParticles, smoke);
    } else {
        scriptSetupMods->smokeParticles->setActive(false);
        bus_->fumacaEscapamento->object().destroyNow();
        // Cleared together with the smoke object, so that the flag does not ask for the animation
        // of something destroyed.
        bus_->animarFumacaEscapamento = false;
    }
    if (const ModSection turnstile = main["pathTurnstile1_1"]; turnstile.flag("enabled", false)) {
        place(*bus_->posCatraca, turnstile);
    } else {
        bus_->posCatraca->destroyNow();
    }
}

void CarregaModBusV1::placeCamerasAndCrew(const ModIni& main) {
    const SetupModsQenBus& setup = *scriptSetupMods;
    place(*setup.camLeftMirror, main["leftMirror"]);
    place(*setup.camRightMirror, main["rightMirror"]);
    place(*setup.camMiddleMirror, main["middleMirror"]);
    place(*setup.posDriverHead, main["posDriverHead"]);
    // The head is put in its place before the hinge ties it to the bus. Sway is on unless the
    // setting is 0.
    if (QenPrefs::GetInt("cabecaMove", 1) != 0) addHeadSway(*setup.posDriverHead, bus_->corpoRigido);
    place(*setup.posPassengerCam, main["posPassengerCam1"]);
    place(*setup.posDriverHumanoid, main["posDriverHumanoid"]);

    const ModSection conductor = main["posTicketTakerHumanoid"];
    // Stored before the early return, so that a bus without a ticket taker has the flag at false
    // and not at an earlier value.
    bus_->temCobrador = conductor.isOne("enabled", false);
    if (!bus_->temCobrador) return;
    placeAndTurn(*setup.posTicketTakerHumanoid, conductor);
    // InstanciaCobrador is given no place as an argument, so the marker is placed, turned and
    // handed to the bus before the call.
    bus_->posCobrador = setup.posTicketTakerHumanoid;
    bus_->InstanciaCobrador();
}

} // namespace vantor
