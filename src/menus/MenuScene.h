/*
 * Gathers the scene names that menu code loads by, with helpers for going home and reading keys.
 */
#pragma once

#include "platform/input/Key.h"

namespace vantor {

/// The names of the menu scenes.
struct MenuScene {
    // goHome loads by this index and not by the name below, so the entry menu has to stay at index
    // 0. VantorConstantes::endTrip relies on the same number.
    static constexpr int kEntryIndex = 0;
    static constexpr const char* kEntry = "menuInicial";
    static constexpr const char* kCompatibilityNotice = "avisoCompatibilidade";
    static constexpr const char* kFeaturesNotice = "avisoRecursos";
    // The constants are plain character pointers: comparing two with == compares addresses, so
    // compare them as strings.
    static constexpr const char* kBus = "LOAD1_cenaEscolhaOnibus";
    static constexpr const char* kModBus = "LOAD1_cenaEscolhaOnibusMod";
    static constexpr const char* kLivery = "LOAD2_cenaEscolhaSkin";
    static constexpr const char* kFolderLivery = "LOAD2_cenaEscolhaSkinPasta";
    static constexpr const char* kModLivery = "LOAD2_cenaEscolhaSkinMod";
    static constexpr const char* kMap = "LOAD3_cenaEscolhaMapa";
    static constexpr const char* kLine = "LOAD4_cenaEscolhaLinha";
    // VantorConstantes::CarregaMapaAgora spells this name out itself, so a change here has to be
    // made there as well.
    static constexpr const char* kLoading = "carregaMapa";
    static constexpr const char* kSavegames = "cenaSavegames";
    static constexpr const char* kMods = "cenaMods";
    static constexpr const char* kSignEditor = "MOD_letreiros";
    static constexpr const char* kCredits = "cenaAgradecimentos";
    static constexpr const char* kGraphics = "op graficos";
    static constexpr const char* kExtras = "op extras";
    static constexpr const char* kExtras2 = "op extras 2";
    static constexpr const char* kSimulation = "op jogo";
    static constexpr const char* kSound = "op som";
    static constexpr const char* kVoices = "op vozes";

    static void goHome();
    /// The key was let go in this frame, and no dialog is over the menu to take it.
    static bool keyReleased(Key key);
};

} // namespace vantor
