/*
 * Settles the game's language once and puts English or Spanish texts on the labels of the entry
 * menu. The language is kept in a static member, so it can be read without an instance, and
 * settleLanguage has to run before that member holds anything.
 */
#include "menus/entry/QENCanvasEntrada_Translate.h"

#include "core/QenPrefs.h"
#include "platform/engine/Host.h"
#include "platform/ui/Label.h"

namespace vantor {

const std::string& QENCanvasEntrada_Translate::settleLanguage() {
    // Stands for "nothing stored", so it must never be the name of a language.
    constexpr const char* kNotChosen = "vazia";
    linguagemDoJogo = QenPrefs::GetString("idioma", kNotChosen);
    if (linguagemDoJogo == kNotChosen) {
        // Only these two are picked automatically: a system set to Spanish gets "en-US". "es-ES"
        // applies only if it is already stored.
        linguagemDoJogo = Host::language() == "Portuguese" ? "pt-BR" : "en-US";
        QenPrefs::SetString("idioma", linguagemDoJogo);
    }
    return linguagemDoJogo;
}

void QENCanvasEntrada_Translate::AplicaTraducao(const std::string& lang) {
    // For any other language, "pt-BR" included, the labels keep the texts they have in the scene.
    if (lang != "en-US" && lang != "es-ES") return;
    const struct {
        // A reference to the member itself, so the table is valid only during this call. A new
        // label needs a row here to be translated.
        const Ref<Label>& label;
        const char* english;
        const char* spanish;
    } lines[]{
        {jogarANoite, "Play at Night", "Jugar de noche"},
        {jogarTempoLocal, "Local Time", "Tiempo local"},
        {continuarJogo, "Continue Game...", "continuar juego..."},
        {iniciarJogo, "New\nGame...", "Nuevo\nJuego..."},
        {carregarSave, "Load\nSave...", "cargar\nposición guardada..."},
        {iniciarJogo2, "New Game...", "Nuevo Juego..."},
        {iniciarJogoMod, "Play with\nMod...", "Jugar con\nMod..."},
        {botaoMods, "Mods", "Mods"},
        {opcoesSom, "Sounds", "Sonido"},
        {opcoesJogo, "Simulation Settings", "opciones de simulación"},
        {opcoesGraficas, "Graphics Settings", "opciones gráficas"},
        {opcoesExtras, "Extras", "Extras"},
        {opcoesExtras2, "Extras 2", "Extras 2"},
        {opcoesConfigBaixas, "Low", "Low"},
        {opcoesConfigMedias, "Med", "Med"},
        {opcoesConfigAltas, "High", "High"},
        {opcoesConfigUltra, "Ultra", "Ultra"},
        {chuva, "Rain", "lluvia"},
        {resetOpcoes, "Reset Settings\nand Controls", "Restablecer ajustes y controles"},
        {avisoDesempenho, "If having\nperformance issues\ntry med or low buttons.",
         "Si tiene problemas de rendimiento, intente con los botones med o low."},
        {opcoesConfigsG1, "High", "High"},
        {opcoesConfigsG1Leve, "Med", "Med"},
        {opcoesUltraLeves, "Low", "Low"},
        {downloadPC, "Help and Tutorials Here", "Ayuda y tutoriales aquí"},
    };
    // Labels that are not set are skipped, so a scene may leave some out. After the test at the
    // top, a language other than "en-US" can only be "es-ES".
    for (const auto& [label, english, spanish] : lines)
        if (label) label->text = lang == "en-US" ? english : spanish;
}

} // namespace vantor
