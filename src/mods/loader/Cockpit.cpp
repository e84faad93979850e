// The model objects that the bus turns or lights.
#include "bus/QENControlesBus.h"
#include "mods/loader/CarregaModBusV1.h"
#include "mods/loader/MeshTag.h"
#include "platform/render/Renderer.h"

namespace vantor {
namespace {

constexpr MeshTag kSteeringWheel{"ASTH", "_steering_wheel_"};
constexpr MeshTag kSpeedNeedle{"PNSPD", "_speed_"};
constexpr MeshTag kRpmNeedle{"PNRPM", "_rpm_"};

// Joins a name tag to the lamp field that a matching part feeds. The pointer to member lets one
// loop in bindLamps serve all the rows.
struct LampTag {
    MeshTag tag;
    BusLamp BusLamps::*lamp;
    bool alsoOnRearSection = false; ///< The first rear section has one of its own.
};

// Rows without `true` feed the main body's slot, even when a part's name also carries the rear
// section's tag. The closing underscores matter: `_tex_brake_` does not occur within
// `_tex_brake2_`.
constexpr LampTag kLamps[] = {
    {{"CLP", "_cockpit_panel_"}, &BusLamps::texPainelAceso},
    {{"CBC", "_cockpit_blinkers_combined_"}, &BusLamps::texPaiSetas},
    {{"CBR", "_cockpit_right_blinker_"}, &BusLamps::texPaiSetasD},
    {{"CBL", "_cockpit_left_blinker_"}, &BusLamps::texPaiSetasE},
    {{"CBA", "_cockpit_battery_"}, &BusLamps::texPaiBateria},
    {{"CHK", "_cockpit_handbrake_"}, &BusLamps::texPaiFreioMaoLuz},
    {{"CLB", "_cockpit_low_beam_"}, &BusLamps::texPaiFarolBaixo},
    {{"CHB", "_cockpit_high_beam_"}, &BusLamps::texPaiFarolAlto},
    {{"CSR", "_cockpit_stop_request_"}, &BusLamps::texPaiParadaSolicitada},
    {{"CBK", "_cockpit_brake_"}, &BusLamps::texPaiFreio},
    {{"LEC", "_tex_external_lights_"}, &BusLamps::texLanternasAcesas, true},
    {{"LIC", "_tex_electric_"}, &BusLamps::texObjetosAcesosBusaoLigado, true},
    {{"LEH", "_tex_high_beam_"}, &BusLamps::texObjLuzFarolAlto, true},
    {{"LEL", "_tex_low_beam_"}, &BusLamps::texObjLuzFarolBaixo, true},
    {{"LRB", "_tex_right_blinker_"}, &BusLamps::texObjSetasD, true},
    {{"LLB", "_tex_left_blinker_"}, &BusLamps::texObjSetasE, true},
    {{"LRE", "_tex_reverse_"}, &BusLamps::texObjSetasRe, true},
    {{"LBR", "_tex_brake_"}, &BusLamps::texObjSetasFreio, true},
    {{"LB2", "_tex_brake2_"}, &BusLamps::texObjSetasFreio2, true},
    {{"LI1", "_tex_light_1_"}, &BusLamps::texObjLuzInterna1},
    {{"LI2", "_tex_light_2_"}, &BusLamps::texObjLuzInterna2},
    {{"LI3", "_tex_light_3_"}, &BusLamps::texObjLuzInterna3},
    {{"LSR", "_tex_stop_request_"}, &BusLamps::texObjParadaSolicitada, true},
};

/// Gives the part a material of its own that can glow, and hands it to the bus.
void bindLitMaterial(Object& part, MaterialPtr& field) {
    // A part without a renderer leaves the field as it was.
    const auto renderer = part.get<Renderer>();
    if (!renderer) return;
    field = renderer->ownMaterial();
    field->shader = Shader::Glossy;
    field->emissionEnabled = true;
    field->metallic = 0.1f;
    field->glossiness = 0.1f;
}

} // namespace

// Has to run before bindTurningParts, which takes its mounting points from the three pivots filled
// here.
void CarregaModBusV1::readPivots(const ModIni& modelsFile) {
    const auto read = [](const ModSection& keys, float defaultTop) {
        return Pivot{keys.LePosicaoVector3(), keys.LeRotacaoVector3(), keys.number("maxAngle", 230, span::kSweep),
                     keys.number("maxValue", defaultTop, span::kGaugeTop)};
    };
    const ModSection wheel = modelsFile["steering_wheel"];
    // The wheel's maxAngle and maxValue stay 0, as its turning range goes straight to the bus in
    // the next statement, where an absent key keeps the value that the bus already has.
    steeringWheel_ = {wheel.LePosicaoVector3(), wheel.LeRotacaoVector3()};
    bus_->maxGrausGiroVolante = wheel.number("totalTurningAngle", bus_->maxGrausGiroVolante, span::kWheelTurns);
    speedNeedle_ = read(modelsFile["speed"], 120);
    rpmNeedle_ = read(modelsFile["rpm"], 3010);
}

void CarregaModBusV1::bindTurningParts(Object& part) const {
    // The outer object tilts the part about the pivot; the bus turns the inner one about its y.
    const auto mount = [&](const std::string& name, const Pivot& pivot) -> Object& {
        // The outer object is placed at the pivot unrotated, the part is hung under the inner one,
        // and the tilt is set last so that it carries the part with it. For "Volante" the bus
        // receives the child "VolanteQueGira", whose own rotation is separate from the tilt.
        Object& outer = baseDoBus1->addChild(name, pivot.position);
        Object& inner = outer.addChild(name + "QueGira");
        part.setParent(inner);
        outer.setLocalEuler(pivot.euler);
        return inner;
    };
    QENControlesBus& bus = *bus_;
    if (kSteeringWheel.isIn(part.name())) {
        bus.pecaVolante[Completo] = mount("Volante", steeringWheel_);
        bus.transformVolante[Completo] = bus.pecaVolante[Completo];
    }
    if (kSpeedNeedle.isIn(part.name())) {
        // A needle gets a glowing material as well as a mount. The bus takes its sweep and top
        // value from the pivot: 230 and 120 when the file gives neither.
        bindLitMaterial(part, bus.pntVelocidade.material[Completo]);
        bus.PNSPD = {.transform = mount("PntSpeed", speedNeedle_), .maxAnguloPonteiro = speedNeedle_.maxAngle};
        bus.speedkmhMax = speedNeedle_.maxValue;
    }
    if (kRpmNeedle.isIn(part.name())) {
        bindLitMaterial(part, bus.pntRPM.material[Completo]);
        bus.PNRPM = {.transform = mount("PntRPM", rpmNeedle_), .maxAnguloPonteiro = rpmNeedle_.maxAngle};
        bus.PNRPMmaxRPM = rpmNeedle_.maxValue;
    }
}

void CarregaModBusV1::bindLamps(Object& part) const {
    // The loop goes on after a match, so a part whose name carries several tags feeds several
    // lamps.
    for (const LampTag& row : kLamps) {
        if (!row.tag.isIn(part.name())) continue;
        // A name with `_tex_reverse_` and the first rear section's tag fills slot T1, while
        // `_cockpit_brake_` with that same tag still fills Completo.
        const bool rear = row.alsoOnRearSection && kFirstRearSectionTag.isIn(part.name());
        bindLitMaterial(part, ((*bus_).*row.lamp).material[rear ? T1 : Completo]);
    }
}

} // namespace vantor
