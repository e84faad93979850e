// The sample buses as they are written, as another system would have written them, and with hostile numbers.
#include <filesystem>
#include <regex>

#include "ModBusTest.h"
#include "bus/doors/QENCadaPortaBus.h"
#include "mods/DicCacheMods.h"
#include "platform/files/Text.h"
#include "platform/render/Renderer.h"
#include "platform/vehicle/modular/ModularVehicle.h"

namespace vantor {
namespace {

// Each test runs once for each sample bus, whose name is the test parameter. install writes a copy
// of the sample's files, rewritten if asked, loadSample loads that copy, and inventory boils the
// loaded bus down to numbers by which two loads can be compared.
class SampleBuses : public ModBusTest, public testing::WithParamInterface<std::string> {
protected:
    using Rewrite = std::function<std::string(const std::string&)>;

    /// Copies the sample in, with its INI texts and its file names rewritten.
    void install(const Rewrite& text = std::identity(), const Rewrite& name = std::identity()) {
        const std::string source = Files::assetPath("../../samples/buses/");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
            const std::string relative = entry.path().string().substr(source.size());
            // The parameter is matched against the start of the relative path, so it picks out
            // Circular.ini as well as whatever lies in paths that begin with Circular.
            if (!entry.is_regular_file() || !relative.starts_with(GetParam())) continue;
            const std::string bytes = *Files::read(entry.path());
            // The extension is tested on the name as it was before rewriting, so upper-casing the
            // names does not stop the texts from being rewritten. Other files are copied byte for
            // byte.
            write(name(relative), relative.ends_with(".txt") || relative.ends_with(".ini") ? text(bytes) : bytes);
        }
    }

    bool loadSample() { return loadMod(GetParam() + ".ini", "white.txt"); }

    /// Enough of the bus to tell whether anything failed to load.
    std::vector<std::size_t> inventory() {
        const auto renderers = bus->object().getAllInChildren<Renderer>(Include::Inactive);
        const auto textured =
            std::ranges::count_if(renderers, [](auto& each) { return !!each->sharedMaterial()->texture; });
        // The skin message counts as yes or no, so that how often it was logged makes no
        // difference to the comparison.
        return {bus->object().descendants(Include::Inactive).size(), std::size_t(textured),
                bus->multiSomFreioPisada.size(), std::size_t(log.count("Skin carregada: ") > 0),
                bus->object().get<ModularVehicle>()->gearbox.forwardRatios.size()};
    }
};

TEST_P(SampleBuses, LoadsWholeAndEverythingMoves) {
    install();
    ASSERT_TRUE(loadSample());
    EXPECT_FALSE(log.has("inexistente") || log.has("Falhou") || log.has(NumberSource::kLead));
    EXPECT_EQ(bus->multiSomFreioPisada.size(), 3u);
    for (const BusLampName& row : kBusLampNames) {
        const auto& materials = ((*bus).*row.lamp).material;
        EXPECT_TRUE(!row.code || materials[Completo] || materials[T1]) << row.code;
    }
    EXPECT_GT(doors->pedsSentados.size(), 10u);
    getReadyToGo();

    const Object& leaf = *doors->PortasDireitas.back()->objPortaFolha1[0];
    EXPECT_GT(leaf.childCount(), 0);
    doors->AbreFechaPortaDir3();
    drive(0, 0, 0, 3);
    EXPECT_NEAR(leaf.localEuler().y, 88, 2);
    doors->AbreFechaPortaDir3();
    drive(0, 0, 0, 2);

    bus->ClicouFarolBaixo();
    EXPECT_TRUE(glows(bus->texObjLuzFarolBaixo) && setup->posProjectorFarolBaixo->active());
    accelerateTo(60);
    frames(2);
    // At 60 the needle should stand at half of 249 degrees, which is 124.5, give or take 4.
    EXPECT_NEAR(bus->PNSPD.transform->localEuler().y, 249 / 2.0, 4);
    drive(0, 0.3f, 0, 1);
    EXPECT_TRUE(glows(bus->texObjSetasFreio, setup->rootT1Tech ? T1 : Completo));
}

TEST_P(SampleBuses, LoadsTheSameWithBackslashesOtherCaseCrLfAndAByteOrderMark) {
    const auto foreign = [](const std::string& text) {
        return "\xEF\xBB\xBF" + replaceAll(replaceAll(text, "/", "\\"), "\n", "\r\n");
    };
    // Only the file names are upper-cased: the texts and loadSample still ask for them in the old
    // spelling, so lookups have to ignore case.
    install(foreign, toUpper);
    ASSERT_TRUE(loadSample());
    EXPECT_FALSE(log.has("inexistente") || log.has("Falhou"));
    const auto found = inventory();
    install();
    // Emptied so that the second load reads the plain files just written instead of reusing what
    // the first left in the cache.
    DicCacheMods::ClearCache();
    ASSERT_TRUE(loadSample());
    EXPECT_EQ(found, inventory());
}

TEST_P(SampleBuses, HostileNumbersNeverReachThePhysics) {
    // Every number at once, then one family of keys at a time, so that the rest of the bus still runs.
    for (const char* keys : {"(?!enabled|articulated)\\w+", "mass\\d?", "radius|\\w+Rate|suspension\\w+", "pos.|size.",
                             "\\w*[rR]atio\\w*", "max_rpm|maxValue|blinking_speed|drag|anim\\w+"}) {
        for (const char* value : {"0", "-1", "3e38", "1e-38", "NaN"}) {
            SCOPED_TRACE(fmt::format("{} = {}", keys, value));
            // The key and its number must fill the line. The closing newline is only looked at,
            // not consumed, because it is also the opening newline of the next match: otherwise
            // every second one of several adjacent lines would be skipped. With the key mass and
            // the value NaN, "mass=900" becomes "mass=NaN".
            const std::regex number(fmt::format("\n({})=-?[0-9.]+(?=\n)", keys));
            install([&](const std::string& text) {
                return std::regex_replace(text, number, std::string("\n$1=") + value);
            });
            ASSERT_TRUE(loadSample());
            getReadyToGo();
            drive(1, 0, 0.5f, 2);
            EXPECT_TRUE(std::isfinite(bus->speedkmh) && std::isfinite(bus->busRPM));
            for (const auto& each : bus->object().descendants())
                ASSERT_TRUE(isFinite(each->position())) << each->path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both, SampleBuses, testing::Values("Circular", "Sanfonado"),
                         [](const auto& row) { return row.param; });

} // namespace
} // namespace vantor
