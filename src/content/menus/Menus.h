#pragma once

namespace vantor {

/// Registers every menu scene, with the entry menu as scene 0.
void registerMenus();

// Their builders.
void buildEntryScene();
void buildBusChoice();
void buildModBusChoice();
void buildLiveryChoice();
void buildFolderLiveryChoice();
void buildModLiveryChoice();
void buildMapChoice();
void buildLineChoice();
void buildGraphicsOptions();
void buildExtraOptions();
void buildMoreExtraOptions();
void buildSimulationOptions();
void buildSoundOptions();
void buildVoiceOptions();
void buildModsMenu();
void buildSignEditor();
void buildCompatibilityNotice();
void buildFeaturesNotice();
void buildCredits();
void buildSavegameMenu();
void buildLoadingScene();
void buildProgressScene();

} // namespace vantor
