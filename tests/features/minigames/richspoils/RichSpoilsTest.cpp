// The suitcase banker game on a manual clock: the record's reading, the event's activation,
// calls and pushes, the board's shuffle and picked list, the prize list, the game scene's view
// flow and music, the banker's and the claim's count-ups, the teasers' rack and progression.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/config/AudioManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/richspoils/ClaimView.h"
#include "features/minigames/richspoils/CollectSuitcasesView.h"
#include "features/minigames/richspoils/CollectView.h"
#include "features/minigames/richspoils/CollectableManager.h"
#include "features/minigames/richspoils/CollectableSuitcase.h"
#include "features/minigames/richspoils/CollectedNotificationPrefab.h"
#include "features/minigames/richspoils/CollectedSuitcasesNotification.h"
#include "features/minigames/richspoils/GameProgression.h"
#include "features/minigames/richspoils/GameScene.h"
#include "features/minigames/richspoils/Lamp.h"
#include "features/minigames/richspoils/OfferView.h"
#include "features/minigames/richspoils/RewardItem.h"
#include "features/minigames/richspoils/RichSpoilsContent.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/SoundController.h"
#include "features/minigames/richspoils/Suitcase.h"
#include "features/minigames/richspoils/SuitcaseShadow.h"
#include "features/minigames/richspoils/SuitcasesHandler.h"
#include "features/minigames/richspoils/WhiteList.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"

namespace richspoilstest {
namespace {

namespace RichSpoils = features::minigames::RichSpoils;
namespace json = foundation::json;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using platform::engine::Object;
using RichSpoils::DataResponse;
using RichSpoils::Event;
using RichSpoils::GameStatus;
using RichSpoils::SfxMapping;

// Reads a bare record without the answer's envelope, so a case can leave out any field and check
// what its absence means.
DataResponse Parse(const std::string& text) {
    return json::Parse<DataResponse>(text, "test");
}

// A record of the emulator's shape: 10 suitcases of the amounts 1000 x (i + 1).
std::string Record(const std::string& status, const std::string& offer = "false",
                   const std::string& mapping = "{}", const std::string& values = "{}",
                   int amount = 10) {
    // The offer, mapping and values are spliced in as raw JSON, so a caller can pass "false",
    // "250000" or "null" for the offer. Progress follows from the amount against the fixed Max of
    // 10: an amount of 3 gives 0.3, and the default 10 gives 1.
    return R"({"offer":)" + offer + R"(,"status":")" + status + R"(","RewardMapping":)" + mapping +
           R"(,"Values":)" + values +
           R"(,"Rewards":[1000,2000,3000,4000,5000,6000,7000,8000,9000,10000],"Progress":)" +
           std::to_string(amount / 10.0) + R"(,"Amount":)" + std::to_string(amount) +
           R"(,"Needed":3,"Round":1,"Max":10,"Chips":1200000})";
}

// Wraps a record the way the backend's answers carry it. The event takes its record from the
// "Kestrum" key, and an answer without that key leaves the old record in place.
std::string Answer(const std::string& record) {
    return R"({"status":200,"Kestrum":)" + record + "}";
}

TEST(RichSpoilsRecordTest, StatusAndOfferReadAsTheWireHasThem) {
    // Status names match by exact case, so "Offer" and the unknown "paused" both read as Running.
    // An offer counts as absent only when the field is a boolean, true as well as false; a missing
    // or null field is still an offer, worth 0. Text, fractions and 2e30, which is beyond a 64-bit
    // integer, also give the value 0 while the offer itself stands.
    const struct {
        const char* json;
        GameStatus status;
        bool isOffer;
        std::int64_t offerValue;
    } cases[] = {
        {R"({"status":"running","offer":false})", GameStatus::Running, false, 0},
        {R"({"status":"collectable","offer":false})", GameStatus::Collectable, false, 0},
        {R"({"status":"offer","offer":250000})", GameStatus::Offer, true, 250000},
        {R"({"status":"finished","offer":false})", GameStatus::Finished, false, 0},
        {R"({"status":"Offer","offer":0})", GameStatus::Running, true, 0},
        {R"({"status":"paused"})", GameStatus::Running, true, 0},
        {R"({"offer":null})", GameStatus::Running, true, 0},
        {R"({"status":"offer","offer":"250000"})", GameStatus::Offer, true, 0},
        {R"({"status":"offer","offer":1.5})", GameStatus::Offer, true, 0},
        {R"({"status":"offer","offer":2e30})", GameStatus::Offer, true, 0},
        {R"({"status":"offer","offer":true})", GameStatus::Offer, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto record = Parse(c.json);
        EXPECT_EQ(record.Status(), c.status);
        EXPECT_EQ(record.IsOffer(), c.isOffer);
        EXPECT_EQ(record.OfferValue(), c.offerValue);
    }
}

TEST(RichSpoilsRecordTest, AMissingValuesEntryIsPickableAndRewardMappingMayBeAbsent) {
    const auto record = Parse(R"({"Values":{"0":2,"1":1,"2":0,"3":7}})");
    EXPECT_EQ(record.StatusOf(0), RichSpoils::SuitcaseStatus::UserChoose);
    EXPECT_EQ(record.StatusOf(1), RichSpoils::SuitcaseStatus::Picked);
    EXPECT_EQ(record.StatusOf(2), RichSpoils::SuitcaseStatus::Pickable);
    EXPECT_EQ(record.StatusOf(3), RichSpoils::SuitcaseStatus::Pickable) << "an unknown status";
    EXPECT_EQ(record.StatusOf(9), RichSpoils::SuitcaseStatus::Pickable) << "a missing index";
    // Absent and empty are kept apart: without the key the optional has no value, while an empty
    // object gives a map with no entries.
    EXPECT_FALSE(record.RewardMapping.has_value());
    EXPECT_TRUE(Parse(R"({"RewardMapping":{}})").RewardMapping.has_value());
}

TEST(RichSpoilsBoardTest, TheShuffleUsesEveryIndexOnceAndVariesTheOrder) {
    // A fixed seed makes the run repeatable. The same generator serves both halves of the test and
    // is not seeded again, so successive shuffles differ.
    std::mt19937 random(7);
    // Sizes 0 and 1 have nothing to swap and must come through unchanged.
    for (const int size : {0, 1, 2, 10}) {
        std::vector<int> list(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            list[static_cast<std::size_t>(i)] = i;
        }
        RichSpoils::CollectableManager::Shuffle(list, random);
        // Sorting a copy shows a true permutation: when place i holds i again for each i, no index
        // was lost or doubled.
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < size; ++i) {
            EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i) << size;
        }
    }
    // Ten entries have 3,628,800 possible orders, so 20 shuffles should hardly ever repeat one.
    // Asking for more than 15 different orders leaves slack but still catches a shuffle that keeps
    // returning the same few.
    std::set<std::vector<int>> orders;
    for (int run = 0; run < 20; ++run) {
        std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        RichSpoils::CollectableManager::Shuffle(list, random);
        orders.insert(list);
    }
    EXPECT_GT(orders.size(), 15u);
}

TEST(RichSpoilsBoardTest, ThePickedListNamesTheAmountEachPickAdded) {
    using core::l10n::CoreExtensionMethods;
    // The last pick is found by comparing a record with the amounts already known. In "a second
    // pick" the map holds index 4 when the next record adds index 7 with 100, so 100 is named. Two
    // new amounts at once, as when a game is entered midway, leave no way to tell which came last,
    // so none is named.
    const struct {
        const char* name;
        std::vector<std::string> mappings;  // the records, in order
        std::string lastPick;
        std::size_t picked;
    } cases[] = {
        {"after the lock", {"{}"}, "", 0},
        {"the first pick", {"{}", R"({"4":25000})"}, CoreExtensionMethods::ToChipString(25000), 1},
        {"a second pick",
         {R"({"4":25000})", R"({"4":25000,"7":100})"},
         CoreExtensionMethods::ToChipString(100),
         2},
        {"a pick adding nothing keeps the last amount",
         {R"({"4":25000})", R"({"4":25000,"7":100})", R"({"4":25000,"7":100})"},
         CoreExtensionMethods::ToChipString(100),
         2},
        {"two amounts in a first record name none", {R"({"4":25000,"7":100})"}, "", 2},
        {"no RewardMapping", {""}, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are carried from record to record within a case, because UpdatePickedList updates
        // them in place and compares against what they already hold.
        std::map<std::string, std::int64_t> picked;
        std::string lastPick;
        for (const auto& mapping : c.mappings) {
            // An empty string stands for a record with no RewardMapping key at all, whereas "{}"
            // gives an empty mapping.
            const auto record =
                Parse(mapping.empty() ? "{}" : R"({"RewardMapping":)" + mapping + "}");
            RichSpoils::CollectableManager::UpdatePickedList(picked, lastPick, record);
        }
        EXPECT_EQ(lastPick, c.lastPick);
        EXPECT_EQ(picked.size(), c.picked);
    }
}

// Runs the event in the test world with the backend answered by hand. A record gets in by two
// routes: Activate goes through the heartbeat and the userInit answer, while Apply hands it
// straight to the event as if a push had brought it. The updates counter follows the event's
// Updated signal, so tests compare it with a value taken just before the step they check.
class RichSpoilsTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { RichSpoils::RegisterRichSpoilsContent({"default"}); }
    std::vector<std::string> Channels() const override { return {"richspoils", "overlay", "mapi"}; }
    void SetUp() override {
        EventWorldTest::SetUp();
        event = &StartFeature<Event>("brastow");
        updated = event->Updated.SubscribeScoped([this](Event&) { ++updates; });
    }
    void TearDown() override {
        // Dropped before the world is torn down, because the handler writes to this fixture's
        // counter.
        updated.Reset();
        EventWorldTest::TearDown();
    }
    // The heartbeat has to come first: its entry activates the event, which then sends the
    // userInit that the second line answers.
    void Activate(const std::string& record) {
        Heartbeat(HeartbeatWith({EventEntry("BRASTOW", "")}));
        backend->Answer("brastow/userInit", Answer(record));
    }
    // Skips OnPush and with it the check for an active event, so the rack tests can use it without
    // any activation. The frames let listeners and views react.
    void Apply(const std::string& record) {
        event->UpdateEventData(Parse(record), RichSpoils::ModifiedBy::Socket);
        loop.RunFrames(2);
    }
    // Builds the socket message around a payload that is spliced in as raw JSON.
    static json::Value Push(const std::string& payload) {
        return json::Value::Parse(R"({"s":"suite","target":"user","type":"brastow","payload":)" +
                                  payload + "}");
    }
    // Can be called repeatedly in one test: the first call activates the event, later ones only
    // replace the record. Opening the scene sends another userInit, and the scene appears only
    // after that is answered. The answer carries the same record, so it does not undo the one
    // under test.
    RichSpoils::GameScene* OpenGame(const std::string& record) {
        if (event->IsListening()) {
            Apply(record);
        } else {
            Activate(record);
        }
        event->OpenGameScene();
        backend->Answer("brastow/userInit", Answer(record));
        return Shown<RichSpoils::GameScene>(Event::GameScenePath);
    }
    static bool Playing(RichSpoils::GameScene& scene, std::string_view track) {
        return scene.jukebox->IsPlaying(track);
    }

    Event* event = nullptr;
    int updates = 0;
    platform::engine::Subscription updated;
};

TEST_F(RichSpoilsTest, OnlyTheExactTypeActivatesAndTheActivationSendsUserInit) {
    for (const auto& [type, activates] : std::vector<std::pair<std::string, bool>>{
             {"BRASTOW", true}, {"brastow", false}, {"Brastow", false}}) {
        EXPECT_EQ(event->IsEvent(core::network::EventConfigResponseData("s", type)), activates)
            << type;
    }
    // The same rule seen from the heartbeat: an entry of the wrong case must not cause a request.
    Heartbeat(HeartbeatWith({EventEntry("brastow", "")}));
    EXPECT_EQ(Sent("brastow/userInit"), 0u);
    Activate(Record("running", "false", "{}", "{}", 3));
    EXPECT_EQ(Sent("brastow/userInit"), 1u);
    ASSERT_TRUE(event->Data());
    EXPECT_EQ(event->Data()->Amount, 3);
    EXPECT_EQ(event->Data()->ModifiedBy, RichSpoils::ModifiedBy::Init);
    EXPECT_FALSE(event->HasUserNotification());
}

TEST_F(RichSpoilsTest, AnAnswerWithoutKestrumKeepsTheRecordAndStillOpensTheScene) {
    Activate(Record("collectable"));
    event->OpenGameScene();
    // The answer succeeds but brings no record, so the collectable one from the activation has to
    // survive and the scene opens on it.
    backend->Answer("brastow/userInit", R"({"status":200})");
    EXPECT_EQ(event->Data()->Status(), GameStatus::Collectable);
    EXPECT_NE(Shown<RichSpoils::GameScene>(Event::GameScenePath), nullptr);
}

TEST_F(RichSpoilsTest, AFailedInitOpensNoSceneAndTheIndexGoesAsText) {
    Activate(Record("collectable"));
    event->OpenGameScene();
    backend->Answer("brastow/userInit", R"({"status":500,"errors":[{"code":500,"message":"x"}]})",
                    500);
    // Time for a scene to show up, so that finding none means none was opened.
    loop.RunFrames(5);
    EXPECT_EQ(scenes->FindSceneHandle(Event::GameScenePath), nullptr);
    int done = 0;
    event->SendSetPickedRequest("4", [&] { ++done; });
    // The request needs to have gone out before its body can be read.
    loop.RunFrames(3);
    const auto body = Body("brastow/setPicked");
    ASSERT_TRUE(body["index"].IsString());
    EXPECT_EQ(body["index"].AsString(), "4");
    backend->Answer("brastow/setPicked", Answer(Record("collectable", "false", R"({"4":5000})")));
    // The callback has run once, after the answer was applied, so a caller can rely on the new
    // record being there.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(event->Data()->ModifiedBy, RichSpoils::ModifiedBy::SetPicked);
}

TEST_F(RichSpoilsTest, PushesReplaceTheRecordOnlyWhileActiveAndEachOnce) {
    Activate(Record("running", "false", "{}", "{}", 3));
    // The activation has already raised the counter, so only the difference from here on belongs
    // to the push.
    const int before = updates;
    event->OnPush(Push(Record("running", "false", "{}", "{}", 4)));
    loop.RunFrames(2);
    EXPECT_EQ(event->Data()->Amount, 4);
    EXPECT_EQ(event->Data()->ModifiedBy, RichSpoils::ModifiedBy::Socket);
    EXPECT_EQ(updates, before + 1);

    // Three payloads that are no record: missing, an array and a string. Each leaves the record
    // alone and logs one line, which makes the 3 checked below; the good push before them logs
    // none.
    for (const char* bad : {R"({"s":"suite","target":"user","type":"brastow"})",
                            R"({"s":"suite","target":"user","type":"brastow","payload":[1]})",
                            R"({"s":"suite","target":"user","type":"brastow","payload":"x"})"}) {
        event->OnPush(json::Value::Parse(bad));
    }
    loop.RunFrames(2);
    EXPECT_EQ(event->Data()->Amount, 4) << "bad pushes keep the record";
    EXPECT_EQ(Lines("Suitcase push"), 3u);

    // A heartbeat without the entry deactivates the event, yet the last record stays readable.
    Heartbeat(HeartbeatWith({}));
    EXPECT_FALSE(event->IsListening());
    event->OnPush(Push(Record("running", "false", "{}", "{}", 5)));
    loop.RunFrames(2);
    EXPECT_EQ(event->Data()->Amount, 4) << "dropped while inactive";

    Activate(Record("running", "false", "{}", "{}", 5));
    // Taken after the second activation, whose init raises the counter too. A push applied twice
    // would then show as + 2.
    const int reactivated = updates;
    event->OnPush(Push(Record("running", "false", "{}", "{}", 6)));
    loop.RunFrames(3);
    EXPECT_EQ(event->Data()->Amount, 6);
    EXPECT_EQ(updates, reactivated + 1) << "applied once";
}

TEST_F(RichSpoilsTest, TheBoardPlacesEveryIndexOnceAndHidesExtraPlaces) {
    // Max decides how many of the board's ten places get an index. With Max 7 the indexes 0 to 6
    // are spread over seven places and the other three stay hidden; with Max 0 all ten are hidden.
    const struct {
        const char* name;
        std::string record;
        int named;
    } cases[] = {
        {"Max 10", Record("collectable"), 10},
        {"Max 7 leaves three places without index",
         R"({"status":"collectable","offer":false,"Max":7,"Rewards":[1,2,3,4,5,6,7]})", 7},
        {"Max 0", R"({"status":"collectable","offer":false,"Max":0})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* scene = OpenGame(c.record);
        ASSERT_NE(scene, nullptr);
        auto& board = *scene->collectableView->manager;
        std::set<int> indices;
        int named = 0;
        for (const auto& suitcase : board.suitcases) {
            // Tests whether an index is present, not its value, so the suitcase with index 0
            // counts as named.
            if (const auto index = suitcase->TargetIndex()) {
                ++named;
                indices.insert(*index);
                EXPECT_EQ(suitcase->GetObject().Name(),
                          "Suitcase [" + std::to_string(*index) + "]");
            } else {
                EXPECT_FALSE(suitcase->GetObject().ActiveSelf());
            }
        }
        EXPECT_EQ(named, c.named);
        // The set drops duplicates, so matching the number of named suitcases proves that no index
        // was dealt twice.
        EXPECT_EQ(indices.size(), static_cast<std::size_t>(c.named));
        scene->CloseScene();
        // Lets the closed scene go before the next case opens its own.
        loop.RunFor(2);
    }
}

TEST_F(RichSpoilsTest, ThePrizeListStrikesOpenedAmountsAndHidesItemsBeyondRewards) {
    auto* scene = OpenGame(Record("collectable"));
    ASSERT_NE(scene, nullptr);
    auto& list = *scene->whiteList;
    // Writes the list as one character per item: '-' hidden, 'x' struck, '.' shown and open.
    // Hidden is tested first, so a leftover strike on a hidden item does not appear.
    const auto struck = [&] {
        std::string marks;
        for (const auto& item : list.items) {
            marks += !item->GetObject().ActiveSelf() ? '-' : item->IsPicked() ? 'x' : '.';
        }
        return marks;
    };
    // Items are struck by amount, not by index. In the third case the mapping is {"5":7}: the 7
    // strikes places 0 and 2, which both hold that amount, while place 5 with its 3 stays open.
    // Three Rewards for ten items leave seven hidden.
    const struct {
        const char* name;
        std::string record;
        std::string marks;
    } cases[] = {
        {"nothing opened", Record("collectable"), ".........."},
        {"one opened", Record("collectable", "false", R"({"2":3000})"), "..x......."},
        {"two equal amounts struck together",
         R"({"status":"collectable","offer":false,"Max":10,"RewardMapping":{"5":7},)"
         R"("Rewards":[7,1,7,2,3,4,5,6,8,9]})",
         "x.x......."},
        {"fewer Rewards than items",
         R"({"status":"collectable","offer":false,"Max":10,"RewardMapping":{},"Rewards":[1,2,3]})",
         "...-------"},
        {"no RewardMapping strikes nothing",
         R"({"status":"collectable","offer":false,"Max":10,"Rewards":[1,2,3,4,5,6,7,8,9,10]})",
         ".........."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so each also has to undo the one before: strikes must clear,
        // and the seven items hidden by the fourth case must come back in the fifth.
        Apply(c.record);
        list.UpdateItems();
        EXPECT_EQ(struck(), c.marks);
    }
}

TEST_F(RichSpoilsTest, TheStatusChoosesTheViewAndItsMusic) {
    // Each status opens at most one view. Running opens none, and finished opens the claim with
    // neither of the two tracks playing.
    const struct {
        const char* name;
        std::string record;
        bool collect, offer, claim;
        std::string_view music;  // "" none
    } cases[] = {
        {"running shows nothing", Record("running", "false", "{}", "{}", 3), false, false, false,
         ""},
        {"collectable: the board", Record("collectable"), true, false, false,
         SfxMapping::CaseSelectMusic},
        {"offer: the banker", Record("offer", "250000"), false, true, false, SfxMapping::DealMusic},
        {"finished: the claim", Record("finished"), false, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* scene = OpenGame(c.record);
        ASSERT_NE(scene, nullptr);
        loop.RunFor(1);
        EXPECT_EQ(scene->collectableView->IsOpen(), c.collect);
        EXPECT_EQ(scene->offerView->IsOpen(), c.offer);
        EXPECT_EQ(scene->claimView->IsOpen(), c.claim);
        // Both tracks are checked in each case, so a wrong extra track fails as well as a missing
        // one. An empty music name equals neither, which demands silence from both.
        for (const auto track : {SfxMapping::CaseSelectMusic, SfxMapping::DealMusic}) {
            EXPECT_EQ(Playing(*scene, track), track == c.music) << track;
        }
        // The viewport is switched off only while the claim shows.
        EXPECT_EQ(scene->viewPort->ActiveSelf(), !c.claim);
        scene->CloseScene();
        loop.RunFor(2);
    }
}

TEST_F(RichSpoilsTest, RejectingBringsTheBoardBackAfterTheBankerAndTheMuteIsRestored) {
    // The audio manager is shared by the whole app, so the test sets a known state for the restore
    // at the end to be measured against.
    core::app::AudioManager::Instance().SetMuted(false);
    auto* scene = OpenGame(Record("collectable"));
    ASSERT_NE(scene, nullptr);
    loop.RunFor(1);
    // Applying the same status again must not close or swap the open view.
    Apply(Record("collectable"));
    EXPECT_TRUE(scene->collectableView->IsOpen()) << "an unchanged status keeps the board";
    Apply(Record("offer", "1000"));
    loop.RunFor(1);
    EXPECT_FALSE(scene->collectableView->IsOpen());
    EXPECT_TRUE(scene->offerView->IsOpen());
    EXPECT_TRUE(Playing(*scene, SfxMapping::DealMusic));
    // Going back from offer to collectable is what a rejected offer looks like to the scene: the
    // banker closes, the board returns and the music changes with it.
    Apply(Record("collectable"));
    loop.RunFor(1);
    EXPECT_FALSE(scene->offerView->IsOpen());
    EXPECT_TRUE(scene->collectableView->IsOpen());
    EXPECT_TRUE(Playing(*scene, SfxMapping::CaseSelectMusic));
    EXPECT_FALSE(Playing(*scene, SfxMapping::DealMusic));

    // Turning the sound off inside the scene mutes the app-wide manager. Closing the scene has to
    // put back the earlier setting, or the rest of the app would stay silent.
    scene->UpdateSoundStatus(false);
    EXPECT_TRUE(core::app::AudioManager::Instance().Muted());
    scene->CloseScene();
    loop.RunFor(2);
    EXPECT_FALSE(core::app::AudioManager::Instance().Muted()) << "restored as it was";
    EXPECT_EQ(RichSpoils::GameScene::Instance(), nullptr);
}

TEST_F(RichSpoilsTest, TheOfferCountsUpFlashesTheLightsAndThenShowsTheButtons) {
    const struct {
        const char* offer;
        std::optional<std::int64_t> counted;  // none: no offer stands
    } cases[] = {{"250000", 250000}, {"0", 0}, {"null", 0}, {"false", std::nullopt}};
    // A zero or null offer still stands: it counts to 0 and gets its buttons. Only "false" means
    // that no offer exists, and then nothing is counted and no button appears.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        auto* scene = OpenGame(Record("offer", c.offer));
        ASSERT_NE(scene, nullptr);
        auto& offer = *scene->offerView;
        // At 2.0 seconds the count-up is still under way and CountedOffer has no value; the next
        // step takes it to 3.2 seconds, by when counting and flashing have both ended.
        loop.RunFor(0.3 + 1.7);
        EXPECT_FALSE(offer.CountedOffer()) << "still counting";
        loop.RunFor(1.2);
        EXPECT_EQ(offer.CountedOffer(), c.counted);
        // Depends on whether an offer was counted, not on its size, so 0 shows the buttons too.
        const bool buttons = c.counted.has_value();
        EXPECT_EQ(offer.takeOfferBtn->GetObject().ActiveSelf(), buttons);
        EXPECT_EQ(offer.rejectOfferBtn->GetObject().ActiveSelf(), buttons);
        EXPECT_EQ(offer.Flashes(), buttons ? offer.turnOnAmount : 0);
        EXPECT_FALSE(offer.carLight->ActiveSelf()) << "the lights go out";
        if (buttons) {
            EXPECT_EQ(offer.offerTxt->GetText(),
                      core::l10n::CoreExtensionMethods::ToChipString(*c.counted));
            // The banker's name is one of a fixed list, so the test checks membership instead of a
            // particular name.
            EXPECT_NE(std::find(RichSpoils::OfferView::MafiaNames.begin(),
                                RichSpoils::OfferView::MafiaNames.end(), offer.MafiaName()),
                      RichSpoils::OfferView::MafiaNames.end());
        }
        scene->CloseScene();
        loop.RunFor(2);
    }
}

TEST_F(RichSpoilsTest, TheClaimCountsTwoSecondsAndClosesTheSceneAtOnce) {
    auto* scene = OpenGame(Record("finished"));
    ASSERT_NE(scene, nullptr);
    auto& claim = *scene->claimView;
    // The count-up starts after 0.75 + 0.3 seconds, so this stops 1.8 seconds into its two. The
    // next 0.5 takes it to 2.3, past the end, where the full Chips of the record must show.
    loop.RunFor(0.75 + 0.3 + 1.8);
    EXPECT_FALSE(claim.CountedWin());
    loop.RunFor(0.5);
    EXPECT_EQ(claim.CountedWin(), 1200000);
    claim.OnTapClaim();
    // A double tap: both taps reach the event, so ClaimsSent is 2, but only one request goes out.
    claim.OnTapClaim();
    loop.RunFrames(3);
    EXPECT_EQ(Sent("brastow/claim"), 1u) << "the identical second claim is dropped";
    EXPECT_EQ(event->ClaimsSent(), 2);
    loop.RunFor(2);
    // The claim has not been answered at this point, so the scene closes on the tap itself while
    // the record stays finished.
    EXPECT_EQ(scenes->FindSceneHandle(Event::GameScenePath), nullptr);
    EXPECT_EQ(event->Data()->Status(), GameStatus::Finished) << "until the answer comes";
}

// The rack and progression of the game teaser, built as the template builds them.
class RackTest : public RichSpoilsTest {
protected:
    void Build(int places) {
        auto& object = Object::Create("Display", root);
        // Kept inactive while its parts are created and linked. A test sets the record and then
        // switches it on, so the view first shows with its rack and progression in place.
        object.SetActive(false);
        display = &object.AddComponent<RichSpoils::CollectSuitcasesView>();
        auto& rackObject = Object::Create("Rack", &object);
        platform::ui::EnsureRect(rackObject);
        rack = &rackObject.AddComponent<RichSpoils::SuitcasesHandler>();
        for (int i = 0; i < places; ++i) {
            auto& place = Object::Create("Place", &rackObject);
            platform::ui::EnsureRect(place).SetAnchoredPosition({0, 10});
            rack->suitcases.emplace_back(place.AddComponent<RichSpoils::Suitcase>());
        }
        display->suitcasesHandler = rack;
        auto& progressObject = Object::Create("Progression", &object);
        progression = &progressObject.AddComponent<RichSpoils::GameProgression>();
        display->progression = progression;
    }
    // Counts shown suitcases, including one that is still falling: going from 4 to 5 gives 5
    // standing and 1 falling.
    int Standing() const {
        return static_cast<int>(std::count_if(rack->suitcases.begin(), rack->suitcases.end(),
                                              [](const auto& s) { return s->IsShown(); }));
    }
    int Falling() const {
        return static_cast<int>(std::count_if(rack->suitcases.begin(), rack->suitcases.end(),
                                              [](const auto& s) { return s->IsFalling(); }));
    }

    RichSpoils::CollectSuitcasesView* display = nullptr;
    RichSpoils::SuitcasesHandler* rack = nullptr;
    RichSpoils::GameProgression* progression = nullptr;
};

TEST_F(RackTest, ANewSuitcaseFallsInWithOneToastAndARackNeverOverflows) {
    // A rack's first display puts its suitcases up without a fall or a toast. Later, from 4 to 5,
    // only the fifth falls and one toast is sent. A full rack of 8 ignores the ninth. When the
    // count drops from 6 to 2 the rack is built again, and its last suitcase falls in as if new.
    const struct {
        const char* name;
        int places;
        int from, to;
        int standing, falling, toasts;
    } cases[] = {
        {"4 stand, none falls", 10, 4, 4, 4, 0, 0},
        {"4 to 5: the fifth falls", 10, 4, 5, 5, 1, 1},
        {"8 places with 9", 8, 9, 9, 8, 0, 0},
        {"8 places from 8 to 9", 8, 8, 9, 8, 0, 0},
        {"lowered from 6 to 2: rebuilt, the second falls", 10, 6, 2, 2, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Applied before the display is switched on, so the starting count is what the rack first
        // shows.
        Apply(Record("running", "false", "{}", "{}", c.from));
        Build(c.places);
        display->GetObject().SetActive(true);
        // Cases with equal counts stop at the first display and so check that alone.
        if (c.to != c.from) {
            Apply(Record("running", "false", "{}", "{}", c.to));
            display->UpdateView();
        }
        loop.RunFrames(2);
        EXPECT_EQ(Standing(), c.standing);
        EXPECT_EQ(Falling(), c.falling);
        EXPECT_EQ(rack->Toasts(), c.toasts);
        loop.RunFor(1);
        EXPECT_EQ(Falling(), 0) << "landed";
        // Each case builds a fresh display, so the toast count starts over and no suitcase carries
        // across.
        Object::Destroy(display->GetObject());
        loop.RunFrames(2);
    }
}

TEST_F(RackTest, ProgressReachingOnePlaysTheEffectsOnce) {
    Build(10);
    // The effects play on crossing 1, not on being at it. From 0.5 to 1.0 plays once, staying at
    // 1.0 adds nothing, dropping to 0.9 rearms it and 1.2 plays again, making 2. The steps share
    // one progression because it has to remember the previous value.
    const struct {
        double progress;
        int plays;
    } steps[] = {{0.5, 0}, {1.0, 1}, {1.0, 1}, {0.9, 1}, {1.2, 2}};
    for (const auto& step : steps) {
        auto record = Parse(Record("running"));
        // Overrides the value that came with the record, so progress alone differs between the
        // steps.
        record.Progress = step.progress;
        progression->UpdateProgression(record);
        EXPECT_EQ(progression->FxPlays(), step.plays) << step.progress;
    }
    // A record with Max 0 has no progress to show and must not set off the effects.
    auto empty = Parse(R"({"Max":0,"Amount":0,"Progress":0})");
    progression->UpdateProgression(empty);
    EXPECT_EQ(progression->FxPlays(), 2);
}

TEST_F(RackTest, TheToastShowsTheCountAndReadsAMissingValueAsZero) {
    const struct {
        const char* name;
        std::optional<int> amount, max;
        std::string collected;
    } cases[] = {
        {"5 of 10", 5, 10, "<color=#D483F2>5</color> /10"},
        {"no max reads 0", 3, std::nullopt, "<color=#D483F2>3</color> /0"},
        {"nothing", std::nullopt, std::nullopt, "<color=#D483F2>0</color> /0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = Object::Create("Toast", root);
        auto& prefab = object.AddComponent<RichSpoils::CollectedNotificationPrefab>();
        auto& collected =
            Object::Create("Collected", &object).AddComponent<foundation::SkinableText>();
        prefab.collectedTxt = &collected;
        RichSpoils::CollectedSuitcasesNotification toast(0, 0);
        // The constructor fills in both values, so they are removed to test absent keys rather
        // than zeros. With only the amount 3 given, the text has to read 3 of 0.
        toast.Data.clear();
        if (c.amount) {
            toast.Data.emplace("amount", *c.amount);
        }
        if (c.max) {
            toast.Data.emplace("max", *c.max);
        }
        prefab.SetupPrefab(toast);
        EXPECT_EQ(collected.GetText(), c.collected);
        EXPECT_EQ(toast.PrefabAddress, Event::NotificationPath);
        Object::Destroy(object);
        loop.RunFrames(2);
    }
}

// The lamp keeps its swing position in a static value that runs from 0 to 1 and back. Shadows
// follow that value and need no link to the lamp object.
TEST_F(RackTest, TheLampSwingsEndToEndAndTheShadowsFollowIt) {
    auto& lampObject = Object::Create("Lamp", root);
    auto& lamp = lampObject.AddComponent<RichSpoils::Lamp>();
    lamp.swingForce = 10;
    lamp.swingSpeed = 1;
    lamp.swingFrequency = 1;  // one end to the other in a second
    auto& shadowObject = Object::Create("Shadow", root);
    platform::ui::EnsureRect(shadowObject);
    auto& shadow = shadowObject.AddComponent<RichSpoils::SuitcaseShadow>();
    // The range runs against the swing: at time 0 the shadow is at 6, and at time 1 it is at -6.
    shadow.rangePosition = {-6, 6};
    shadow.CanMove = true;
    const auto x = [&] { return platform::ui::EnsureRect(shadowObject).AnchoredPosition().x; };
    // One second at frequency 1 reaches the far end, where the angle equals the swing force of 10.
    // The tolerances allow for the clock moving in whole frames.
    loop.RunFor(1.0);
    EXPECT_NEAR(RichSpoils::Lamp::CurrentTime(), 1, 0.02);
    EXPECT_NEAR(lampObject.GetTransform().LocalEulerAngles().z, 10, 0.5);
    EXPECT_NEAR(x(), -6, 0.3) << "the far end";
    loop.RunFor(1.0);
    EXPECT_NEAR(RichSpoils::Lamp::CurrentTime(), 0, 0.02);
    EXPECT_NEAR(x(), 6, 0.3) << "back at the near end";
    shadow.CanMove = false;
    // Half a second takes the lamp to about the middle of its swing, so a shadow still following
    // it would be well away from 6.
    loop.RunFor(0.5);
    EXPECT_NEAR(x(), 6, 0.3) << "a shadow that may not move stays";
    Object::Destroy(lampObject);
    Object::Destroy(shadowObject);
    loop.RunFrames(2);
}

}  // namespace
}  // namespace richspoilstest
