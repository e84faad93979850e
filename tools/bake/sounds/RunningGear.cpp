/*
 * Bakes the sounds of drivetrain, tyres, wind, collisions and wagons. The loops are layered: a
 * first layer is mostly set to a known RMS, blend adds others at levels that count against it, and
 * modulated makes the mix uneven. Layers take their length from a shared Signal, so they loop
 * together. bakeRunningGear and bakeTrains each start their own Dice, so a new draw in one leaves
 * the other as it was but shifts what follows within its own.
 */
#include "bake/sounds/Generators.h"
#include "bake/sounds/SoundBank.h"

#include <array>

namespace vantor::synth {
namespace {

constexpr float kLoopLevel = 0.2f;
constexpr std::array<Resonance, 5> kSheetMetal{{{310.0f, 9.0f, 1.0f},
                                                {740.0f, 14.0f, 1.0f},
                                                {1390.0f, 18.0f, 0.9f},
                                                {2480.0f, 20.0f, 0.7f},
                                                {3950.0f, 16.0f, 0.5f}}};

/// Meshing teeth or spinning blades: a wavering note, side bands from the shaft, and noise of the same colour.
Signal whine(float hertz, float shaftHertz, float breath, Dice& dice) {
    const Signal length = Signal::loop(3.0f);
    Signal note = waveringTone(length, hertz, 0.002f, {1.0f, 0.4f, 0.18f, 0.06f}, dice);
    // Modulating with the shaft's tone adds the side bands: a 3300 Hz note on a 90 Hz shaft gains
    // 3210 and 3390 Hz. The RMS of 1 makes `breath` a ratio to the note.
    note = note.modulated(tone(length, shaftHertz), 0.3f).withRms(1.0f);
    return note.blend(noise(length, dice).resonate(hertz * 1.1f, 1.5f), breath);
}

void bakeDrivetrain(Dice& dice) {
    saveClip("vehicle/turbo", whine(3300.0f, 90.0f, 0.9f, dice), kLoopLevel);
    saveClip("vehicle/transmission", whine(820.0f, 38.0f, 0.3f, dice), kLoopLevel);
    saveClip("vehicle/low_gear", whine(470.0f, 21.0f, 0.25f, dice), kLoopLevel);
    Signal retarder = whine(610.0f, 29.0f, 0.5f, dice);
    // The second whine lies a fifth above the first, 915 against 610 Hz, on the same 29 Hz shaft.
    retarder.blend(whine(915.0f, 29.0f, 0.2f, dice), 0.5f).blend(noise(retarder, dice).band(120.0f, 500.0f), 0.5f);
    saveClip("vehicle/retarder", retarder, kLoopLevel);
}

void bakeTyresAndWind(Dice& dice) {
    const Signal length = Signal::loop(4.0f);

    Signal road = noise(length, dice).band(45.0f, 260.0f).withRms(1.0f);
    road.blend(noise(length, dice).resonate(800.0f, 1.1f).lowPass(2200.0f), 0.55f);
    saveClip("vehicle/road", road.modulated(wander(length, 7.0f, dice), 0.15f), kLoopLevel);

    Signal skid = waveringTone(length, 880.0f, 0.035f, {1.0f, 0.55f, 0.3f, 0.12f}, dice).withRms(1.0f);
    // This note wavers independently of the first, so the interval between them keeps shifting.
    skid.blend(waveringTone(length, 1130.0f, 0.045f, {1.0f, 0.4f, 0.15f}, dice), 0.6f);
    skid.blend(noise(length, dice).band(250.0f, 2400.0f), 0.6f);
    saveClip("vehicle/skid", skid.modulated(wander(length, 45.0f, dice), 0.45f), kLoopLevel);

    Signal gravel = crackle(length, 900.0f, dice).band(500.0f, 4000.0f).withRms(1.0f);
    // Over 4 s this makes 88 clicks, each with its own pitch, on top of 3600 single-sample grains.
    gravel.blend(scatter(length, 22.0f, dice, [&] { return click(dice.between(500.0f, 1900.0f), dice); }), 0.6f);
    gravel.blend(noise(length, dice).lowPass(160.0f), 1.2f);
    saveClip("vehicle/offroad", gravel.modulated(wander(length, 8.0f, dice), 0.4f), kLoopLevel);

    Signal wind = noise(length, dice).band(90.0f, 750.0f).modulated(wander(length, 1.5f, dice), 0.4f).withRms(1.0f);
    // The sharp resonance turns noise into a whistle. A depth of 0.9 moves its gain between 0.1
    // and 1.9, so it nearly vanishes and returns.
    wind.blend(noise(length, dice).resonate(1250.0f, 9.0f).modulated(wander(length, 1.0f, dice), 0.9f), 0.25f);
    saveClip("vehicle/wind", wind, kLoopLevel);

    Signal bump = thump(58.0f, dice).add(clank(230.0f, 0.03f, dice), 0.25f, 0.02f);
    saveClip("vehicle/bump", bump.add(thump(75.0f, dice), 0.35f, 0.11f), 0.6f);
}

Signal metalScrape(const Signal& length, Dice& dice) {
    const Signal grit = crackle(length, 2500.0f, dice).modulated(wander(length, 25.0f, dice), 0.8f);
    // Both layers come from the same grit, so the ring of the metal and the bright scratching rise
    // and fall together. The scrape loops if `length` does.
    return grit.resonate(kSheetMetal).withRms(1.0f).blend(grit.band(1200.0f, 7000.0f), 0.45f);
}

Signal crash(Dice& dice) {
    Signal sound = thump(52.0f, dice);
    for (const float hertz : {140.0f, 260.0f, 430.0f}) {
        sound.add(clank(hertz, 0.13f, dice), 0.5f, dice.between(0.0f, 0.03f));
    }
    sound.add(metalScrape(Signal::once(0.7f), dice).shaped(burst(0.004f, 0.11f)).withPeak(0.9f));
    const auto debris = [&] { return clank(dice.between(900.0f, 1700.0f), 0.02f, dice); };
    // The debris starts after 0.1 s: 22 a second over 0.6 s gives 13 small clanks, which fade with
    // the burst.
    return sound.add(scatter(Signal::once(0.6f), 22.0f, dice, debris).shaped(burst(0.05f, 0.3f)), 0.3f, 0.1f);
}

void bakeCollisions(Dice& dice) {
    const Signal length = Signal::loop(3.0f);
    saveClip("vehicle/hard_drag", metalScrape(length, dice).blend(noise(length, dice).lowPass(200.0f), 0.7f), 0.16f);

    Signal brush = crackle(length, 1500.0f, dice).band(900.0f, 5000.0f).withRms(0.6f);
    brush.blend(noise(length, dice).band(70.0f, 450.0f), 1.0f);
    saveClip("vehicle/soft_drag", brush.modulated(wander(length, 11.0f, dice), 0.6f), 0.12f);

    Signal rubber = waveringTone(length, 145.0f, 0.08f, {1.0f, 0.8f, 0.6f, 0.4f, 0.3f}, dice).withRms(0.6f);
    saveClip("bus/bellows_scrape", rubber.blend(metalScrape(length, dice).lowPass(1800.0f), 1.0f), 0.15f);

    const Signal shortRun = Signal::once(0.45f);
    Signal scratch = metalScrape(shortRun, dice).highPass(900.0f).withRms(1.0f);
    scratch.blend(waveringTone(shortRun, 2300.0f, 0.05f, {1.0f, 0.4f}, dice), 0.5f);
    // The envelope ends at 0.45 s, the length of shortRun. Change both together, or the scratch is
    // cut off or trails into silence.
    saveClip("vehicle/scratch", scratch.shaped(envelope({{0.0f, 0.0f}, {0.04f, 1.0f}, {0.45f, 0.0f}})), 0.45f);

    // A knock is the loudest thing that the bus does: at full volume it stands out over the engine at full throttle.
    constexpr float kKnockDensity = 0.35f;
    constexpr float kKnockLevel = 0.98f;
    // The peak is set to 1 first, so that the ceiling acts alike on both knocks: 1 comes out near
    // 0.348, while 0.1 stays near 0.097. Quiet parts and the room's tail thus gain on the peak,
    // which makes the knock dense.
    saveClip("vehicle/hard_impact", crash(dice).inRoom(0.35f, 0.25f).withPeak(1.0f).saturated(kKnockDensity),
             kKnockLevel);
    const Signal rustle = crackle(shortRun, 1200.0f, dice).band(500.0f, 3500.0f).shaped(burst(0.01f, 0.09f));
    const Signal softKnock = thump(64.0f, dice).lowPass(500.0f).add(rustle.withPeak(0.35f));
    saveClip("vehicle/soft_impact", softKnock.withPeak(1.0f).saturated(kKnockDensity), kKnockLevel);
}

} // namespace

void bakeRunningGear() {
    Dice dice(3);
    bakeDrivetrain(dice);
    bakeTyresAndWind(dice);
    bakeCollisions(dice);
}

void bakeTrains() {
    Dice dice(4);
    // Four joints 1.1 s apart fill 4.4 s exactly, so the gap across the seam equals the others.
    // The length and the joint times have to change together.
    const Signal length = Signal::loop(4.4f);

    // Two bogies of two axles cross each rail joint.
    Signal joints = length;
    for (const float joint : {0.0f, 1.1f, 2.2f, 3.3f}) {
        // The offsets form two pairs: 0.13 s between the axles of a bogie, 0.42 s from the first
        // axle of one bogie to that of the next.
        for (const float axle : {0.0f, 0.13f, 0.42f, 0.55f}) {
            joints.add(thump(78.0f * dice.around(0.1f), dice), dice.around(0.2f), joint + axle);
            joints.add(clank(390.0f * dice.around(0.1f), 0.035f, dice), 0.55f, joint + axle);
        }
    }
    Signal rolling = noise(length, dice).band(40.0f, 380.0f).withRms(0.8f);
    rolling.blend(noise(length, dice).resonate(kSheetMetal), 0.3f).blend(joints, 1.0f);
    saveClip("traffic/wagon_driving", rolling.inRoom(0.5f, 0.3f), 0.16f);

    Signal standing =
        noise(length, dice).resonate(3100.0f, 2.0f).modulated(wander(length, 1.0f, dice), 0.4f).withRms(1.0f);
    // 0.9 a second over 4.4 s rounds to 4 clanks in each loop.
    standing.blend(scatter(length, 0.9f, dice, [&] { return clank(dice.between(250.0f, 700.0f), 0.04f, dice); }), 0.7f);
    saveClip("traffic/wagon_idle", standing, 0.012f);
}

} // namespace vantor::synth
