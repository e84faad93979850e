/*
 * Bakes the passengers' remarks: each phrase in kRemarks is spoken once by a man and once by a
 * woman, placed in a small room and saved under "voices/". With eight kinds of four phrases that
 * makes 64 clips, named like "voices/greeting_woman1". Annoyance makes the voice faster, higher,
 * livelier and louder.
 */
#include "bake/sounds/SoundBank.h"
#include "bake/sounds/Speech.h"

#include <array>
#include <fmt/core.h>

namespace vantor::synth {
namespace {

struct Remarks {
    const char* kind;
    bool annoyed;
    // All four must be given: a slot left out would be null, and bakeVoices builds a std::string
    // from each.
    std::array<const char*, 4> phrases;
};

constexpr Remarks kRemarks[] = {
    {"greeting", false, {"Bom dia, motorista!", "Olá, tudo bem?", "Opa! Com licença.", "Boa tarde!"}},
    {"goodbye", false, {"Obrigado, motorista!", "Valeu! Bom trabalho.", "Tchau, até amanhã!", "Boa viagem!"}},
    {"missed_stop",
     true,
     {"Ei! Passou do ponto!", "Motorista, eu ia descer!", "Ô! Eu dei o sinal!", "Para aí! Era o meu ponto!"}},
    {"too_fast",
     true,
     {"Vai mais devagar, motorista!", "Pra que tanta pressa?", "Isso aqui não é corrida!",
      "Tira o pé, pelo amor de Deus!"}},
    {"too_slow",
     true,
     {"Anda logo, motorista!", "Desse jeito eu perco a hora!", "A pé eu chegava antes!",
      "Vamos, que eu tenho horário!"}},
    {"complaint", true, {"Que absurdo!", "Ninguém merece!", "Vou reclamar na empresa!", "Tem gente aqui dentro, viu?"}},
    {"hard_braking",
     true,
     {"Ai! Cuidado com o freio!", "Quase que eu caio!", "Freia com calma, motorista!", "Eita! Segura aí!"}},
    {"open_door", false, {"Abre a porta, por favor!", "Vai descer!", "Pode abrir aqui atrás?", "Motorista, a porta!"}},
};

} // namespace

void bakeVoices() {
    for (const auto& [kind, annoyed, phrases] : kRemarks) {
        for (bool woman : {false, true}) {
            for (int number = 1; number <= int(phrases.size()); ++number) {
                std::string text = phrases[number - 1];
                // A woman says "Obrigada". Both words are 8 bytes long, and the rest of the phrase
                // stays.
                if (woman && text.starts_with("Obrigado")) text.replace(0, 8, "Obrigada");
                // The number picks the variant as well as the phrase, so the four phrases of a
                // kind come from four voices. An annoyed woman speaks at pitch 65, a calm man at
                // 38.
                const Speaker speaker{fmt::format("{}{}", woman ? 'f' : 'm', number), annoyed ? 178 : 160,
                                      (woman ? 55 : 38) + (annoyed ? 10 : 0), annoyed ? 95 : 70};
                saveClip(fmt::format("voices/{}_{}{}", kind, woman ? "woman" : "man", number),
                         speak(text, speaker).inRoom(0.22f, 0.25f), annoyed ? 0.6f : 0.45f);
            }
        }
    }
}

} // namespace vantor::synth
