#include "controls/bridges/ModularInputQen.h"

#include "bus/QENControlesBus.h"
#include "controls/QenInputConstants.h"
#include "controls/QenMobileControls.h"
#include "controls/onscreen/BotaoDesligaMotor.h"
#include "core/QENCONTROL.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace vantor {
namespace {

using Actions = QenInputConstants;

constexpr float kHandbrakeBite = 0.1f;
constexpr float kUprightLift = 1.6f;
// How far the bus may be moved along the ground to be set down clear of what it touches.
constexpr float kFurthestShift = 3;
constexpr float kShiftStep = 0.2f;
constexpr int kShiftDirections = 16;
constexpr float kSideRoom = 0.3f; ///< Between its sides and a wall it is set down beside.

constexpr std::pair<const char*, int> kGearActions[] = {
    {Actions::strManualGear1, 1},   {Actions::strManualGear2, 2},    {Actions::strManualGear3, 3},
    {Actions::strManualGear4, 4},   {Actions::strManualGear5, 5},    {Actions::strManualGear6, 6},
    {Actions::strManualNeutral, 0}, {Actions::strManualReverse, -1},
};

KeyPosition positionOf(ModularInputQen::IgnitionKey key) { return KeyPosition(int(key) - 1); }

/// A section of the bus as it is to be set down: level, on its own heading.
struct Setting {
    RigidBody* body;
    RigidPose upright;
};

Setting settingOf(RigidBody& body) {
    const Object& section = body.object();
    return {&body, {section.position(), fromEuler({0, section.euler().y, 0})}};
}

/// Whether the way that a lifted section drops, from the top of the lift down to the foot of its collider, is clear
/// of walls, kerbs and fences.
bool dropsClear(const Setting& setting, Vec3 shift) {
    const auto box = setting.body->object().get<BoxCollider>();
    if (!box) return true;
    const Vec3 half = 0.5f * box->size();
    const float foot = box->center().y - half.y;
    const float top = box->center().y + half.y + kUprightLift;
    const Vec3 middle{box->center().x, 0.5f * (foot + top), box->center().z};
    const Vec3 reach{half.x + kSideRoom, 0.5f * (top - foot), half.z + kSideRoom};
    return !Physics::groundOverlaps({setting.upright.toWorld(middle) + shift, setting.upright.rotation}, reach);
}

/// The shortest shift along the ground that lets every section drop clear: set down where it stands, a bus that
/// touched a garden wall would land on top of it, with its driven wheels off the ground.
Vec3 shiftClearOfObstacles(const std::vector<Setting>& sections) {
    const auto clearAfter = [&](Vec3 shift) {
        return std::ranges::all_of(sections, [&](const Setting& section) { return dropsClear(section, shift); });
    };
    if (clearAfter({})) return {};
    for (float distance = kShiftStep; distance <= kFurthestShift; distance += kShiftStep) {
        // Of the ways that are clear this far out, the one most opposed to those that are not: straight off a wall
        // rather than along it.
        std::array<Vec3, kShiftDirections> shifts;
        std::array<bool, kShiftDirections> clear;
        Vec3 blocked;
        for (int i = 0; i < kShiftDirections; ++i) {
            shifts[i] = distance * (fromEuler({0, 360.0f * float(i) / kShiftDirections, 0}) * kForward);
            clear[i] = clearAfter(shifts[i]);
            if (!clear[i]) blocked += shifts[i];
        }
        std::optional<int> best;
        for (int i = 0; i < kShiftDirections; ++i)
            if (clear[i] && (!best || dot(shifts[i], blocked) < dot(shifts[*best], blocked))) best = i;
        if (best) return shifts[*best];
    }
    return {};
}

} // namespace

DataBus& ModularInputQen::dataBus() const { return object().get<ModularVehicle>()->data; }

void ModularInputQen::OnEnableVehicle() {
    m_ignitionKeyReleased = m_doResetVehicle = false;
    steerInput = throttleInput = brakeInput = handbrakeInput = clutchInput = 0;
    if (!scriptQenControlesBus) scriptQenControlesBus = object().get<QENControlesBus>();
}

void ModularInputQen::onStart() {
    dataBus().set(Channel::Input, InputData::ManualGear, 0);
    dataBus().set(Channel::Input, InputData::AutomaticGear, int(GearMode::Neutral));
}

void ModularInputQen::selectGear(int gear) {
    if (!scriptQenControlesBus || !scriptQenControlesBus->onibusLigado) return;
    DataBus::Items& inputData = dataBus()[Channel::Input];
    inputData[InputData::ManualGear] = gear;
    if (gear > 1) return;
    if (!scriptQenControlesBus->ehCambioManual) scriptQenControlesBus->TocaSomDeMarchaAuto();
    inputData[InputData::AutomaticGear] = int(GearMode::Neutral) + gear;
}

void ModularInputQen::UpdateVehicle() {
    if (!QENCONTROL::allowGameInput) return;
    steerInput = finiteOr(QenMobileControls::inputVolante, 0);
    throttleInput = QenMobileControls::inputAcelerador;
    brakeInput = QenMobileControls::inputFreio;
    if (!QENCONTROL::apertandoTeclaModificadoraGeral())
        readGearActions();
    else if (Input::pressed(Key::Return))
        m_doResetVehicle = true;
    if (scriptQenControlesBus) scriptQenControlesBus->AtualizaCambioManual();
}

void ModularInputQen::readGearActions() {
    DataBus::Items& inputData = dataBus()[Channel::Input];
    if (Input::pressed(Actions::strManualGearUp))
        ++inputData[InputData::GearShift];
    else if (Input::pressed(Actions::strManualGearDown))
        --inputData[InputData::GearShift];

    for (const auto& [action, gear] : kGearActions)
        if (Input::pressed(action)) selectGear(gear);
    if (!QenMobileControls::usesWheelScheme()) return;
    // An H-pattern lever is in neutral once it leaves its gate.
    for (const auto& [action, gear] : kGearActions)
        if (gear != 0 && Input::released(action)) inputData[InputData::ManualGear] = 0;
}

bool ModularInputQen::interlockHolds() const {
    return scriptQenControlesBus && scriptQenControlesBus->temAnjoDaGuarda && scriptQenControlesBus->temPortaAberta;
}

void ModularInputQen::FixedUpdateVehicle() {
    const bool parked = scriptQenControlesBus && scriptQenControlesBus->freioDeMaoAtivado;
    const bool locked = parked || interlockHolds();
    const float lever = parked ? 0 : clamp01(std::max(Input::axis(handbrakeAxis), externalHandbrake));
    const bool leverBites = lever > kHandbrakeBite;
    clutchInput = leverBites && applyClutchOnHandbrake ? lever : 0;
    handbrakeInput = locked ? 1 : lever;
    if (locked) brakeInput = 1;

    DataBus& data = dataBus();
    const bool freesDriveline = leverBites && unlockDrivelineOnHandbrake && !locked;
    data.set(Channel::Settings, SettingsData::DrivelineLock, freesDriveline ? SettingsData::kDrivelineFree : 0);
    data.setAnalogue(InputData::Steer, steerInput);
    data.setAnalogue(InputData::Throttle, throttleInput);
    data.setAnalogue(InputData::Brake, brakeInput);
    data.setAnalogue(InputData::Handbrake, handbrakeInput);
    data.setAnalogue(InputData::Clutch, clutchInput);
    turnKey(KeyPosition(data.get(Channel::Input, InputData::Key)));
    if (std::exchange(m_doResetVehicle, false)) standUpright();
}

void ModularInputQen::superviseDevice() {
    if (!scriptQenControlesBus) return;
    if (scriptQenControlesBus->freioDeMaoAtivado || interlockHolds()) {
        dataBus().setAnalogue(InputData::Brake, 1);
        dataBus().setAnalogue(InputData::Handbrake, 1);
    }
    turnKey(positionOf(externalIgnition)); // The device's own idea of the key knows nothing of the bus's power.
    scriptQenControlesBus->AtualizaCambioManual();
}

void ModularInputQen::turnKey(KeyPosition current) {
    const bool keyHeld =
        (QENCONTROL::allowGameInput && Input::held(ignitionKey)) || BotaoLigaMotor::botaoLigaMotorTahApertado;
    const bool offHeld = QENCONTROL::apertandoCtrl || BotaoDesligaMotor::botaoDesligaMotorTahApertado;
    if (scriptQenControlesBus && scriptQenControlesBus->onibusLigado) {
        if (!keyHeld) {
            if (current == KeyPosition::Start) externalIgnition = IgnitionKey::Drive;
            m_ignitionKeyReleased = true;
        } else if (offHeld) {
            if (current == KeyPosition::On) externalIgnition = IgnitionKey::Off;
        } else if (current == KeyPosition::Off) {
            externalIgnition = IgnitionKey::Drive;
            m_ignitionKeyReleased = false;
        } else if (current == KeyPosition::On && m_ignitionKeyReleased) {
            externalIgnition = IgnitionKey::Ignite;
        }
    }
    dataBus().set(Channel::Input, InputData::Key, int(positionOf(externalIgnition)));
}

void ModularInputQen::standUpright() {
    const auto body = object().getInParents<RigidBody>();
    if (!body) return;
    // The sections of an articulated bus go together, or the joint would drag one back onto what it touched.
    std::vector<Setting> sections{settingOf(*body)};
    if (scriptQenControlesBus)
        for (const auto& section : {scriptQenControlesBus->corpoRigidoT1, scriptQenControlesBus->corpoRigidoT2})
            if (section && section != body) sections.push_back(settingOf(*section));
    const Vec3 shift = shiftClearOfObstacles(sections);
    for (const Setting& section : sections) {
        section.body->object().setPose(section.upright.position + shift + kUp * kUprightLift, section.upright.rotation);
        section.body->setVelocity({});
        section.body->setAngularVelocity({});
    }
}

void DeviceInputSupervisor::FixedUpdateVehicle() {
    if (const auto bridge = object().get<ModularInputQen>(); bridge && !bridge->enabled()) bridge->superviseDevice();
}

} // namespace vantor
