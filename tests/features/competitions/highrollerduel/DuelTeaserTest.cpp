// The duel's game teaser as a state table on the manual clock: the bets from UNKNOWN (labels,
// taps against the wallet, fewer choices, OPTIN before any), PAID and MATCHING, a preparing
// game, RUNNING before the opponent's avatar, PENDING with and without a result, and the loss
// after FINISHED with the lose scene's OK or another close; the player-view texts it raises.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/highrollerduel/DuelFixture.h"
#include "features/competitions/highrollerduel/LoseScene.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/TextIcons.h"

namespace dueltest {
namespace {

using HighrollerDuel::GameTeaser;
using Round = GameTeaser::RoundStatus;
// Ordered from high to low, as the high, mid and low buttons take them by position.
const std::vector<std::string> Choices = {"500", "250", "100"};
// The exact frame a tap on the middle button must send. The amount goes out as a number although
// the choices arrive as texts.
const std::string BetOf250 = R"(42["command",{"type":"bet","data":250}])";

// The tests drive the teaser with two kinds of message, the user's status and the game's state,
// and read the result from the shown view, the round, the sent commands, the opened scenes and the
// player-view texts in shown.
class DuelTeaserTest : public DuelFixture {
protected:
    DuelTeaserTest() { OpenTeaser(); }

    // The skin's chip icon, a blank and the amount as a chip text.
    static std::string ChipLabel(std::int64_t amount) {
        return foundation::TextIcons::Chip(foundation::SkinManager::ActiveSkin().value_or("")) +
               " " + core::l10n::CoreExtensionMethods::ToChipString(amount, false);
    }
    // The button needs a SkinableText somewhere below it, since the result is used at once.
    static std::string Label(ui::DefaultButton* button) {
        return button->GetObject().GetComponentInChildren<foundation::SkinableText>()->GetText();
    }
    // Counts log lines with the teaser's prefix, which lets a test prove that a view was activated
    // once and not again.
    std::size_t Logged(const std::string& line) const {
        return log.Count("Log: [event_duel] " + line);
    }
    bool Opened(const std::string& entry) const {
        return std::find(opened.begin(), opened.end(), entry) != opened.end();
    }
};

TEST_F(DuelTeaserTest, UnknownLabelsTheBetsAndATapPaysWhatTheWalletAllows) {
    Receive(DuelStatus(duel::UserStatus::UNKNOWN, Choices));
    EXPECT_EQ(teaser->ShownView(), "BetView");
    EXPECT_EQ(Label(bets->highBet.Get()), ChipLabel(500));
    EXPECT_EQ(Label(bets->midBet.Get()), ChipLabel(250));
    EXPECT_EQ(Label(bets->lowBet.Get()), ChipLabel(100));
    EXPECT_EQ(shown.back(), "Bets 500 / 250 / 100");

    // 200 does not cover the bet of 250: nothing is sent and the button stays enabled, so the
    // player can try again with more chips.
    wallet = 200;
    bets->OnTapMid();
    EXPECT_EQ(Commands(BetOf250), 0u);
    EXPECT_TRUE(bets->midBet->Interactable());
    wallet = 300;
    // Raised through the button's own event, which also proves that the button is wired to the
    // handler.
    bets->midBet->Clicked.Raise();
    EXPECT_EQ(Commands(BetOf250), 1u);
    EXPECT_FALSE(bets->midBet->Interactable());
    // Called directly, past the button, so the handler itself has to refuse a second bet.
    bets->OnTapMid();
    EXPECT_EQ(Commands(BetOf250), 1u) << "disabled until the next choices";
}

TEST_F(DuelTeaserTest, FewerChoicesHideTheButtonsWithoutOne) {
    // Two choices fill the high and the mid button by position, and the low one is left without an
    // amount.
    Receive(DuelStatus(duel::UserStatus::UNKNOWN, {"500", "250"}));
    EXPECT_TRUE(bets->midBet->GetObject().ActiveSelf());
    EXPECT_FALSE(bets->lowBet->GetObject().ActiveSelf());
    // A hidden button cannot be tapped, but its handler can still be called and must not send a
    // bet without an amount.
    bets->OnTapLow();
    EXPECT_EQ(Sent().size(), 2u) << "the handshake and info only";
    EXPECT_EQ(shown.back(), "Bets 500 / 250");
}

TEST_F(DuelTeaserTest, OptInBeforeAnyChoicesKeepsTheTemplatesLabelsAndTapsDoNothing) {
    Receive(DuelStatus(duel::UserStatus::OPTIN));
    EXPECT_EQ(teaser->ShownView(), "BetView");
    // No amounts have arrived yet, so the label is still the template's own text and the tap below
    // has nothing to bet.
    EXPECT_EQ(Label(bets->highBet.Get()), "HighBet");
    bets->OnTapHigh();
    EXPECT_EQ(Sent().size(), 2u) << "the handshake and info only";
}

TEST_F(DuelTeaserTest, PaidOnceThenMatchingDisablesTheCancel) {
    Receive(DuelStatus(duel::UserStatus::UNKNOWN, Choices));
    // MATCHING without the paid view changes no view.
    Receive(DuelStatus(duel::UserStatus::MATCHING));
    EXPECT_EQ(teaser->ShownView(), "BetView");
    Receive(DuelStatus(duel::UserStatus::PAID));
    // The repeated status must not activate the view again; the log count below would show 2 if it
    // did.
    Receive(DuelStatus(duel::UserStatus::PAID));
    EXPECT_EQ(teaser->ShownView(), "PaidView");
    EXPECT_EQ(Logged("Activate: PaidView"), 1u);
    EXPECT_TRUE(paid->Cancelable());
    // With the paid view open, MATCHING keeps it and takes away the cancel, in contrast to the
    // same status sent over the bets above.
    Receive(DuelStatus(duel::UserStatus::MATCHING));
    EXPECT_EQ(teaser->ShownView(), "PaidView");
    EXPECT_FALSE(paid->Cancelable());
    // The handler is called directly, so it must check for itself that cancelling is no longer
    // possible.
    paid->OnTapCancel();
    EXPECT_EQ(Commands(R"(42["command",{"type":"cancel"}])"), 0u);
    Receive(DuelStatus(duel::UserStatus::PAID));  // a new PAID: the view is still active
    EXPECT_EQ(Logged("Activate: PaidView"), 1u);
}

TEST_F(DuelTeaserTest, APreparingGameShowsItsViewForItsSecondsThenTheIntroAndTheRace) {
    Receive(DuelStatus(duel::UserStatus::PAID));
    // The last two arguments are 63 s to the end and 3 s to the start.
    Receive(Game(wire::GameStatus::PREPARING, 0, 0, 63, 3));
    EXPECT_EQ(teaser->ShownView(), "PreparingView");
    EXPECT_EQ(track->Visibility(), 0);
    Advance(2.9);
    EXPECT_EQ(teaser->ShownView(), "PreparingView");
    EXPECT_FALSE(teaser->IsGameStarted());
    // The clock passes 3.0 s here, from 2.9 to 3.1. No further message arrives, so the change from
    // the preparing view to the intro and the race is made by time alone.
    Advance(0.2);
    EXPECT_EQ(teaser->ShownView(), "");
    EXPECT_TRUE(teaser->IsGameStarted());
    EXPECT_TRUE(intro->IsPlaying());
    EXPECT_EQ(track->Visibility(), 1);
    EXPECT_EQ(header->bonusText->GetText(),
              core::l10n::CoreExtensionMethods::ToChipString(1000, false));
    // The round turns to Playing with the user's status, after the race itself is already visible.
    Receive(DuelStatus(duel::UserStatus::RUNNING));
    EXPECT_EQ(teaser->Round(), Round::Playing);
    Advance(2.1);
    EXPECT_FALSE(intro->IsPlaying());
    Receive(Game(wire::GameStatus::RUNNING, 50, 36, 42));
    // The text joins the chip counts and the clock: progress 50 is 12 chips, 36 is 9, and 42 s are
    // left.
    EXPECT_EQ(shown.back(), "12 vs 9 chips | 00:42 left");
}

TEST_F(DuelTeaserTest, RunningBeforeTheOpponentsAvatarShowsNothingUntilItArrives) {
    // The cache is static and may already hold the rival. Emptying it and putting back just the
    // player's own avatar makes the race wait for the opponent's.
    core::data::AvatarDataCache::ResetForTesting();
    core::data::AvatarDataCache::AddOrReplace("me",
                                              std::make_shared<core::data::Avatar::AvatarData>());
    Receive(DuelStatus(duel::UserStatus::UNKNOWN, Choices));
    Receive(DuelStatus(duel::UserStatus::RUNNING));
    Receive(Game(wire::GameStatus::RUNNING, 10, 5));
    // The bets are gone although the race cannot start yet: neither a view nor the track is shown
    // while the avatar is awaited.
    EXPECT_EQ(teaser->ShownView(), "");
    EXPECT_FALSE(teaser->IsGameStarted());
    EXPECT_EQ(track->Visibility(), 0);
    AnswerJson(R"({"status":200,"avatarData":{"rival":{"_id":"rival","name":"Rival"}}})");
    // The answer is handled by the loop, so the test runs it until the start, for at most one
    // second.
    ASSERT_TRUE(loop.RunUntil([this] { return teaser->IsGameStarted(); }, 1.0));
    Advance(0.6);
    EXPECT_EQ(track->Visibility(), 1);
    EXPECT_EQ(track->opponentAvatar->userName->GetText(), "Rival");
}

TEST_F(DuelTeaserTest, PendingWithAResultShowsThePlateThenTheWinScene) {
    Receive(Game(wire::GameStatus::RUNNING, 90, 40));
    // PENDING without a result ends the round but names no rank, so the plate stays at -1, its
    // value while nothing is shown.
    Receive(DuelStatus(duel::UserStatus::PENDING));
    EXPECT_EQ(teaser->Round(), Round::None);
    EXPECT_EQ(result->ShownRank(), -1);
    // Longer than the two seconds a plate stands before its scene opens, so a win scene wrongly
    // scheduled here would have shown up.
    Advance(2.1);
    EXPECT_TRUE(opened.empty());

    Receive(Game(wire::GameStatus::FINISHED, 100, 40));
    EXPECT_EQ(teaser->Round(), Round::Finished);
    // The result holds the chips, the rank and the loyalty points, in that order, as the plate and
    // the scene's parameters below confirm.
    Receive(DuelStatus(duel::UserStatus::PENDING, {},
                       competitiontest::RoundResult{"5000", "1", "150"}));
    EXPECT_EQ(result->ShownRank(), 1);
    // The scene follows the plate after 2 s: nothing at 1.9 s, opened by 2.1 s.
    Advance(1.9);
    EXPECT_TRUE(opened.empty());
    Advance(0.2);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"highrollerduel/Scenes/WinScene chips=5000 loyalty=150"}));
    // The next UNKNOWN offers the bets again.
    Receive(DuelStatus(duel::UserStatus::UNKNOWN, Choices));
    EXPECT_EQ(teaser->ShownView(), "BetView");
}

TEST_F(DuelTeaserTest, UnknownAfterFinishedIsTheLossAndAnyCloseOfTheLoseSceneShowsTheBets) {
    // Both ways of closing run on the same teaser, so the second pass also proves that a full duel
    // can follow a lost one.
    for (const bool tappedOk : {true, false}) {
        Receive(DuelStatus(duel::UserStatus::UNKNOWN, Choices));
        Receive(DuelStatus(duel::UserStatus::RUNNING));
        Receive(Game(wire::GameStatus::RUNNING, 30, 60));
        Receive(Game(wire::GameStatus::FINISHED, 40, 100));
        // No result comes with a loss. The same status that normally offers the bets means rank 2
        // here because the game has just finished, and the bets are held back until the lose scene
        // is closed.
        Receive(DuelStatus(duel::UserStatus::UNKNOWN, Choices));
        EXPECT_EQ(result->ShownRank(), 2);
        EXPECT_EQ(teaser->ShownView(), "");
        // Leaves just this pass's scene in the list for the exact comparison.
        opened.clear();
        Advance(2.1);
        EXPECT_EQ(opened, (std::vector<std::string>{"highrollerduel/Scenes/LoseScene"}));

        if (tappedOk) {
            HighrollerDuel::LoseScene::UserTapOk.Raise();
        } else {
            // The other way out: the scene goes away without OK being raised, and the frame lets
            // its destruction take effect before the view is read.
            Object& scene = loop.Scenes().ActiveScene().CreateObject("LoseScene");
            scene.AddComponent<HighrollerDuel::LoseScene>();
            Object::Destroy(scene);
            loop.RunFrame();
        }
        EXPECT_EQ(teaser->ShownView(), "BetView") << tappedOk;
        EXPECT_EQ(result->ShownRank(), -1) << tappedOk;
        EXPECT_EQ(teaser->Round(), Round::None);
        // The choices came with the UNKNOWN that meant the loss, so they must have been kept while
        // the lose scene was open.
        EXPECT_EQ(Label(bets->lowBet.Get()), ChipLabel(100));
    }
    // No handler is left for a later OK.
    const auto before = shown.size();
    // The event is static and outlives each lose scene. A handler left over from either pass would
    // show the bets again and add a text.
    HighrollerDuel::LoseScene::UserTapOk.Raise();
    EXPECT_EQ(shown.size(), before);
}

}  // namespace
}  // namespace dueltest
