// The digging header: spin-shovel icons and the bar of the next slot with its progress, none
// once Max are held, and the shovel count that adds spin and bought shovels whichever record
// came last.

#include "features/minigames/dinodigger/GameHeader.h"

#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"

namespace dinodiggerheadertest {
namespace {

namespace DinoDigger = features::minigames::DinoDigger;
using platform::engine::Object;

// Puts a header together by hand with three slots, sends records to UpdateView and reads the
// icons, bars and texts back. UpdateView is overloaded by record type and takes optionals. The
// shovel record drives icons and bars, while the shovel count needs both records, so the header
// has to remember the last of each. In these records ShovelData lists progress, held and max, and
// UserData has detectors first and bought shovels last.
class GameHeaderTest : public ::testing::Test {
protected:
    GameHeaderTest() {
        auto& object = loop.Scenes().ActiveScene().CreateObject("GameHeader");
        header = &object.AddComponent<DinoDigger::GameHeader>();
        // Three slots match the max of 3 in the records below. An icon and the bar with the same
        // index belong to the same slot.
        for (int i = 0; i < 3; ++i) {
            header->shovels.emplace_back(Object::Create("Shovel", &object));
            header->shovelsProgress.emplace_back(
                Object::Create("Bar", &object).AddComponent<DinoDigger::ShovelProgressBar>());
        }
        header->shovelsAmount =
            Object::Create("Shovels", &object).AddComponent<platform::ui::Text>();
        header->detectorsAmount =
            Object::Create("Detectors", &object).AddComponent<platform::ui::Text>();
    }
    bool Icon(int i) const { return header->shovels[static_cast<std::size_t>(i)]->ActiveSelf(); }
    DinoDigger::ShovelProgressBar& Bar(int i) const {
        return *header->shovelsProgress[static_cast<std::size_t>(i)];
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    DinoDigger::GameHeader* header = nullptr;
};

TEST_F(GameHeaderTest, TheNextSlotsBarShowsTheProgressUntilMaxIsHeld) {
    // The header is hidden until its first record.
    EXPECT_FALSE(header->IsVisible());
    // Two of three are held, so icons 0 and 1 are on and the next slot is index 2. Its bar is
    // filled to 40 of 100, which is 0.4.
    header->UpdateView(std::optional<DinoDigger::ShovelData>({40, 2, 3}));
    EXPECT_TRUE(Icon(0));
    EXPECT_TRUE(Icon(1));
    EXPECT_FALSE(Icon(2));
    EXPECT_EQ(header->CurrentBar(), &Bar(2));
    EXPECT_TRUE(Bar(2).IsVisible());
    EXPECT_DOUBLE_EQ(Bar(2).Fill(), 0.4);

    // The held count falls from 2 to 1, so the next slot moves back from index 2 to index 1 and
    // the old bar must be switched off.
    header->UpdateView(std::optional<DinoDigger::ShovelData>({70, 1, 3}));
    EXPECT_FALSE(Bar(2).IsVisible()) << "the previous bar is hidden";
    EXPECT_DOUBLE_EQ(Bar(1).Fill(), 0.7);

    // With 3 of 3 held there is no next slot, so no bar is current.
    header->UpdateView(std::optional<DinoDigger::ShovelData>({0, 3, 3}));
    EXPECT_EQ(header->CurrentBar(), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Bar(i).IsVisible()) << i;
        EXPECT_TRUE(Icon(i)) << i;
    }
}

TEST_F(GameHeaderTest, TheShovelCountAddsSpinAndBoughtShovelsInEitherOrder) {
    // No shovel record has come yet, so the spin part counts as 0 and the total is the 1 bought
    // shovel.
    header->UpdateView(std::optional<DinoDigger::UserData>({4, 0, 1}));
    EXPECT_EQ(header->shovelsAmount->GetText(), "1");
    EXPECT_EQ(header->detectorsAmount->GetText(), "4");
    // The bought shovel is kept from the earlier record: 2 + 1 = 3.
    header->UpdateView(std::optional<DinoDigger::ShovelData>({0, 2, 3}));
    EXPECT_EQ(header->shovelsAmount->GetText(), "3");
    // Now the spin part is the one that is kept: 2 + 5 = 7.
    header->UpdateView(std::optional<DinoDigger::UserData>({4, 0, 5}));
    EXPECT_EQ(header->shovelsAmount->GetText(), "7");
    header->UpdateView(std::optional<DinoDigger::UserData>());
    EXPECT_EQ(header->shovelsAmount->GetText(), "7") << "no record changes nothing";
}

}  // namespace
}  // namespace dinodiggerheadertest
