/*
 * Builds the sounds around the bus from noise, tones and synthesised speech, and saves them under
 * "ambience/". Each builder of a loop starts from a Signal of the wanted length, lays random
 * events over a bed of filtered noise, and leaves the final loudness to saveClip. One Dice runs
 * through all of bakeSurroundings, so the order of the draws, within a builder and between clips,
 * decides how every later clip sounds. Announcements draw nothing from it.
 */
#include "bake/sounds/SoundBank.h"
#include "bake/sounds/Speech.h"

#include <array>
#include <cmath>

namespace vantor::synth {
namespace {

constexpr std::array kWhistle{1.0f, 0.12f};

Signal rain(float dropsPerSecond, float roar, Dice& dice) {
    const Signal length = Signal::loop(7.0f);
    // The fine patter is asked for at 30 times the rate of the separate drops, 1350 a second for
    // the light rain's 45. At RMS 1 it is the reference for the weights of the two layers below.
    Signal sound = crackle(length, dropsPerSecond * 30.0f, dice).band(1200.0f, 7000.0f).withRms(1.0f);
    sound.blend(scatter(length, dropsPerSecond, dice, [&] { return click(dice.between(700.0f, 2800.0f), dice); }),
                0.6f);
    sound.blend(noise(length, dice).band(110.0f, 1100.0f), roar);
    return sound.modulated(wander(length, 0.7f, dice), 0.18f);
}

/// A run of whistled notes, each sliding from one pitch to another.
Signal birdCall(Dice& dice) {
    const float hertz = dice.between(1900.0f, 4200.0f);
    const float noteSeconds = dice.between(0.05f, 0.2f);
    const float slide = dice.between(0.7f, 1.35f);
    const Shape swell = envelope({{0.0f, 0.0f}, {noteSeconds * 0.25f, 1.0f}, {noteSeconds, 0.0f}});
    Signal call = Signal::once(0.0f);
    // Notes start one and a half lengths apart, which leaves half a note of silence. With notes of
    // 0.1 s and an end of 0.5 s they start at 0, 0.15, 0.3 and 0.45 s; the last one may sound past
    // the end.
    for (float start = 0.0f, end = dice.between(0.3f, 1.1f); start < end; start += noteSeconds * 1.5f) {
        const float from = hertz * dice.around(0.06f);
        // The pitch rises by 12% and then slides to its end: from 3000 Hz to 3360 Hz, and down to
        // 2100 Hz with a slide of 0.7.
        const Shape pitch = envelope({{0.0f, from}, {noteSeconds * 0.4f, from * 1.12f}, {noteSeconds, from * slide}});
        call.add(tone(Signal::once(noteSeconds), pitch, kWhistle).shaped(swell), dice.around(0.3f), start);
    }
    return call;
}

Signal breeze(const Signal& length, Dice& dice) {
    return noise(length, dice).band(200.0f, 1600.0f).modulated(wander(length, 0.4f, dice), 0.6f);
}

Signal countryside(Dice& dice) {
    const Signal length = Signal::loop(14.0f);
    const Signal birds = scatter(length, 1.1f, dice, [&] { return birdCall(dice); }).inRoom(0.7f, 0.35f);
    // The birds are brought to RMS 1 first, so the breeze's share does not depend on how loud the
    // random calls came out.
    return birds.withRms(1.0f).blend(breeze(length, dice), 0.5f);
}

Signal night(Dice& dice) {
    const Signal length = Signal::loop(6.0f);
    Signal crickets = length;
    for (const float hertz : {3900.0f, 4450.0f, 4900.0f}) {
        const Signal stroke = tone(Signal::once(0.03f), hertz).shaped(burst(0.006f, 0.006f));
        // add changes the signal it is called on, hence the copy. Strokes of 0.03 s every 0.034 s
        // leave 4 ms of silence between them.
        const Signal chirp = Signal(stroke).add(stroke, 1.0f, 0.034f).add(stroke, 0.8f, 0.068f);
        // Rounding fits a whole number of chirps into the loop, so the rhythm runs on evenly over
        // the seam: 12 chirps in 6 s come every 0.5 s.
        const float period = length.seconds() / std::round(dice.between(10.0f, 19.0f));
        const float offset = dice.between(0.0f, period);
        // Stopping half a period early keeps the rounding errors summed up in start from adding
        // one chirp too many, on top of the first.
        for (float start = 0.0f; start < length.seconds() - period * 0.5f; start += period) {
            crickets.add(chirp, dice.around(0.3f), offset + start);
        }
    }
    return crickets.inRoom(0.4f, 0.4f).withRms(1.0f).blend(breeze(length, dice).lowPass(600.0f), 0.5f);
}

Signal surf(Dice& dice) {
    Signal sea = noise(Signal::loop(15.0f), dice).band(50.0f, 500.0f).withRms(0.3f);
    // The gaps are uneven, 4.6 s, 5.5 s and, over the seam, 4.9 s, so the waves do not sound like
    // clockwork.
    for (const float start : {0.0f, 4.6f, 10.1f}) {
        // The low and the high band are cut from the same noise. The foam peaks at 2.8 s, 0.7 s
        // after the wave breaks.
        const Signal water = noise(Signal::once(8.0f), dice);
        const Shape breaking = envelope({{0.0f, 0.0f}, {1.6f, 0.4f}, {2.1f, 1.0f}, {3.4f, 0.35f}, {6.0f, 0.0f}});
        const Shape foaming = envelope({{1.8f, 0.0f}, {2.8f, 1.0f}, {5.0f, 0.35f}, {8.0f, 0.0f}});
        sea.add(water.band(60.0f, 900.0f).withRms(1.0f).shaped(breaking), dice.around(0.25f), start);
        sea.add(water.band(1200.0f, 5000.0f).withRms(0.4f).shaped(foaming), dice.around(0.25f), start);
    }
    return sea;
}

Signal town(Dice& dice) {
    const Signal length = Signal::loop(14.0f);
    const auto distantCar = [&] {
        const Signal pass = Signal::once(5.0f);
        const float hertz = dice.between(60.0f, 120.0f);
        constexpr std::array kEngine{1.0f, 0.7f, 0.4f, 0.2f};
        // The pitch drops by a tenth around the loudest moment at 2.5 s, as it does when a car
        // passes: 100 Hz becomes 90 Hz.
        Signal car = tone(pass, envelope({{1.8f, hertz}, {3.2f, hertz * 0.9f}}), kEngine).withRms(0.5f);
        car.blend(noise(pass, dice).resonate(650.0f, 0.8f).lowPass(1800.0f), 1.0f);
        return car.shaped(envelope({{0.0f, 0.0f}, {1.7f, 0.35f}, {2.5f, 1.0f}, {3.3f, 0.35f}, {5.0f, 0.0f}}));
    };
    Signal sound = noise(length, dice).band(40.0f, 260.0f).withRms(1.0f);
    sound.blend(scatter(length, 0.45f, dice, distantCar), 1.0f);
    sound.blend(scatter(length, 0.25f, dice, [&] { return birdCall(dice); }), 0.12f);
    return sound.blend(crowdMurmur(length.seconds(), 5, dice), 0.25f).inRoom(0.8f, 0.4f);
}

/// A chime, then the words through horn loudspeakers in a concrete hall.
Signal announcement(const std::string& text) {
    constexpr std::array<Mode, 3> kBar{{{1.0f, 0.35f, 1.0f}, {2.0f, 0.2f, 0.2f}, {3.9f, 0.08f, 0.15f}}};
    Signal sound =
        ring(kBar, 523.0f).add(ring(kBar, 659.0f), 1.0f, 0.35f).add(ring(kBar, 784.0f), 1.0f, 0.7f).withPeak(0.5f);
    // The words start a second after the third note is struck at 0.7 s, while the chime's peak of
    // 0.5 keeps it below them.
    sound.add(speak(text, {"f2", 150, 52, 55}).saturated(0.7f), 1.0f, 1.7f);
    return sound.band(300.0f, 3800.0f).echoed(0.13f, 0.25f).inRoom(1.3f, 0.45f);
}

} // namespace

void bakeSurroundings() {
    // The fixed seed makes a bake repeatable. A clip inserted between others shifts the draws of
    // those after it.
    Dice dice(5);
    saveClip("ambience/rain_light", rain(45.0f, 0.35f, dice), 0.05f);
    saveClip("ambience/rain_heavy", rain(160.0f, 1.0f, dice), 0.1f);
    saveClip("ambience/countryside", countryside(dice), 0.05f);
    saveClip("ambience/night", night(dice), 0.03f);
    saveClip("ambience/sea", surf(dice), 0.1f);
    saveClip("ambience/town", town(dice), 0.07f);
    saveClip("ambience/terminal", crowdMurmur(12.0f, 20, dice).inRoom(1.6f, 1.2f), 0.08f);
}

void bakeAnnouncements() {
    constexpr std::array kTexts{
        "Senhores passageiros, embarque imediato na plataforma três. Boa viagem!",
        "Atenção: não deixe sua bagagem desacompanhada.",
        "Para sua segurança, aguarde o ônibus atrás da faixa amarela.",
        "Tenha em mãos a sua passagem e um documento com foto.",
    };
    for (size_t i = 0; i < kTexts.size(); ++i) {
        saveClip("ambience/announcement" + std::to_string(i + 1), announcement(kTexts[i]), 0.7f);
    }
}

} // namespace vantor::synth
