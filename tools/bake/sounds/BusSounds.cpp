/*
 * Synthesises the bus's switches, warnings, doors, brakes, fare collection and cabin loops, and
 * saves each as a clip. Short builders such as toggle, relay and doorMoving layer clicks, clanks,
 * thumps and air at set times, and mostly finish in inCabin for a common room sound. One Dice is
 * handed by reference through the groups, so the order of calls is part of the result.
 */
#include "bake/sounds/SoundBank.h"
#include "bake/sounds/Speech.h"

#include <array>

namespace vantor::synth {
namespace {

// Shared by the door warning and the bell, which ring it at different pitches.
constexpr std::array<Mode, 4> kChime{
    {{1.0f, 0.3f, 1.0f}, {2.01f, 0.16f, 0.3f}, {2.76f, 0.1f, 0.25f}, {5.4f, 0.04f, 0.12f}}};

Signal inCabin(const Signal& sound) { return sound.inRoom(0.22f, 0.3f); }

/// A switch going over its detent and landing.
Signal toggle(float firstHertz, float secondHertz, float gap, Dice& dice) {
    // The first click is the weaker, at 0.55, and the landing follows at full strength after the
    // gap, given in seconds.
    return inCabin(click(firstHertz, dice).scaled(0.55f).add(click(secondHertz, dice), 1.0f, gap));
}

Signal relay(float hertz, Dice& dice) {
    // The contact's click is followed 2 ms later by a duller clank at 0.45 of its pitch: 2300 Hz
    // brings 1035 Hz.
    return click(hertz, dice).add(clank(hertz * 0.45f, 0.008f, dice), 0.5f, 0.002f);
}

void bakeSwitches(Dice& dice) {
    // Switching on steps up in pitch and switching off steps down, so the two can be told apart by
    // ear.
    saveClip("bus/button_on", toggle(1900.0f, 2700.0f, 0.035f, dice), 0.3f);
    saveClip("bus/button_off", toggle(2400.0f, 1500.0f, 0.03f, dice), 0.27f);
    saveClip("bus/stalk", toggle(1300.0f, 950.0f, 0.05f, dice), 0.33f);
    saveClip("bus/gear_button", toggle(1500.0f, 1100.0f, 0.09f, dice).add(airBlast(0.14f, 3400.0f, dice), 0.16f, 0.16f),
             0.33f);
    saveClip("bus/beep", inCabin(beep(2350.0f, 0.11f)), 0.16f);

    // The relay closes, and opens again half a cycle later.
    const Signal tick = inCabin(relay(2300.0f, dice).add(relay(1650.0f, dice), 0.7f, 0.4f));
    saveClip("bus/blinker_tick", tick, 0.26f);
    // The loop's one second sets the blinking rate. The relay opens at 0.6 here, against 0.4 in
    // the single tick.
    saveClip("bus/blinker_loop",
             Signal::loop(1.0f).add(inCabin(relay(2300.0f, dice).add(relay(1650.0f, dice), 0.7f, 0.6f))), 0.012f);

    Signal powerOn = toggle(1700.0f, 1200.0f, 0.06f, dice).add(clank(310.0f, 0.03f, dice), 1.0f, 0.14f);
    // Two beeps of 0.22 s at 0.4 and 0.75, which leaves 0.13 s of silence between them.
    powerOn.add(beep(1950.0f, 0.22f), 0.8f, 0.4f).add(beep(1950.0f, 0.22f), 0.8f, 0.75f);
    saveClip("bus/power_on", inCabin(powerOn), 0.95f);
    saveClip("bus/power_off", toggle(1200.0f, 1700.0f, 0.05f, dice).add(clank(260.0f, 0.035f, dice), 0.9f, 0.13f),
             0.3f);
}

Signal horn(Dice& dice) {
    constexpr std::array<Resonance, 3> kTrumpet{{{720.0f, 2.0f, 1.0f}, {1500.0f, 3.0f, 1.1f}, {2700.0f, 3.0f, 0.6f}}};
    Signal reeds = Signal::loop(1.5f);
    // Two reeds about a minor third apart, sounding together as a chord.
    for (const float hertz : {311.0f, 370.0f}) {
        reeds.add(tone(reeds, hertz, {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.33f, 0.26f, 0.2f, 0.15f, 0.1f}));
    }
    // The level is set before saturating, because the amount of distortion depends on how loud the
    // signal goes in.
    Signal sound = reeds.resonate(kTrumpet).add(reeds, 0.25f).withRms(1.0f).saturated(2.0f);
    return sound.blend(noise(sound, dice).band(1500.0f, 6000.0f), 0.04f).inRoom(0.3f, 0.2f);
}

void bakeWarnings(Dice& dice) {
    saveClip("bus/horn", horn(dice), 0.24f);
    // The beep fills 0.42 s of a 0.9 s loop; the rest carries only its echo in the room.
    saveClip("bus/reverse_beeper", Signal::loop(0.9f).add(beep(1180.0f, 0.42f).inRoom(0.35f, 0.3f)), 0.05f);
    saveClip("bus/door_warning", Signal::loop(1.6f).add(inCabin(ring(kChime, 880.0f))), 0.012f);
    // Two strokes, the second lower and 0.28 s later, while the first still rings.
    saveClip("bus/bell", inCabin(ring(kChime, 1319.0f).add(ring(kChime, 1047.0f), 1.0f, 0.28f)), 0.85f);
}

// What sets one door apart from another. The name goes into the clip names. The other pitches in
// doorMoving are multiples of the valve's and the leaf's, so changing one of these moves several
// layers at once.
struct Door {
    const char* name;
    float travelSeconds;
    float valveHertz;
    float leafHertz;
};

/// The valve lets go, the ram pushes the leaves along their track, and they land.
Signal doorMoving(const Door& door, bool closing, Dice& dice) {
    const float travel = door.travelSeconds;
    const Signal length = Signal::once(travel);
    // Rollers and ram are brought to fixed peaks first, so their balance holds whatever the door's
    // pitches do to the resonances.
    const Signal rollers = crackle(length, 500.0f, dice).resonate(door.leafHertz * 6.0f, 3.0f).withPeak(1.0f);
    const Signal ram = noise(length, dice).resonate(door.valveHertz * 1.2f, 2.5f).withPeak(0.7f);
    // Full speed at 40 percent of the travel, slowing from 85 percent. For a travel of 0.85 s that
    // is at 0.34 s and about 0.72 s.
    const Shape motion = envelope({{0.0f, 0.0f}, {travel * 0.4f, 1.0f}, {travel * 0.85f, 0.7f}, {travel, 0.0f}});

    // Closing lets out a shorter and lower blast: for the first door 0.43 s at 2640 Hz, against
    // 0.72 s at 3300 Hz when opening.
    Signal sound = airBlast(travel * (closing ? 0.5f : 0.85f), door.valveHertz * (closing ? 0.8f : 1.0f), dice);
    // add changes the signal it is called on, so the constant rollers are copied first. Starting
    // 0.1 s in, the motion fades out just beneath the landing.
    sound.add(Signal(rollers).add(ram).shaped(motion), 0.22f, 0.1f);
    sound.add(thump(door.leafHertz, dice), closing ? 1.0f : 0.45f, travel + 0.05f);
    sound.add(clank(door.leafHertz * 5.0f, 0.035f, dice), 0.3f, travel + 0.07f);
    // A closing door also bounces once against its seal and ends with a last puff of air. With a
    // travel of 0.85 s these come at 0.99 s and 1.07 s.
    if (closing) {
        sound.add(thump(door.leafHertz * 1.2f, dice), 0.6f, travel + 0.14f);
        sound.add(airBlast(0.2f, door.valveHertz * 1.2f, dice), 0.3f, travel + 0.22f);
    }
    return inCabin(sound);
}

void bakeAirSystem(Dice& dice) {
    // Within each side, the slower doors have deeper valves and leaves, so they sound heavier.
    constexpr std::array<Door, 6> kDoors{{{"door1", 0.85f, 3300.0f, 86.0f},
                                          {"door2", 1.05f, 2500.0f, 70.0f},
                                          {"door3", 1.2f, 1900.0f, 60.0f},
                                          {"left_door1", 0.9f, 3700.0f, 94.0f},
                                          {"left_door2", 1.0f, 2850.0f, 78.0f},
                                          {"left_door3", 1.15f, 2200.0f, 65.0f}}};
    for (const Door& door : kDoors) {
        saveClip(std::string("bus/") + door.name + "_open", doorMoving(door, false, dice), 0.8f);
        saveClip(std::string("bus/") + door.name + "_close", doorMoving(door, true, dice), 0.85f);
    }

    saveClip("bus/brake_release1", airBlast(0.45f, 3000.0f, dice), 0.6f);
    saveClip("bus/brake_release2", airBlast(0.7f, 2300.0f, dice), 0.6f);
    // A double release: a short puff, then a longer and softer one 0.19 s after the start.
    saveClip("bus/brake_release3", airBlast(0.16f, 3700.0f, dice).add(airBlast(0.4f, 3400.0f, dice), 0.8f, 0.19f),
             0.6f);

    // Spring brakes: applying them dumps the air, releasing them fills the chambers.
    Signal apply = click(900.0f, dice).scaled(0.6f).add(airBlast(1.1f, 2700.0f, dice), 1.0f, 0.05f);
    saveClip("bus/parking_brake_on", inCabin(apply.add(thump(62.0f, dice), 0.35f, 0.3f)), 0.5f);
    Signal release = click(1100.0f, dice).add(airBlast(0.7f, 1500.0f, dice).lowPass(3500.0f), 0.6f, 0.06f);
    saveClip("bus/parking_brake_off", inCabin(release.add(clank(190.0f, 0.05f, dice), 0.3f, 0.5f)), 0.38f);
}

void bakeFareCollection(Dice& dice) {
    saveClip("bus/validator", inCabin(beep(2090.0f, 0.09f).add(beep(2790.0f, 0.16f), 1.0f, 0.11f)), 0.3f);

    Signal turnstile = clank(520.0f, 0.03f, dice).scaled(0.6f);
    // The ratchet's clicks come at uneven gaps, 0.09 s at first and 0.06 s at the shortest, with a
    // slightly different pitch each time. The heavy stop at 0.55 s ends the turn.
    for (const float time : {0.13f, 0.22f, 0.29f, 0.35f, 0.42f}) {
        turnstile.add(clank(1150.0f * dice.around(0.06f), 0.012f, dice), 0.45f, time);
    }
    turnstile.add(clank(340.0f, 0.08f, dice), 1.0f, 0.55f).add(thump(110.0f, dice), 0.6f, 0.55f);
    saveClip("bus/turnstile", inCabin(turnstile), 0.7f);

    // The conductor signals "all off" by rapping a coin on the handrail, or by calling out.
    constexpr std::array<Mode, 4> kRail{
        {{1.0f, 0.05f, 0.7f}, {1.9f, 0.04f, 1.0f}, {2.7f, 0.03f, 0.8f}, {4.3f, 0.02f, 0.5f}}};
    // One rap is made once and repeated, so the strokes sound like the same coin on the same rail.
    // Each clip copies it before adding, as the original has to stay a single stroke.
    const Signal rap = ring(kRail, 1480.0f).add(click(2800.0f, dice), 0.5f);
    saveClip("bus/conductor1", inCabin(Signal(rap).add(rap, 0.9f, 0.17f)), 0.5f);
    saveClip("bus/conductor2", inCabin(Signal(rap).add(rap, 0.7f, 0.12f).add(rap, 1.0f, 0.25f)), 0.5f);
    saveClip("bus/conductor3", inCabin(speak("Pode ir, motorista!", {"m3", 175, 45, 85})), 0.5f);
}

Signal fan(float bladeHertz, float airHertz, Dice& dice) {
    const Signal length = Signal::loop(3.0f);
    const Signal air = noise(length, dice);
    // A steady rush of air with a weaker hiss around 2.5 times its upper limit.
    Signal sound = air.band(120.0f, airHertz).withRms(1.0f).blend(air.resonate(airHertz * 2.5f, 1.0f), 0.25f);
    // The blades make the air throb at their own rate. The 3.1 ms echo then colours it like a
    // duct, with peaks about 323 Hz apart.
    sound = sound.modulated(tone(length, bladeHertz), 0.25f).echoed(0.0031f, 0.35f);
    return sound.blend(waveringTone(length, bladeHertz, 0.002f, {1.0f, 0.6f, 0.25f, 0.2f}, dice), 0.3f);
}

Signal bodyRattle(Dice& dice) {
    const Signal length = Signal::loop(5.0f);
    // A loose part bounces a few times whenever it is jolted.
    const auto loosePart = [&] {
        const Signal hit = clank(dice.between(260.0f, 1300.0f), 0.012f, dice);
        const float gap = dice.between(0.03f, 0.07f);
        // Each bounce is weaker and comes sooner: with a gap of 0.05 s the hits fall at 0, 0.05
        // and 0.09 s.
        return Signal(hit).add(hit, 0.6f, gap).add(hit, 0.35f, gap * 1.8f);
    };
    // The builder is handed over as a function, so that jolts can differ in pitch and spacing. Low
    // thumps of the body are mixed in below.
    Signal rattle = scatter(length, 16.0f, dice, loosePart).withRms(1.0f);
    rattle.blend(scatter(length, 5.0f, dice, [&] { return thump(dice.between(55.0f, 130.0f), dice); }), 0.8f);
    return inCabin(rattle.lowPass(4500.0f));
}

Signal brakeSqueal(Dice& dice) {
    const Signal length = Signal::loop(3.0f);
    // The two squealing tones are not in a whole ratio, which makes the sound harsh rather than
    // musical.
    Signal squeal = waveringTone(length, 2150.0f, 0.004f, {1.0f, 0.35f, 0.12f}, dice).withRms(1.0f);
    squeal.blend(waveringTone(length, 3420.0f, 0.003f, {1.0f, 0.1f}, dice), 0.35f);
    // The drum is never quite round, so the lining bites once a turn.
    return squeal.blend(noise(length, dice).band(400.0f, 2500.0f), 0.5f).modulated(tone(length, 3.3f), 0.4f);
}

void bakeCabinLoops(Dice& dice) {
    // The two speeds differ in both blade pitch and brightness of the air, not just in loudness.
    saveClip("bus/air_conditioning_slow", fan(118.0f, 800.0f, dice), 0.07f);
    saveClip("bus/air_conditioning_fast", fan(187.0f, 1500.0f, dice), 0.07f);
    saveClip("bus/cooling_fan", fan(265.0f, 1100.0f, dice), 0.12f);
    saveClip("bus/body_rattle", bodyRattle(dice), 0.12f);
    saveClip("bus/brake_squeal", brakeSqueal(dice), 0.06f);
    saveClip("bus/chatter", crowdMurmur(12.0f, 12, dice).inRoom(0.35f, 0.7f), 0.18f);
}

} // namespace

void bakeBusSounds() {
    // A fixed seed makes the clips come out the same each time. Adding or moving a sound that
    // draws from the dice also alters those baked after it.
    Dice dice(2);
    bakeSwitches(dice);
    bakeWarnings(dice);
    bakeAirSystem(dice);
    bakeFareCollection(dice);
    bakeCabinLoops(dice);
}

} // namespace vantor::synth
