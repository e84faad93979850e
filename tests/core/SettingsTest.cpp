/*
 * Checks how preferences travel between memory and settings.txt, what happens when the file cannot
 * be written or read, and how the services behind them start and stop. Changes stay in memory
 * until SaveNow or the end of the engine writes them; when a write fails, the file and the values
 * in memory both stay as they were. Two last checks cover the mod folders and the help link.
 */
#include "content/core/Preload.h"
#include "core/QenPrefs.h"
#include "core/VantorConstantes.h"
#include "core/VantorPaths.h"
#include "core/qenRootPreload.h"
#include "platform/files/Files.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/MessageBox.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <filesystem>

namespace vantor {
namespace {

class SettingsTest : public EngineTest {
protected:
    std::string onDisk() { return Files::read(data.path() + "/settings.txt").value_or("no file"); }
};

TEST_F(SettingsTest, OnlySaveNowWrites) {
    EXPECT_FALSE(QenPrefs::HasKey("x"));
    QenPrefs::SetFloat("x", 0.8f);
    QenPrefs::SetString("skin", "  azul");
    QenPrefs::Save();
    // Save leaves the file empty; it exists by now, or the text would be "no file".
    EXPECT_EQ(onDisk(), "");
    EXPECT_EQ(QenPrefs::GetString("skin", ""), "  azul");

    QenPrefs::SaveNow();
    // The float 0.8 is written with the digits of its nearest double and still reads back as the
    // same float. Leading spaces last only in memory: after the write the value reads as "azul".
    EXPECT_EQ(onDisk(), "\n[p]\nx=0.800000011920929\nskin=  azul\n");
    EXPECT_EQ(QenPrefs::GetFloat("x", 0), 0.8f);
    EXPECT_EQ(QenPrefs::GetString("skin", ""), "azul");
}

TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndTheNewValuesAndSaysWhyInOneBoxAtATime) {
    data.write("settings.txt", "[p]\nmapa=Valverde\nidioma=pt-BR\n");
    QenPrefs::SetInt("CatracadosGeral", 12);
    const auto failToSave = [] {
        const FullDisk full;
        QenPrefs::SaveNow();
    };
    failToSave();
    // A second failure while the first box is waiting must not add another one. Once that box is
    // closed, a new failure may open a box again.
    failToSave();
    EXPECT_TRUE(log.has("Não foi possível salvar"));
    EXPECT_EQ(onDisk(), "[p]\nmapa=Valverde\nidioma=pt-BR\n");
    EXPECT_EQ(QenPrefs::GetInt("CatracadosGeral", 0), 12);
    frames(2);
    ASSERT_EQ(findComponents<MessageBox>().size(), 1u);
    EXPECT_EQ(findComponent<MessageBox>()->text(), "Não foi possível salvar as opções em " + data.path() +
                                                       "/settings.txt:\no arquivo ficaria grande demais");
    findComponent<MessageBox>()->close();
    frames(2);
    failToSave();
    frames(2);
    EXPECT_EQ(findComponents<MessageBox>().size(), 1u);

    // The disk has room again, so the value kept from the failed attempts now joins the old keys
    // in their section.
    QenPrefs::SaveNow();
    EXPECT_EQ(onDisk(), "[p]\nmapa=Valverde\nidioma=pt-BR\nCatracadosGeral=12\n\n");
}

TEST_F(SettingsTest, ASettingsFileTooLargeToReadSaysWhyAndIsLeftAsItIs) {
    const std::string path = data.write("settings.txt", "[p]\nmapa=Valverde\n");
    constexpr auto kTooLarge = Files::kMaxFileBytes + 1;
    // The file is one byte over the limit, so it cannot be read. Saving over it would lose its
    // content, hence the check that its size has not changed.
    std::filesystem::resize_file(path, kTooLarge);
    QenPrefs::SetInt("CatracadosGeral", 12);
    QenPrefs::SaveNow();
    EXPECT_TRUE(log.has("Não foi possível ler as opções em " + path + ": unreadable, or larger than 64 MB"));
    EXPECT_EQ(std::filesystem::file_size(path), kTooLarge);
    EXPECT_EQ(QenPrefs::GetInt("CatracadosGeral", 0), 12);
}

TEST_F(SettingsTest, LaterCopiesOfTheKeptObjectsGoQuietly) {
    registerPreloadScene();
    Scenes::add("menu", [] {
        addGameServices();
        Scenes::loadAdditive(qenRootPreload::kSceneName);
    });
    QenPrefs::SetInt("x", 1);
    // The kept objects survive the change of scene, so the second visit creates copies that have
    // to give way to the first ones.
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::load("menu");
        frames(20);
    }
    EXPECT_EQ(findComponents<QenPrefs>().size(), 1u);
    EXPECT_EQ(findComponents<qenRootPreload>().size(), 1u);
    EXPECT_EQ(log.count("Ignorou novo rootPreload"), 1);
    EXPECT_EQ(log.count("Tentando criar a pasta"), 2);
    EXPECT_EQ(onDisk(), "");
}

TEST_F(SettingsTest, AModFolderThatCannotBeMadeIsReported) {
    // A plain file with the folder's name blocks its creation. The failure is logged, and the maps
    // folder must be made all the same.
    data.write("buses", "in the way");
    addGameServices();
    EXPECT_TRUE(log.has("ERRO AO CRIAR A PASTA " + VantorPaths::pastaModsBuses + "!"));
    EXPECT_TRUE(Files::isFolder(VantorPaths::pastaModsMapas));
}

TEST(Settings, QuittingKeepsWhatTheSceneWritesAsItGoes) {
    struct Totals : Component {
        void onDestroy() override { QenPrefs::SetInt("CatracadosGeral", 7); }
    };
    const TempFolder data;
    {
        // The block ends the engine, which destroys the scene. The final write has to come after
        // that, or the value set in onDestroy would be lost.
        const Engine engine({.dataFolder = data.path()});
        addGameServices();
        Object::create("Bus").add<Totals>();
    }
    EXPECT_EQ(Files::read(data.path() + "/settings.txt"), "\n[p]\nCatracadosGeral=7\n");
}

TEST(Links, HelpOpensTheInstalledDocumentation) {
    EXPECT_EQ(VantorConstantes::helpLink(), "file://" + Files::assetPath("docs/controls.md"));
    EXPECT_EQ(VantorConstantes::socialLink(), "");
}

} // namespace
} // namespace vantor
