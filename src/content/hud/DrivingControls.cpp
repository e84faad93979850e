/*
 * Builds the on-screen driving controls: a steering wheel, two arrows, a pair of plain pedals and
 * a pair of progressive ones with sliders. All variants are created in one layer, their references
 * are stored in hud.controls, and they are then hidden together. The plates colour themselves from
 * the static pedal inputs of QenMobileControls, while the sliders report touch and release back to
 * it. Variants share screen corners, so showing the wheel with the arrows, or both pedal pairs,
 * would overlap them.
 */
#include "content/hud/Hud.h"
#include "controls/onscreen/Accelerator.h"
#include "controls/onscreen/Brake.h"
#include "controls/onscreen/SteeringArrow.h"
#include "controls/onscreen/SteeringWheel.h"

namespace vantor {
namespace {

using Controls = QenMobileControls;

constexpr float kWheelSize = 244;
constexpr Vec2 kArrowSize{116, 116};
constexpr Vec2 kThrottleSize{80, 168};
constexpr Vec2 kBrakeSize{108, 120};
constexpr Color kRubber = Color::hex(0x1c232e, 0.94f);
constexpr Color kMetal = Color::hex(0x566274, 0.94f);

void addRing(Object& wheel, float inset, float width, Color color) {
    // A clear fill leaves just the border visible. The corner radius is the full wheel size, which
    // is at least the ring's own side at any inset, so the outline comes out round.
    Image& ring = Ui::addImage(wheel, "Ring", Place::fill(inset), Color::clear(), kWheelSize);
    ring.borderWidth = width;
    ring.borderColor = color;
}

Object& addWheel(Object& parent) {
    Image& grip =
        Ui::addImage(parent, "Volante", Place::at(Anchor::kBottomLeft, Vec2(Hud::kMargin + 6), Vec2(kWheelSize)),
                     Theme::kGlass.withAlpha(0.16f), kWheelSize);
    grip.takesInput = true;
    grip.shadow = 10;
    Object& wheel = grip.object();
    for (const float degrees : {100.0f, 180.0f, 260.0f}) {
        // The bottom pivot makes a spoke turn about its hub end. Its length is 244 / 2 - 14 = 108,
        // while the rim's inner edge lies at 122 - 28 = 94, so the outer 14 are tucked under the
        // rim.
        const Place fromHub{.pivot = Anchor::kBottom, .size = {30, kWheelSize / 2 - 14}};
        Ui::addImage(wheel, "Spoke", fromHub, kMetal, 6).object().setLocalEuler({0, 0, degrees});
    }
    // The rim is added after the spokes so that it covers their ends, and the hub follows later to
    // cover the point where they meet.
    addRing(wheel, 0, 28, kRubber.withAlpha(1));
    addRing(wheel, 0, 1.5f, Theme::kOutline.withAlpha(0.35f));
    addRing(wheel, 8, 7, Theme::kOutline.withAlpha(0.07f));
    // An inset of 27 puts this thin line along the inner edge of the 28 wide rim.
    addRing(wheel, 27, 1.5f, Theme::kOutline.withAlpha(0.25f));
    Ui::addImage(wheel, "TopMark", Place::at(Anchor::kTop, {0, 2}, {12, 24}), Theme::kAccent, 3);
    Image& hub = Ui::addImage(wheel, "Hub", Place::sized(88, 88), Theme::kSurface, kWheelSize);
    hub.bottomColor = Theme::kWell;
    hub.borderWidth = 2;
    hub.borderColor = kMetal;
    Ui::addIcon(hub.object(), "directions_bus", Place::fill(), 38, Theme::kAccent);
    wheel.add<SteeringWheel>();
    return wheel;
}

template <class Arrow>
Object& addArrow(const Hud& hud, Object& parent, const char* name, const char* icon, float left) {
    Image& face = Ui::addButtonFace(parent, name, Ui::ButtonStyle::Glass,
                                    Place::at(Anchor::kBottomLeft, {left, Hud::kMargin}, kArrowSize));
    face.cornerRadius = 26;
    Ui::addIcon(face.object(), icon, Place::fill(), 84);
    // The arrow component is added once, while the callback is being created. Later runs just ask
    // it whether it is held.
    hud.lightWhen(face.object(), Theme::kAccent, [&arrow = face.object().add<Arrow>()] { return arrow.held(); });
    return face.object();
}

/// A ribbed plate that sinks and glows as far as `travel` says.
Object& addPlate(const Hud& hud, Object& parent, const char* name, const Place& place, Color glow,
                 const float& travel) {
    constexpr float kRibPitch = 20;
    Image& plate = Ui::addImage(parent, name, place, kMetal, 16);
    plate.bottomColor = kRubber;
    plate.takesInput = true;
    plate.shadow = 8;
    // Leaves about one pitch free in total at the ends: a plate 168 tall gets 8 - 1 = 7 ribs, and
    // one 120 tall gets 6 - 1 = 5.
    const int ribs = int(place.size.y / kRibPitch) - 1;
    for (int rib = 0; rib < ribs; ++rib) {
        // Centres the ribs on the plate: seven of them run from -60 to 60 in steps of 20.
        const Vec2 offset{0, (float(rib) - float(ribs - 1) / 2) * kRibPitch};
        Ui::addImage(plate.object(), "Rib", Place::at(Anchor::kCenter, offset, {place.size.x - 28, 8}),
                     Theme::kWell.withAlpha(0.75f), 4);
    }
    // travel is captured by reference and read on each run, so it has to outlive the plate. The
    // callers pass static members, and a temporary would dangle.
    hud.always([&plate, glow, &travel] {
        // At half travel the border is 3 wide with an alpha of 0.775. The clamp keeps the width
        // between 2 and 4 even if the input leaves its range.
        plate.borderWidth = 2 + 2 * clamp01(travel);
        plate.borderColor = glow.withAlpha(lerp(0.55f, 1, travel));
        plate.color = lerp(kMetal, glow * 0.7f, travel);
    });
    return plate.object();
}

Slider& makeProgressive(const Hud& hud, Object& plate, Color color, Hud::Operation touched, Hud::Operation released) {
    Slider& slider = Ui::addBareSlider(plate, plate.name() + "Slider", {}, Place::inset(0, 6, 0, 6));
    slider.vertical = true;
    slider.color = color;
    // Just touch and release are reported here. The slider's value is reached through the
    // reference that addPedals stores in the controls.
    slider.onPress = hud.call(touched);
    slider.onRelease = hud.call(released);
    return slider;
}

void addPedals(const Hud& hud, Object& parent) {
    Controls& controls = hud.controls;
    const Place throttle = Place::at(Anchor::kBottomRight, Vec2(Hud::kMargin), kThrottleSize);
    // One margin to the screen edge, the throttle's width, and a second margin as the gap between
    // the pedals.
    const Vec2 brakeMargin{Hud::kMargin * 2 + kThrottleSize.x, Hud::kMargin};
    const Place brake = Place::at(Anchor::kBottomRight, brakeMargin, kBrakeSize);
    // As tall as the throttle, so both progressive sliders have the same length of 168 - 2 * 6 =
    // 156.
    const Place tallBrake = Place::at(Anchor::kBottomRight, brakeMargin, {kBrakeSize.x, kThrottleSize.y});

    controls.objAcelerador = addPlate(hud, parent, "Acelerador", throttle, Theme::kGreen, Controls::inputAcelerador);
    controls.objAcelerador->add<Accelerator>();
    controls.objFreio = addPlate(hud, parent, "Freio", brake, Theme::kRed, Controls::inputFreio);
    controls.objFreio->add<Brake>();

    // Reads the same input as the plain throttle, so whichever of the two is showing glows for the
    // same value.
    controls.objAceleradorDinamico =
        addPlate(hud, parent, "AceleradorDinamico", throttle, Theme::kGreen, Controls::inputAcelerador);
    controls.sliderAcelerador = makeProgressive(hud, *controls.objAceleradorDinamico, Theme::kGreen,
                                                &Controls::SliderAceleraTocou, &Controls::SliderAceleraSoltou);
    controls.objFreioDinamico = addPlate(hud, parent, "FreioDinamico", tallBrake, Theme::kRed, Controls::inputFreio);
    controls.sliderFreio = makeProgressive(hud, *controls.objFreioDinamico, Theme::kRed, &Controls::SliderFreiaTocou,
                                           &Controls::SliderFreiaSoltou);
}

} // namespace

void addDrivingControls(const Hud& hud) {
    Controls& controls = hud.controls;
    Object& layer = hud.addFading(hud.driving, "Direcao", Place::fill());
    controls.objVolante = addWheel(layer);
    controls.objCtrlSetaEsq = addArrow<controleSetaEsq>(hud, layer, "DirecaoEsquerda", "chevron_left", Hud::kMargin);
    controls.objCtrlSetaDir =
        addArrow<controleSetaDir>(hud, layer, "DirecaoDireita", "chevron_right", Hud::kMargin * 2 + kArrowSize.x);
    addPedals(hud, layer);
    // Has to stay last: a control added to the layer after this loop would be visible from the
    // start.
    for (const auto& control : layer.children()) control->setActive(false); // The scheme shows its own.
}

} // namespace vantor
