/*
 * Checks the card that tells the driver how to set off, by turning its rows into one line of text
 * and comparing that with the state of the bus. The helper steps reads the card as it stands now,
 * so tests advance frames or time before each reading. One test watches an automatic start from
 * the first frame, one does each step by key, and one checks that the card makes room for other
 * windows.
 */
#include "controls/HudTest.h"

#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "platform/ui/Widgets.h"
#include <set>

namespace vantor {
namespace {

using DriveOffCard = HudTest;

/// The steps that the card lists, with the key of each that is still to do.
std::string steps() {
    std::string listed;
    const Ref<Object> card = findObject("ComoPartir");
    if (!card) return "no card";
    for (const Object* row : card->childList()) {
        if (row->name() != "Passo" || !row->activeSelf()) continue;
        std::string key;
        for (const Object* part : row->childList()) {
            const auto label = part->get<Label>();
            // Labels in the icon font hold symbols rather than words and would garble the text.
            if (label && label->font != Font::Icons) listed += label->text;
            if (part->name() == "Key" && part->activeSelf())
                key = " [" + part->childList().front()->get<Label>()->text + "]";
        }
        // The key is added after the whole row has been read, so it comes last wherever it sits in
        // the row: "Put it in gear [M]; ". Once a step is done its key is hidden, and only the
        // words remain.
        listed += key + "; ";
    }
    return listed;
}

TEST_F(DriveOffCard, WhatTheBusDoesByItselfNeverAsksForTheDriver) {
    loadTrip();
    std::set<std::string> shown;
    const auto engineRuns = [&] {
        // The order matters: canvas() dereferences the instance and bus() the script, and both are
        // null early in the load.
        return QenMobileControls::instance && canvas().scriptControlesBus && bus().motorLigado;
    };
    // The time limit ends the loop if the engine never starts; the comparison below then fails
    // instead of the test hanging.
    while (!engineRuns() && Time::now() < 6) {
        frames(1);
        // A set keeps each distinct text once however many frames it lasts, yet a wrong text shown
        // for a single frame is still caught.
        shown.insert(steps());
    }
    EXPECT_EQ(shown, (std::set<std::string>{
                         "no card",
                         "Switching the power on…; Starting the engine…; Doors closed; Put it in gear [M]; "
                         "Parking brake off [.]; ",
                         "Power on; Starting the engine…; Doors closed; Put it in gear [M]; Parking brake off [.]; ",
                         "Power on; Engine running; Doors closed; Put it in gear [M]; Parking brake off [.]; ",
                     }));
    engine.advance(2);
    selectDrive();
    EXPECT_EQ(steps(), "Power on; Engine running; Doors closed; In gear; Parking brake released; ");
}

TEST_F(DriveOffCard, ADarkBusAsksForEachStepUntilTheDriverHasDoneIt) {
    QenPrefs::SetInt("iniciarLigado", 0);
    startTrip(Rig::Manual);
    EXPECT_EQ(steps(), "Switch the power on [B]; Hold to start the engine [K]; Doors closed; Put it in gear [M]; "
                       "Parking brake off [.]; ");
    type(Key::B);
    frames(5);
    hold(Key::K);
    // Read while K is still down, since this wording exists only during the start.
    EXPECT_TRUE(steps().starts_with("Power on; Starting the engine…; ")) << steps();
    engine.advance(3);
    hold(Key::K, false);
    EXPECT_TRUE(steps().starts_with("Power on; Engine running; ")) << steps();
}

TEST_F(DriveOffCard, GivesWayToAWindow) {
    startTrip();
    ASSERT_TRUE(shown("ComoPartir"));
    type(Key::F2);
    frames(1);
    EXPECT_FALSE(shown("ComoPartir"));
    // Escape closes the window and does not pause, which is why the card can come back.
    type(Key::Escape);
    frames(1);
    EXPECT_TRUE(shown("ComoPartir"));
    type(Key::F1);
    frames(1);
    EXPECT_FALSE(shown("ComoPartir"));
}

} // namespace
} // namespace vantor
