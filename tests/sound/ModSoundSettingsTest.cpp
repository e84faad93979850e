// What a mod's sound sections set, and what the game sets in their place, as the modding guide tells it.
#include "bus/QENControlesBus.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "playtest/Trip.h"
#include "support/SampleMod.h"

namespace vantor {
namespace {

using ModSoundSettings = ModTrip;

TEST_F(ModSoundSettings, TheHornPlaysAtItsClipsPitchAndFullVolumeWhileAOneShotKeepsItsOwn) {
    mod.set("sounds.txt", "volume", "0.3\npitch=2", "horn");
    mod.set("sounds.txt", "volume", "0.6\npitch=1.5", "genericButtonOn");
    startTrip();
    ASSERT_TRUE(tripIsReady());
    const QENControlesBus& bus = *playerBus();
    Input::Feed::action("Horn", true);
    frames(3);
    ASSERT_TRUE(bus.ASsomBuzina->isPlaying());
    EXPECT_EQ(bus.ASsomBuzina->pitch, 1);
    EXPECT_EQ(bus.ASsomBuzina->volume, 1);
    EXPECT_EQ(bus.ASsomLigaBotaoGenerico->pitch, 1.5f);
    EXPECT_EQ(bus.ASsomLigaBotaoGenerico->volume, 0.6f);
    Input::Feed::action("Horn", false);
    frames(3);
    EXPECT_FALSE(bus.ASsomBuzina->isPlaying());
}

} // namespace
} // namespace vantor
