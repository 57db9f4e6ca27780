// The spin cup: the theme's content folder and the reward keys as tables, and its game teaser
// on the manual clock: the callbacks' views (a pending status without a result collects at
// once, a second one changes nothing), the countdown that hands over to the ranking, and the
// ranking list (three slots of the template's size and the rest 50 high, a row replaced when
// its look changes and kept when it does not, a rebuild when the number of players changes, a
// place out of range clamped with one warning).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "features/competitions/shared/CompetitionFixture.h"
#include "features/competitions/shared/TestMessages.h"
#include "features/competitions/spincup/CountDownView.h"
#include "features/competitions/spincup/GameTeaser.h"
#include "features/competitions/spincup/GameView.h"
#include "features/competitions/spincup/MatchingView.h"
#include "features/competitions/spincup/PendingView.h"
#include "features/competitions/spincup/SpinCupEvent.h"
#include "features/competitions/spincup/UserEntry.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace spincuptest {
namespace {

namespace SpinCup = features::competitions::SpinCup;
namespace wire = competitiontest::wire;
using platform::engine::Object;

// The match is exact: another case ("SpinCupExtreme"), a trailing space or an empty theme falls
// back to the plain "spincup" folder, so a slightly wrong theme still gets a folder that exists in
// the table.
TEST(SpinCupEventTest, OnlyTheExactExtremeThemeHasItsOwnFolder) {
    struct Case {
        const char* theme;
        const char* folder;
    };
    for (const Case& c : {Case{"spincupextreme", "spincupextreme"}, Case{"spincup", "spincup"},
                          Case{"SpinCupExtreme", "spincup"}, Case{"", "spincup"},
                          Case{"spincupextreme ", "spincup"}}) {
        EXPECT_EQ(SpinCup::Event::FolderOf(c.theme), c.folder) << c.theme;
    }
}

// Two different keys map to the one booster type. A key that already has the final form stays as
// it is, so running a reward through twice does no harm, and a key that is no booster ("chips")
// passes through.
TEST(SpinCupEventTest, BothBoosterRewardKeysBecomeTheBoosterType) {
    SpinCup::Event event;
    for (const auto& [key, expected] :
         std::vector<std::pair<std::string, std::string>>{{"spincupbooster", "spincup-booster"},
                                                          {"spincupspinbooster", "spincup-booster"},
                                                          {"spincup-booster", "spincup-booster"},
                                                          {"chips", "chips"}}) {
        // HandleReward rewrites the key in place, so it works on a copy; the table's key stays
        // readable for the failure message.
        std::string rewritten = key;
        core::data::SerializedReward reward;
        event.HandleReward(rewritten, reward);
        EXPECT_EQ(rewritten, expected) << key;
    }
}

// Collects() compares whole sent messages with this text, so a change in spacing or field order on
// the sending side makes the count drop to 0.
const std::string Collect = R"(42["command",{"type":"collect"}])";

// Set-up leaves a theme-configured event with a game teaser whose connection is accepted and which
// has received no status yet. Tests then feed messages through Receive() or Cup() and read the
// result back as plain text through Shown(), Rows() and the recorded ViewShown strings.
class SpinCupTeaserTest : public competitiontest::CompetitionFixture {
protected:
    SpinCupTeaserTest() {
        auto& scene = loop.Scenes().ActiveScene();
        scene.CreateObject("Teasers").AddComponent<core::feature::TeaserManager>();
        event = &scene.CreateObject("SpinCup").AddComponent<SpinCup::Event>();
        event->featureName = "spin-cup";
        // The callback writes into this fixture, so the subscription is kept in a member and ends
        // with it.
        subscriptions.push_back(event->ViewShown.SubscribeScoped(
            [this](const std::string& view) { shown.push_back(view); }));
        loop.RunFrame();
        core::network::HeartbeatResponse heartbeat;
        core::network::EventConfigResponseData config;
        config.Slug = "spin-cup-classic";
        config.EventType = "competitions2";
        config.SubType = "SPIN-CUP";
        // Both socket fields hold the same address, so the outcome does not depend on which one is
        // used. The theme is what the tests look at: it decides the folder that the teaser's
        // address starts with.
        config.OutputDataAsJson = R"({"socket": "ws://127.0.0.1:1/competitions/spin-cup/", )"
                                  R"("socket_dev": "ws://127.0.0.1:1/competitions/spin-cup/", )"
                                  R"("theme": "spincupextreme"})";
        heartbeat.Events.push_back(config);
        event->Refresh(&heartbeat);
        AnswerJson(R"({"status": 200, "Visible": true})");
        // This has to come after Refresh: the teaser's address is built from the event's theme,
        // which arrives with the heartbeat's config.
        BuildTeaser();
    }

    template <class View>
    View& AddView(Object& views, const char* name) {
        Object& object = Object::Create(name, &views);
        // Views start inactive, so what Shown() later reports was switched on by the teaser and
        // not by the set-up.
        object.SetActive(false);
        return object.AddComponent<View>();
    }

    // A template is a name plus a function that fills an empty root object. The name comes back
    // through EntryName(), which is how Rows() tells which template a row was built from; the
    // place label is the one text these test rows have.
    static SpinCup::EntryTemplate Row(const char* name) {
        return {name, [](Object& root) {
                    platform::ui::EnsureRect(root);
                    auto& entry = root.AddComponent<SpinCup::UserEntry>();
                    entry.placeLabel =
                        &Object::Create("Place", &root).AddComponent<foundation::SkinableText>();
                }};
    }

    // Builds by hand the object tree the teaser works on. All view fields are filled before
    // Initialize and Activate run, and the five views share one parent that holds the switch
    // manager.
    void BuildTeaser() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("GameTeaser");
        teaser = &root.AddComponent<SpinCup::GameTeaser>();
        Object& views = Object::Create("Views", &root);
        views.AddComponent<ui::SwitchViewManager>();
        teaser->qualifyView = &AddView<ui::SwitchViewController>(views, "Qualify");
        teaser->matchingView = &AddView<SpinCup::MatchingView>(views, "Matching");
        teaser->countDownView = &AddView<SpinCup::CountDownView>(views, "CountDown");
        teaser->pendingView = &AddView<SpinCup::PendingView>(views, "Pending");
        auto& game = AddView<SpinCup::GameView>(views, "Game");
        Object& scrollObject = Object::Create("Scroll", &game.GetObject());
        platform::ui::EnsureRect(scrollObject).SetSizeDelta({400, 300});
        auto& scroll = scrollObject.AddComponent<platform::ui::ScrollRect>();
        Object& viewport = Object::Create("Viewport", &scrollObject);
        platform::ui::EnsureRect(viewport).StretchToParent();
        scroll.SetViewport(&platform::ui::EnsureRect(viewport));
        Object& content = Object::Create("Content", &viewport);
        scroll.SetContent(&platform::ui::EnsureRect(content));
        game.scrollRect = &scroll;
        // The slot is 80 high here. That number returns in the slot height test: the first three
        // slots keep it, and the lower ones are set to 50.
        game.listHolder = [](Object& slot) {
            platform::ui::EnsureRect(slot).SetSizeDelta({400, 80});
        };
        // The eight templates differ in name by two things, the place (first, second, third, low)
        // and whether the row is the user's own. So "me" at place 3 gives "PlayerThird", while
        // another player there gives "Third".
        game.entryPlayerFirst = Row("PlayerFirst");
        game.entryPlayerSecond = Row("PlayerSecond");
        game.entryPlayerThird = Row("PlayerThird");
        game.entryPlayerLow = Row("PlayerLow");
        game.entryFirst = Row("First");
        game.entrySecond = Row("Second");
        game.entryThird = Row("Third");
        game.entryLow = Row("Low");
        game.countDown = &Object::Create("CountDown", &game.GetObject())
                              .AddComponent<foundation::SkinableText>();
        teaser->gameView = &game;
        // Initialize takes the teaser by reference, so the fixture keeps the shared pointer for
        // the length of the test.
        gameTeaser = event->CreateTeaser(core::feature::TeaserType::Game,
                                         event->Address(SpinCup::Event::GameTeaserPath));
        teaser->Initialize(*gameTeaser);
        loop.RunFrame();
        teaser->Activate();
        // The connection is accepted after Activate and before the frame that follows, so a test's
        // first message finds the teaser connected.
        server.Last().Accept();
        loop.RunFrame();
    }

    // Hands the bytes straight to the event's service instead of sending them over the fake
    // connection, then runs one frame so that the view change can be read right after the call.
    void Receive(const std::string& bytes) {
        const std::vector<std::string> attachments{bytes};
        event->Service()->ReceiveMessage("competition", attachments);
        loop.RunFrame();
    }

    // A running cup: player i is "me" for i == 0, else "p<i>", at those places.
    void Cup(const std::vector<int>& places) {
        competitiontest::Game game;
        game.end = InMs(120);
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Progress falls as the place number rises, which keeps both orders in agreement:
            // place 1 gets 900 and place 5 gets 500. It stays positive for places up to 9, the
            // highest used here.
            game.teams.push_back({{.id = i == 0 ? "me" : "p" + std::to_string(i),
                                   .place = std::to_string(places[i]),
                                   .progress = std::to_string(1000 - 100 * places[i])}});
        }
        Receive(competitiontest::GameMessage(game));
    }

    // Joins the names of the active views with "+", so two views active together, such as
    // "game+pending", fail a comparison with a single name. With no active view the result is
    // empty.
    std::string Shown() const {
        const std::vector<std::pair<const char*, ui::SwitchViewController*>> views = {
            {"qualify", teaser->qualifyView.Get()},
            {"matching", teaser->matchingView.Get()},
            {"countdown", teaser->countDownView.Get()},
            {"game", teaser->gameView.Get()},
            {"pending", teaser->pendingView.Get()}};
        std::string result;
        for (const auto& [name, view] : views) {
            if (view->IsActive()) {
                result += result.empty() ? name : std::string("+") + name;
            }
        }
        return result;
    }

    // Each row as "<player>:<template>@<slot>", in the list's order of rows.
    std::vector<std::string> Rows() const {
        const auto slots = teaser->gameView->ListHolders();
        std::vector<std::string> rows;
        for (auto* entry : teaser->gameView->Entries()) {
            // The slot is found through the row's parent object and counted from 1. A row whose
            // parent is none of the slots gets the number after the last one, for example "@6"
            // with five slots, and so fails the comparison.
            const auto slot = std::find(slots.begin(), slots.end(), entry->GetObject().Parent());
            rows.push_back(entry->Player()->UserId + ":" + entry->EntryName() + "@" +
                           std::to_string(slot - slots.begin() + 1));
        }
        // Sorting by text makes the result independent of the order in Entries(): "me" comes
        // first, then "p1", "p2" and so on. Expected lists have to be written in that order.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Counts over the whole life of the latest connection, so a second check that still finds 1
    // proves nothing more was sent in between.
    std::size_t Collects() {
        const auto& all = server.Last().sent;
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), Collect));
    }

    // A member initializer runs before the constructor's body, so the recorder is in place during
    // the set-up above as well.
    sockettest::LogRecorder cupLog{{"event_spincup"}};
    SpinCup::Event* event = nullptr;
    SpinCup::GameTeaser* teaser = nullptr;
    std::shared_ptr<core::Teasers::Teaser> gameTeaser;
    std::vector<std::string> shown;
    // Declared after the list of shown views, so it is destroyed first and no callback can write
    // into a list that is already gone.
    std::vector<platform::engine::Subscription> subscriptions;
};

TEST_F(SpinCupTeaserTest, TheExtremeThemeNamesItsTeasers) {
    EXPECT_EQ(event->BaseEventAddress(), "spincupextreme");
    EXPECT_EQ(gameTeaser->AssetAddress(), "spincupextreme/teaser/SpinCup Game Teaser");
}

// The preparing callback is called directly rather than through a message. The recorded list also
// shows that the countdown is announced once, when its view opens, and not again for each second.
TEST_F(SpinCupTeaserTest, TheStatusesShowTheirViewsAndTheCountdownHandsOverToTheRanking) {
    Receive(competitiontest::StatusMessage(wire::UserStatus::UNKNOWN));
    EXPECT_EQ(Shown(), "qualify");
    Receive(competitiontest::StatusMessage(wire::UserStatus::MATCHING));
    EXPECT_EQ(Shown(), "matching");
    teaser->OnGamePreparing(3);
    EXPECT_EQ(Shown(), "countdown");
    EXPECT_EQ(teaser->countDownView->SecondsLeft(), 3);
    // 2.9 s is just short of the 3 s countdown and 3.1 s just past it, so the test does not depend
    // on which frame lands exactly on the end.
    loop.RunFor(2.9);
    EXPECT_EQ(Shown(), "countdown");
    loop.RunFor(0.2);
    EXPECT_EQ(Shown(), "game");
    EXPECT_EQ(shown, (std::vector<std::string>{"qualify", "matching", "countdown 3 s", "ranking"}));
}

TEST_F(SpinCupTeaserTest, APendingStatusWithoutAResultCollectsAtOnceAndASecondChangesNothing) {
    Receive(competitiontest::StatusMessage(wire::UserStatus::PENDING));
    EXPECT_EQ(Shown(), "pending");
    EXPECT_EQ(Collects(), 1u);
    // The result comes too late: the view was already shown and collected without one. The later
    // message neither collects again nor adds a second entry, so the recorded text keeps place 0
    // and 0 trophies.
    Receive(competitiontest::StatusMessage(
        wire::UserStatus::PENDING, competitiontest::RoundResult{.reward = "200", .place = "3"}));
    EXPECT_EQ(Collects(), 1u);
    EXPECT_EQ(shown, (std::vector<std::string>{"pending place 0 | 0 trophies"}));
    // UNKNOWN hides the pending view behind the qualify view.
    Receive(competitiontest::StatusMessage(wire::UserStatus::UNKNOWN));
    EXPECT_EQ(Shown(), "qualify");
}

TEST_F(SpinCupTeaserTest, FivePlayersGetThreeFullSlotsAndTwoLowOnes) {
    // The places are out of order on purpose: "me" is first in the message but third in the cup,
    // so a list filled in message order would fail the row check.
    Cup({3, 1, 2, 4, 5});
    ASSERT_EQ(Shown(), "game");
    const auto slots = teaser->gameView->ListHolders();
    ASSERT_EQ(slots.size(), 5u);
    std::vector<double> heights;
    for (auto* slot : slots) {
        heights.push_back(platform::ui::EnsureRect(*slot).SizeDelta().y);
    }
    EXPECT_EQ(heights, (std::vector<double>{80, 80, 80, 50, 50}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"me:PlayerThird@3", "p1:First@1", "p2:Second@2",
                                                "p3:Low@4", "p4:Low@5"}));
}

TEST_F(SpinCupTeaserTest, ANewLookMakesANewRowTheSameLookMovesTheRow) {
    Cup({1, 2, 3, 4, 5});
    // The teams come in order of place here, so index 3 is p3 at place 4 and index 4 is p4 at
    // place 5. The assertion below confirms the second of them before its pointer is used for
    // comparison.
    auto* fourth = teaser->gameView->Entries()[3];
    auto* fifth = teaser->gameView->Entries()[4];
    ASSERT_EQ(fifth->Player()->UserId, "p4");
    // p3 from 4 to 2 (Low to Second), p4 from 5 to 4 (Low stays), p1 down to 5.
    Cup({1, 5, 3, 2, 4});
    // Moved rows glide to their new slot, so the positions are read after 0.6 s. The position is
    // relative to the parent slot, which is why 0 means its centre.
    loop.RunFor(0.6);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"me:PlayerFirst@1", "p1:Low@5", "p2:Third@3",
                                                "p3:Second@2", "p4:Low@4"}));
    const auto& entries = teaser->gameView->Entries();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), fifth), 1) << "p4 kept its row";
    // The old row may already be destroyed at this point, so its pointer is compared and not read.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), fourth), 0) << "p3's old row went";
    for (auto* entry : entries) {
        EXPECT_NEAR(entry->GetObject().GetTransform().LocalPosition().y, 0, 1e-6)
            << entry->Player()->UserId << " glided to its slot's centre";
    }
}

TEST_F(SpinCupTeaserTest, AChangedNumberOfPlayersRebuildsTheList) {
    Cup({1, 2, 3});
    // This is a copy, so it still holds the old pointers after the list is rebuilt. The first
    // three players keep their place and look, yet even their rows must be new ones.
    const auto before = teaser->gameView->Entries();
    Cup({1, 2, 3, 4});
    EXPECT_EQ(teaser->gameView->ListHolders().size(), 4u);
    for (auto* entry : teaser->gameView->Entries()) {
        EXPECT_EQ(std::count(before.begin(), before.end(), entry), 0);
    }
}

TEST_F(SpinCupTeaserTest, ARowDestroyedBeforeTheViewGoesIsLeftOut) {
    Cup({1, 2, 3});
    ASSERT_EQ(teaser->gameView->Entries().size(), 3u);
    Object::Destroy(teaser->gameView->Entries()[1]->GetObject());
    // The destroyed row has to drop out of Entries() without a new message, so only time passes
    // here.
    loop.RunFor(0.1);
    EXPECT_EQ(teaser->gameView->Entries().size(), 2u);
    // Leaving the game view clears the rows: the destroyed one is not touched again.
    Receive(competitiontest::StatusMessage(wire::UserStatus::UNKNOWN));
    EXPECT_EQ(Shown(), "qualify");
    EXPECT_TRUE(teaser->gameView->Entries().empty());
}

TEST_F(SpinCupTeaserTest, APlaceOutOfRangeIsClampedIntoTheSlotsWithOneWarning) {
    // Three players make three slots, so places 9 and 7 both end up in slot 3 and share it. The
    // template follows the place as sent: both rows are "Low", although slot 3 would normally hold
    // "Third".
    Cup({1, 9, 7});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"me:PlayerFirst@1", "p1:Low@3", "p2:Low@3"}));
    const auto warnings = std::count_if(
        cupLog.lines.begin(), cupLog.lines.end(),
        [](const std::string& line) { return line.find("outside 1 to 3") != std::string::npos; });
    // Two players are out of range, but the warning is logged once for the list and not once per
    // player.
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace spincuptest
