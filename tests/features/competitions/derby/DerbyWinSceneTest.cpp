// The derby's leaderboard and win scene: rows by place with the error for a fifth horse, rows
// rebuilt only when the number of horses changes and a place swap moving just its two rows;
// the win scene's amount, place slugs and step-reward slots, and the finish-line animation with
// three and with four horses; the win scene opened after the race was cleared.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/competitions/derby/DerbyFixture.h"
#include "features/competitions/derby/FinishLine.h"
#include "features/competitions/derby/PlaceReward.h"
#include "features/competitions/derby/RacerResult.h"
#include "features/competitions/derby/WinScene.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "platform/tween/TweenAnimation.h"
#include "ui/LocalizedText.h"

namespace derbytest {
namespace {

using features::competitions::Competition2Shared::GameStepReward;
using features::competitions::Competition2Shared::Player;
using features::competitions::Competition2Shared::StepRewards;

// Gives the board four slots and a function that builds a row, then lets each test add horses with
// a chosen progress. Progress alone decides the places the tests expect.
class DerbyLeaderBoardTest : public DerbyFixture {
protected:
    DerbyLeaderBoardTest() : track(BuildTrack()) {
        track.Initialize(*event->Service());
        Object& views = loop.Scenes().ActiveScene().CreateObject("Views");
        views.AddComponent<ui::SwitchViewManager>();
        board = &AddView<Derby::LeaderBoardView>(views, "LeaderBoard");
        // The board stays off while its slots and row builders are filled in; a test brings it up
        // with Activate(track) once its horses are spawned.
        board->GetObject().SetActive(false);
        for (int i = 0; i < 4; ++i) {
            // Slots go in by place, so places[0] is "Slot1". Rows() reports these names.
            board->places.emplace_back(
                &Object::Create("Slot" + std::to_string(i + 1), &board->GetObject()));
        }
        // The lambda captures nothing, so the copies stored in the board stay valid after the
        // constructor ends. The player's row and the other rows are built alike.
        const auto row = [](Object& root) {
            auto& entry = root.AddComponent<Derby::LeaderBoardEntry>();
            entry.place = &Object::Create("Place", &root).AddComponent<foundation::SkinableImage>();
            entry.horse = &Object::Create("Horse", &root).AddComponent<foundation::SkinableImage>();
            entry.userName =
                &Object::Create("Name", &root).AddComponent<foundation::SkinableText>();
        };
        board->listEntryUser = row;
        board->listEntryDefault = row;
    }

    // Progress is set before the spawn, so the horse enters the track with it. The returned
    // pointer shares the player with the track: a test that changes ProgressPercent later moves
    // the horse in the race.
    std::shared_ptr<Player> Horse(const std::string& id, float progress) {
        auto player = std::make_shared<Player>(id);
        player->ProgressPercent = progress;
        track.OnSpawnPlayer(player);
        return player;
    }

    // Each row's horse and slot: "b1@Slot1".
    std::vector<std::string> Rows() const {
        // The list follows the order of Entries(), not of the slots. After a swap the first item
        // is still the same row, now with another slot name behind the "@".
        std::vector<std::string> rows;
        for (auto* entry : board->Entries()) {
            rows.push_back(entry->GetRacer()->Player()->UserId + "@" +
                           entry->GetObject().Parent()->Name());
        }
        return rows;
    }

    Derby::RaceTrack& track;
    Derby::LeaderBoardView* board = nullptr;
};

// The horses start at 0.5, 0.4, 0.3, 0.2 and 0.1, so b4 is both the fifth to spawn and the last in
// the race. It is counted in the error but must not push out any of the four rows.
TEST_F(DerbyLeaderBoardTest, AFifthHorseIsAnErrorAndGetsNoRow) {
    for (int i = 0; i < 5; ++i) {
        Horse(i == 0 ? "me" : "b" + std::to_string(i), 0.5f - 0.1f * static_cast<float>(i));
    }
    loop.RunFrame();
    board->Activate(track);
    loop.RunFrame();
    EXPECT_TRUE(DerbyLogged("Derby seems to be running with more than 4 players (5 players)"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"me@Slot1", "b1@Slot2", "b2@Slot3", "b3@Slot4"}));
    EXPECT_EQ(board->Entries()[1]->horse->Address(), "derby/game/game_ui/vxq_leaderboard_yellow");
    EXPECT_EQ(board->Entries()[0]->place->Address(), "derby/game/game_ui/vxq_rank1");
    // The player was made from an id only, so the row has no name to show and falls back to this
    // text.
    EXPECT_EQ(board->Entries()[0]->userName->GetText(), "Unknown");
}

TEST_F(DerbyLeaderBoardTest, APlaceSwapMovesJustItsTwoRowsAndANewHorseRebuilds) {
    auto me = Horse("me", 0.5f);
    auto b1 = Horse("b1", 0.4f);
    Horse("b2", 0.3f);
    loop.RunFrame();
    board->Activate(track);
    loop.RunFrame();
    // Keeps the row pointers themselves, because only their identity tells a moved row from a
    // rebuilt one with the same content.
    const std::vector<Derby::LeaderBoardEntry*> first = board->Entries();
    ASSERT_EQ(Rows(), (std::vector<std::string>{"me@Slot1", "b1@Slot2", "b2@Slot3"}));

    // b1 goes from 0.4 to 0.8 and passes me at 0.5, while b2 at 0.3 stays third. Two seconds are
    // enough for the board to notice and for the glide to end.
    b1->ProgressPercent = 0.8f;
    loop.RunFor(2);
    EXPECT_EQ(board->Entries(), first) << "no rebuild with as many rows as horses";
    EXPECT_EQ(Rows(), (std::vector<std::string>{"me@Slot2", "b1@Slot1", "b2@Slot3"}));
    for (auto* entry : board->Entries()) {
        // A row is a child of its slot, so a local y of 0 means it has arrived.
        EXPECT_NEAR(entry->GetObject().GetTransform().LocalPosition().y, 0, 1e-6)
            << "each row glides to its slot's centre";
    }

    // Now four horses face three rows, and this difference in number is what makes the board
    // rebuild.
    Horse("b3", 0.1f);
    loop.RunFor(1.1);
    EXPECT_EQ(board->Entries().size(), 4u);
    // The old pointer is only compared, not followed, since a rebuild may have destroyed its row.
    EXPECT_NE(board->Entries().front(), first.front());
}

// Wires a win scene and its finish-line animation by hand. The scene's component, the animation
// and the summary sit on sibling objects, so hiding the summary does not switch off the code that
// has to show it again.
class DerbyWinSceneTest : public DerbyFixture {
protected:
    DerbyWinSceneTest() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("FinishLine");
        Object& body = Object::Create("Body", &root);
        scene = &body.AddComponent<Derby::WinScene>();
        Object& lineObject = Object::Create("Animation", &root);
        line = &lineObject.AddComponent<Derby::FinishLine>();
        Object& horses = Object::Create("Horses", &lineObject);
        horses.AddComponent<platform::tween::TweenAnimation>("Start");
        line->horseAnimation = &horses;
        Object& polaroid = Object::Create("Polaroid", &lineObject);
        // Starts hidden, so seeing it active later proves that the animation moved on from the
        // running horses.
        polaroid.SetActive(false);
        line->polaroidAnimation = &polaroid;
        line->runningHorsePlace2 = &Object::Create("Run2", &horses)
                                        .AddComponent<foundation::SkinableSpriteSheetAnimator>();
        for (int i = 0; i < 2; ++i) {
            line->place2PolaroidHorses.emplace_back(
                &Object::Create("P2", &polaroid).AddComponent<foundation::SkinableImage>());
        }
        line->place4PolaroidHorse =
            &Object::Create("P4", &polaroid).AddComponent<foundation::SkinableImage>();
        scene->finishLine = line;
        Object& summary = Object::Create("Summary", &root);
        scene->summary = &summary;
        // The scene and the finish line hold the same summary object, so a test sees the result in
        // scene->summary whichever of the two switches it.
        line->summary = &summary;
        scene->winAmountLabel =
            &Object::Create("Amount", &summary).AddComponent<foundation::SkinableText>();
        // A marker text: if it is still there after Initialize, the scene did not write the
        // amount.
        scene->winAmountLabel->SetText("template");
        scene->gameObjectWinWithAmountContent = &Object::Create("WithAmount", &summary);
        scene->gameObjectWinOnlyContent = &Object::Create("WinOnly", &summary);
        scene->userNameLabel =
            &Object::Create("Name", &summary).AddComponent<foundation::SkinableText>();
        Object& lose = Object::Create("Lose", &summary);
        scene->loseContent = &lose;
        Object& loseLabel = Object::Create("Result", &lose);
        loseLabel.AddComponent<foundation::SkinableText>();
        scene->loseResultLabel = &loseLabel.AddComponent<ui::LocalizedText>();
        scene->placeIcon =
            &Object::Create("PlaceIcon", &summary).AddComponent<foundation::SkinableImage>();
        for (int i = 0; i < 3; ++i) {
            Object& slot = Object::Create("Reward" + std::to_string(i), &summary);
            auto& reward = slot.AddComponent<Derby::PlaceReward>();
            Object& container = Object::Create("Container", &slot);
            // Off by default, which separates three outcomes for a slot: slot and container on for
            // a reward reached, slot on with its container off for one not reached, and the slot
            // off when there is no step for it.
            container.SetActive(false);
            reward.rewardItemContainer = &container;
            scene->rewards.emplace_back(&reward);
        }
    }

    // The list is deliberately not in order of place, so code that took the position for the place
    // would pick wrong colours. Horses(3) leaves out pink and holds places 3, 1 and 4. The count
    // must be 0 to 4, or the range runs past the end.
    static Derby::RacerResults Horses(int count) {
        using Derby::RaceColor;
        const std::vector<Derby::RacerResult> all = {{RaceColor::Blue, 3},
                                                     {RaceColor::Yellow, 1},
                                                     {RaceColor::Purple, 4},
                                                     {RaceColor::Pink, 2}};
        return {all.begin(), all.begin() + count};
    }

    // Initializes the same scene object on each call, so whatever one opening leaves behind is
    // still there at the next. Without the last argument the scene gets an empty list of horses.
    void Open(std::int32_t amount, std::int32_t place, std::int32_t progress = 0,
              StepRewards steps = {}, Derby::RacerResults horses = {}) {
        foundation::SceneParameter parameter;
        parameter.Add("rewardAmount", amount);
        parameter.Add("rewardProgress", progress);
        parameter.Add("place", place);
        parameter.Add("rewards", std::move(steps));
        parameter.Add("racers", std::move(horses));
        scene->Initialize(parameter);
    }

    Derby::WinScene* scene = nullptr;
    Derby::FinishLine* line = nullptr;
};

TEST_F(DerbyWinSceneTest, AmountZeroIsAPlainWinAndLeavesTheAmountLabel) {
    Open(0, 1);
    EXPECT_TRUE(scene->gameObjectWinOnlyContent->ActiveSelf());
    EXPECT_FALSE(scene->gameObjectWinWithAmountContent->ActiveSelf());
    EXPECT_EQ(scene->winAmountLabel->GetText(), "template");
    // The second opening reuses the scene that has just shown the plain win, so both contents have
    // to be switched back.
    Open(75000, 1);
    EXPECT_FALSE(scene->gameObjectWinOnlyContent->ActiveSelf());
    // Position 0 means the label starts with the grouped amount; text may follow it.
    EXPECT_EQ(scene->winAmountLabel->GetText().find("<nobr>75 000</nobr>"), 0u);
}

TEST_F(DerbyWinSceneTest, ThePlaceNamesItsIconAndTheRunnersUpText) {
    struct Case {
        std::int32_t place;
        bool loseShown;
        std::string slug;
    };
    for (const Case& c :
         {Case{1, false, ""}, Case{3, true, "derby.place3"}, Case{4, true, "derby.place4"}}) {
        // The scene is reused for each place. Turning the content on and clearing the slug first
        // makes place 1 prove that Open hides the content, and keeps the slug of an earlier case
        // from passing for this one.
        scene->loseContent->SetActive(true);
        scene->loseResultLabel->translationSlug.clear();
        Open(0, c.place);
        EXPECT_EQ(scene->placeIcon->Address(),
                  "derby/game/win/winlayer/place_" + std::to_string(c.place));
        EXPECT_EQ(scene->loseContent->ActiveSelf(), c.loseShown) << c.place;
        EXPECT_EQ(scene->loseResultLabel->TranslationSlug(), c.slug) << c.place;
    }
}

TEST_F(DerbyWinSceneTest, OnlyTheStepRewardsReachedFillTheirSlots) {
    StepRewards steps(2);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].Progress = i == 0 ? "25" : "75";
        steps[i].HasReward = true;
        steps[i].Reward = {"SecondaryCurrency", "", "1", "300"};
    }
    // With a progress of 60 the step at 25 is reached and the one at 75 is not. Two steps for
    // three slots leave the last slot without one.
    Open(0, 2, 60, steps);
    EXPECT_TRUE(scene->rewards[0]->rewardItemContainer->ActiveSelf()) << "25 reached";
    EXPECT_TRUE(scene->rewards[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(scene->rewards[1]->rewardItemContainer->ActiveSelf()) << "75 keeps the template";
    EXPECT_FALSE(scene->rewards[2]->GetObject().ActiveSelf()) << "no third step reward";
}

TEST_F(DerbyWinSceneTest, TheSummaryWaitsForTheAnimationOnlyWithFourHorses) {
    Open(0, 3, 0, {}, Horses(3));
    EXPECT_TRUE(scene->summary->ActiveSelf()) << "three horses: at once";

    // The summary is still shown from the opening before, so this one has to hide it.
    Open(0, 3, 0, {}, Horses(4));
    EXPECT_FALSE(scene->summary->ActiveSelf());
    // Pink is second and blue third in Horses(4), though the list names blue first. Third is also
    // the place passed to Open here.
    EXPECT_EQ(line->place2PolaroidHorses[0]->Address(), "derby/game/win/pink");
    EXPECT_EQ(line->place2PolaroidHorses[1]->Address(), "derby/game/win/blue");
    EXPECT_EQ(line->place4PolaroidHorse->Address(), "derby/game/win/purple");
    loop.RunFor(1.35);
    EXPECT_FALSE(line->horseAnimation->ActiveSelf());
    EXPECT_TRUE(line->polaroidAnimation->ActiveSelf());
    // 1.35 and 1.95 make 3.3 s, just before the summary is due; the next 0.2 s lead to 3.5 s, just
    // after it.
    loop.RunFor(1.95);
    EXPECT_FALSE(scene->summary->ActiveSelf());
    loop.RunFor(0.2);
    EXPECT_TRUE(scene->summary->ActiveSelf()) << "3.4 s after the scene opened";
}

TEST_F(DerbyWinSceneTest, TheWinSceneOpensFromACopyAfterTheRaceWasCleared) {
    BuildTeaser();
    Receive(competitiontest::StatusMessage(wire::UserStatus::RUNNING));
    Receive(Game(wire::GameStatus::RUNNING, {"99", "50"}));
    // The player's result arrives before the game's FINISHED message, and the finish view opens
    // after both.
    Receive(competitiontest::StatusMessage(
        wire::UserStatus::PENDING, competitiontest::RoundResult{.reward = "0", .place = "1"}));
    Receive(Game(wire::GameStatus::FINISHED, {"100", "60"}));
    // The race may only be cleared once the finish view is up, because the win scene is pending
    // from then on.
    ASSERT_TRUE(loop.RunUntil([&] { return teaser->finishView->IsActive(); }, 5));
    // A new game clears the race while the win scene waits.
    teaser->OnGamePreparing(3);
    // Long enough for the pending scene to open by itself; it can no longer read its result from
    // the race, which is cleared.
    loop.RunFor(2.1);
    EXPECT_FALSE(teaser->HasPendingWinScene());
    EXPECT_EQ(shown.back(), "win scene");
}

}  // namespace
}  // namespace derbytest
