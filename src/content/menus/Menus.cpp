/*
 * Ties scene names to the functions that build them. The table pairs a name with a builder, and
 * registerMenus() passes the pairs to Scenes, so a builder is stored as a plain pointer here and
 * not called. The same function marks the entry menu as the indexed scene and sets up the folder
 * of bus pictures.
 */
#include "content/menus/Menus.h"

#include "menus/MenuScene.h"
#include "menus/MenuScripts.h"
#include "platform/render/Texture.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace vantor {
namespace {

constexpr struct {
    const char* name;
    // A plain function pointer, so an entry can be a free function or a lambda that captures
    // nothing, as the last row shows.
    void (*build)();
} kMenuScenes[]{
    {MenuScene::kEntry, buildEntryScene},
    {MenuScene::kCompatibilityNotice, buildCompatibilityNotice},
    {MenuScene::kFeaturesNotice, buildFeaturesNotice},
    {MenuScene::kBus, buildBusChoice},
    {MenuScene::kModBus, buildModBusChoice},
    {MenuScene::kLivery, buildLiveryChoice},
    {MenuScene::kFolderLivery, buildFolderLiveryChoice},
    {MenuScene::kModLivery, buildModLiveryChoice},
    {MenuScene::kMap, buildMapChoice},
    {MenuScene::kLine, buildLineChoice},
    {MenuScene::kLoading, buildLoadingScene},
    {MenuScene::kSavegames, buildSavegameMenu},
    {MenuScene::kMods, buildModsMenu},
    {MenuScene::kSignEditor, buildSignEditor},
    {MenuScene::kCredits, buildCredits},
    {MenuScene::kGraphics, buildGraphicsOptions},
    {MenuScene::kExtras, buildExtraOptions},
    {MenuScene::kExtras2, buildMoreExtraOptions},
    {MenuScene::kSimulation, buildSimulationOptions},
    {MenuScene::kSound, buildSoundOptions},
    {MenuScene::kVoices, buildVoiceOptions},
    {"carregaCenaAsync", buildProgressScene},
    {"cenasaida", [] { Object::create("Saida").add<cenasaida>(); }},
};

} // namespace

void registerMenus() {
    for (const auto& [name, build] : kMenuScenes) Scenes::add(name, build);
    // The list holds one name, so index 0 is the entry menu and the other scenes are reached by
    // name.
    Scenes::setIndexed({MenuScene::kEntry});
    // Blank until the bus choice draws the bus's side into it.
    Resources::addFolder<Texture>("imgsBus/", [](const std::string&) { return Texture::renderTarget(1024, 288); });
}

} // namespace vantor
