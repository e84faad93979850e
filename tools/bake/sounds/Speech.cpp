/*
 * Has espeak-ng speak into memory and makes a Signal of the result. speak starts the library
 * through speechRate, sets the voice and its parameters, and hands espeak_Synth a local vector
 * that collectSamples fills through the events' user data. Those settings belong to the whole
 * library, so speak sets them again on each call. crowdMurmur lays several spoken phrases over one
 * another around a loop.
 */
#include "bake/sounds/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <array>
#include <stdexcept>

namespace vantor::synth {
namespace {

int collectSamples(short* samples, int count, espeak_EVENT* events) {
    auto& spoken = *static_cast<std::vector<float>*>(events->user_data);
    // The samples are null when the synthesis ends, and there is nothing to append then.
    if (samples) spoken.insert(spoken.end(), samples, samples + count);
    return 0;
}

/// Starts the synthesiser once, and answers with its sample rate.
float speechRate() {
    // A failed start is remembered too: later calls throw without trying again.
    static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) throw std::runtime_error("Cannot start espeak-ng");
    return float(rate);
}

} // namespace

Signal speak(const std::string& text, const Speaker& speaker) {
    const float rate = speechRate();
    if (espeak_SetVoiceByName(("pt-br+" + speaker.variant).c_str()) != EE_OK) {
        throw std::runtime_error("espeak-ng has no Brazilian Portuguese voice");
    }
    espeak_SetSynthCallback(collectSamples);
    espeak_SetParameter(espeakRATE, speaker.wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, speaker.pitch, 0);
    espeak_SetParameter(espeakRANGE, speaker.intonation, 0);

    std::vector<float> spoken;
    // In synchronous mode this returns after the last callback, so the local vector outlives its
    // use and is complete by the next line.
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &spoken);
    if (spoken.empty()) throw std::runtime_error("espeak-ng said nothing for: " + text);
    return Signal::fromSamples(std::move(spoken)).resampled(rate / kSampleRate).band(90.0f, 7000.0f).withPeak(1.0f);
}

Signal crowdMurmur(float seconds, int talkers, Dice& dice) {
    constexpr std::array kSmallTalk{
        "Aí eu falei pra ela, não dá, amanhã eu acordo cedo. Você acredita?",
        "Nossa, mas tá um calor hoje, né? Disseram que vai chover no fim de semana.",
        "Minha mãe ligou ontem, perguntou de você. Tá todo mundo bem lá, graças a Deus.",
        "O jogo foi bom demais, rapaz! Dois a um, no finalzinho.",
        "Eu desço logo depois da ponte. É pertinho, dá pra ir andando.",
        "Pois é, o preço do feijão subiu de novo. Assim não tem como.",
        "Ela começou no serviço novo segunda-feira, e tá gostando muito.",
    };
    constexpr std::array kVariants{"m3", "f2", "m1", "f4", "m7", "f3"};
    Signal crowd = Signal::loop(seconds);
    // Seven phrases against six variants: talker 6 has the first variant again but the seventh
    // phrase, so a pairing repeats only after 42 talkers.
    for (size_t talker = 0; talker < size_t(talkers); ++talker) {
        const Speaker speaker{kVariants[talker % kVariants.size()], int(dice.between(150.0f, 195.0f)),
                              int(dice.between(35.0f, 65.0f)), 75};
        const float nearness = dice.between(0.4f, 1.0f);
        const Signal voice = speak(kSmallTalk[talker % kSmallTalk.size()], speaker).lowPass(1800.0f * nearness);
        // Starts are spread evenly: 20 talkers in 12 s begin 0.6 s apart. A far talker is both
        // duller and quieter, as nearness sets the filter and the RMS.
        crowd.add(voice.withRms(nearness), 1.0f, seconds * float(talker) / float(talkers));
    }
    return crowd.highPass(160.0f);
}

} // namespace vantor::synth
