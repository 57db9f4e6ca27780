// The task chest's records and state: the task factory and its texts, the chest model and its
// derived values, the upgrade flag, the four calls' bodies and hooks, the push, and the bad
// input that keeps the chest.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/collection/vovedarochest/ChestResponse.h"
#include "features/collection/vovedarochest/FortunaParser.h"
#include "features/collection/vovedarochest/TaskFactory.h"
#include "features/collection/vovedarochest/Tasks.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "features/collection/vovedarochest/VovedaroChestLine.h"
#include "features/collection/vovedarochest/VovedaroChestRequests.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace vovedarochesttest {
namespace {

namespace Chest = features::collection::VovedaroChest;
namespace json = foundation::json;

// Feeds small JSON records to the task factory and to a live chest feature, then compares the
// derived values with worked results. The plain tests parse a record, build a task and read it
// back without a scene. The fixture tests hold a feature in a running loop: a chest arrives
// through SetChest, through a pushed message or through an API answer, and is read back from the
// feature. Requests land in a sent list and are answered by hand, with frames run before and after
// so they get delivered. The fixture clock reads this instant plus a shift, so countdowns come out
// exact.
constexpr std::int64_t Now = 1767225600;  // 2026-01-01 00:00:00 UTC

// Goes through the JSON mapping instead of filling fields by hand, so the cases also cover how
// absent, null and mistyped values, such as a progress of "nan", reach the factory.
Chest::ChestResponse::Task TaskRecord(const std::string& text) {
    return json::Parse<Chest::ChestResponse::Task>(text, "test");
}

// Accepts partial records too: the clamping test passes a chest that has a progress and nothing
// else.
Chest::ChestResponse::Chest ChestRecord(const std::string& text) {
    return json::Parse<Chest::ChestResponse::Chest>(text, "test");
}

// "name=value;" for every replacement, in order.
std::string Replacements(const Chest::TaskText& text) {
    // Stays empty both for a text with no replacement set and for one whose set is empty, so an
    // expected "" does not tell the two apart. The order is part of the result: the same pairs in
    // another order fail the comparison.
    std::string joined;
    if (text.replacements) {
        for (const auto& [name, value] : text.replacements->ReplacementKeys()) {
            joined += name + "=" + value + ";";
        }
    }
    return joined;
}

// A task record of that state: open tasks at 40 %.
std::string TaskJson(int id, bool finished) {
    // The flag drives progress and state together, giving 100 with state 1 or 40 with state 0.
    // Type and game are fixed, and the text line expected in the claim test is built from them.
    return R"({"id": )" + std::to_string(id) + R"(, "type": "make-spins", "progress": )" +
           (finished ? "100" : "40") + R"(, "state": )" + (finished ? "1" : "0") +
           R"(, "options": {"amount": 10, "gameSlug": "book-of-vantaro"}})";
}

// The defaults put the lock 60 seconds ahead of the test clock and the task change 10 seconds
// behind it, which gives countdowns of 60 and -10. Progress is a fixed 66.6 whatever the tasks
// say, so it checks the rounding and not the task count.
std::string ChestJson(const std::vector<bool>& finished, int upgraded = 0,
                      std::int64_t lockedUntil = Now + 60) {
    std::string tasks;
    for (std::size_t i = 0; i < finished.size(); ++i) {
        // Ids count from 1, and the comma goes before each task but the first, so an empty list
        // gives a valid empty array.
        tasks += (i ? "," : "") + TaskJson(static_cast<int>(i + 1), finished[i]);
    }
    return R"({"id": 7, "progress": 66.6, "isUpgraded": )" + std::to_string(upgraded) +
           R"(, "lockedUntil": )" + std::to_string(lockedUntil) + R"(, "canChangeTaskAfter": )" +
           std::to_string(Now - 10) + R"(, "tasks": [)" + tasks + "]}";
}

// Neighbouring rows differ in one option to pin down what selects the key. For make-spins a null
// minBet gives the first text and 5000 the second, with one more replacement. For watch-video an
// amount of 5 still yields 1, while watch-videos with an amount of 1 falls back to the singular
// key. An unlisted type such as spin-wheel becomes a game task with a slug, and a plain generic
// task when the slug is empty or absent.
TEST(VovedaroChestTaskFactoryTest, TheTypeAndOptionsChooseKindAmountKeyAndReplacements) {
    // A bare member without braces, so it can be spliced into the options of a row.
    const std::string bov = R"("gameSlug": "book-of-vantaro")";
    const struct {
        std::string record;
        // Holds the exact class expected, so a row fails if the factory returns a base or sibling
        // class with the same amount and text.
        std::type_index kind;
        std::int64_t amount;
        std::string key;
        // Compared as one string, markup included. In the symbol row the sprite name joins the
        // slug with the symbol name in lower case and hyphens: "Golden Bell" becomes
        // book-of-vantaro-golden-bell.
        std::string replacements;
    } cases[] = {
        {R"({"type": "make-spins", "options": {"amount": 50, )" + bov + R"(, "minBet": null}})",
         typeid(Chest::MakeSpins), 50, "fortuna.task_makespins1",
         "slotname=;spinAmount=<nobr>50</nobr>;"},
        {R"({"type": "make-spins", "options": {"amount": 50, )" + bov + R"(, "minBet": 5000}})",
         typeid(Chest::MakeSpins), 50, "fortuna.task_makespins2",
         "slotname=;spinAmount=<nobr>50</nobr>;minbetAmount=<nobr>5000</nobr>;"},
        {R"({"type": "win-chips", "options": {"amount": 900, "singleWin": true}})",
         typeid(Chest::WinChips), 900, "fortuna.task_winchips1",
         "slotname=;chipAmount=<nobr>900</nobr>;"},
        {R"({"type": "win-chips", "options": {"amount": 900}})", typeid(Chest::WinChips), 900,
         "fortuna.task_winchips2", "slotname=;chipAmount=<nobr>900</nobr>;"},
        {R"({"type": "verify-email"})", typeid(Chest::VerifyMail), 0, "fortuna.task_email", ""},
        {R"({"type": "magic-bonus-wheel", "options": {"amount": 2}})",
         typeid(Chest::MagicBonusWheel), 2, "fortuna.task_collectbonus", "collectAmount=2;"},
        {R"({"type": "level-up"})", typeid(Chest::LevelUp), 0, "fortuna.task_levelup", ""},
        {R"({"type": "special-win", "options": {"amount": 3, "type": "bigwin"}})",
         typeid(Chest::SpecialWin), 3, "fortuna.task_specialwin",
         "slotname=;specialWinTypeAmount=<nobr>3</nobr>;specialWinType=fortuna.task_specialwin_"
         "bigwin;"},
        {R"({"type": "collect-symbols", "options": {"amount": 5, )" + bov +
             R"(, "symbolName": "Golden Bell"}})",
         typeid(Chest::CollectSymbols), 5, "fortuna.task_collectsymbols",
         "slotname=;symbolAmount=\n\n<size=150%>5x;symbolType=<sprite=\"fortuna_symbols\" "
         "name=\"book-of-vantaro-golden-bell\">\n<size=100%>;"},
        {R"({"type": "win-streak", "options": {"amount": 4}})", typeid(Chest::WinStreak), 4,
         "fortuna.task_winstreak", "slotname=;winAmount=<nobr>4</nobr>;"},
        {R"({"type": "watch-video", "options": {"amount": 5}})", typeid(Chest::WatchVideos), 1,
         "fortuna.task_watchvideo", ""},
        {R"({"type": "watch-video"})", typeid(Chest::WatchVideos), 1, "fortuna.task_watchvideo",
         ""},
        {R"({"type": "watch-videos", "options": {"amount": 3}})", typeid(Chest::WatchVideos), 3,
         "fortuna.task_watchvideos", "watchAmount=3;"},
        {R"({"type": "watch-videos", "options": {"amount": 1}})", typeid(Chest::WatchVideos), 1,
         "fortuna.task_watchvideo", ""},
        {R"({"type": "collect-treasure-cards", "options": {"amount": 6}})",
         typeid(Chest::CollectCards), 6, "fortuna.task_collecttc", "cardAmount=6;"},
        {R"({"type": "collect-stars", "options": {"amount": 1}})", typeid(Chest::CollectStars), 1,
         "fortuna.task_collectstars1", "starAmount=<nobr>1</nobr>;"},
        {R"({"type": "collect-stars", "options": {"amount": 3}})", typeid(Chest::CollectStars), 3,
         "fortuna.task_collectstars2", "starAmount=<nobr>3</nobr>;"},
        {R"({"type": "collect-daily-league-bonus", "options": {"amount": 1}})",
         typeid(Chest::LeagueBonusCollect), 1, "fortuna.task_collectleague1", ""},
        {R"({"type": "collect-daily-league-bonus", "options": {"amount": 2}})",
         typeid(Chest::LeagueBonusCollect), 2, "fortuna.task_collectleague2",
         "starAmount=<nobr>2</nobr>;"},
        {R"({"type": "spin-wheel", "options": {"amount": 3, )" + bov + "}}",
         typeid(Chest::GenericGameTask), 3, "fortuna.task_spin-wheel",
         "slotname=;amount=<nobr>3</nobr>;"},
        {R"({"type": "spin-wheel", "options": {"amount": 3, "gameSlug": ""}})",
         typeid(Chest::GenericTask), 3, "fortuna.task_spin-wheel", "amount=<nobr>3</nobr>;"},
        {R"({"type": "spin-wheel", "options": {"amount": 3}})", typeid(Chest::GenericTask), 3,
         "fortuna.task_spin-wheel", "amount=<nobr>3</nobr>;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const auto task = Chest::TaskFactory::Create(TaskRecord(c.record));
        // Stops the whole test on a null task, because the lines below dereference it.
        ASSERT_NE(task, nullptr);
        // Applied to a reference to a polymorphic object, typeid gives the dynamic class. Naming
        // the reference first keeps the pointer dereference out of the typeid expression.
        const auto& made = *task;
        EXPECT_EQ(std::type_index(typeid(made)), c.kind);
        EXPECT_EQ(task->Amount, c.amount);
        const auto text = task->Text();
        EXPECT_EQ(text.key, c.key);
        EXPECT_EQ(Replacements(text), c.replacements);
        // With no localisation running the description falls back to the key itself, so the same
        // expected value serves for both.
        EXPECT_EQ(task->Description(), c.key) << "without a running localisation";
    }
}

// These three types cannot be built without an options object, and the factory answers null
// instead of throwing. Types such as level-up and verify-email, in the table above, build without
// one.
TEST(VovedaroChestTaskFactoryTest, ARecordWithoutNeededOptionsIsSkippedWithABreadcrumb) {
    std::vector<std::string> crumbs;
    // The hook is global and captures a local vector by reference, so it has to be removed before
    // this test returns.
    foundation::Log::BreadcrumbTraceImpl = [&](const std::string& type, const auto&) {
        crumbs.push_back(type);
    };
    for (const char* type : {"spin-wheel", "make-spins", "collect-symbols"}) {
        // A non-fatal check on purpose of order: a fatal one would leave the test early and skip
        // the reset of the hook below.
        EXPECT_EQ(
            Chest::TaskFactory::Create(TaskRecord(R"({"type": ")" + std::string(type) + R"("})")),
            nullptr)
            << type;
    }
    foundation::Log::BreadcrumbTraceImpl = {};
    // Compares the whole list, so a missing, doubled or reordered breadcrumb fails as well as a
    // wrong text.
    EXPECT_EQ(crumbs, (std::vector<std::string>{"Invalid fortuna chest task: spin-wheel",
                                                "Invalid fortuna chest task: make-spins",
                                                "Invalid fortuna chest task: collect-symbols"}));
}

// Progress is a percentage turned into a fraction from 0 to 1: 50 gives 0.5, 150 is cut to 1 and
// -5 is raised to 0. Finished follows the state and not the progress: 150 with state 0 is still
// open, while state 2 counts as finished. A progress that is text and not a number reads as 0.
TEST(VovedaroChestTaskFactoryTest, TheCommonValuesClampTheProgressAndReadTheState) {
    const struct {
        const char* record;
        float progress;
        bool finished;
    } cases[] = {
        {R"({"id": 4, "type": "level-up", "progress": 50, "state": 0})", 0.5f, false},
        {R"({"id": 4, "type": "level-up", "progress": 100, "state": 2})", 1.0f, true},
        {R"({"id": 4, "type": "level-up", "progress": 150, "state": 0})", 1.0f, false},
        {R"({"id": 4, "type": "level-up", "progress": -5, "state": 0})", 0.0f, false},
        {R"({"id": 4, "type": "level-up", "progress": "nan", "state": 0})", 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const auto task = Chest::TaskFactory::Create(TaskRecord(c.record));
        ASSERT_NE(task, nullptr);
        EXPECT_FLOAT_EQ(task->Progress, c.progress);
        EXPECT_EQ(task->Finished, c.finished);
        EXPECT_EQ(task->Id, 4);
        EXPECT_EQ(task->TaskType, "level-up");
        EXPECT_EQ(task->ImageAddress(), "fortunachest/icons/icon_level-up");
    }
}

// Keeps one chest feature alive in the active scene, with a controllable clock and a counter on
// its gold purchase event. The loop, the sent requests and the log lines are not declared here but
// come with the API fixture.
class VovedaroChestTest : public apitest::ApiTest {
protected:
    VovedaroChestTest() {
        foundation::LogSettings settings;
        // The warnings that the bad-input test looks for carry the fortunachest tag.
        settings.tags = {"mapi", "fortunachest"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"mapi"}, foundation::LogTag{"fortunachest"}});
        // Reads the shift at call time, so a test moves the clock just by assigning it. The
        // function captures this fixture, which is why the destructor has to take it out again.
        foundation::UnixTime::SetClock([this] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(Now + shift));
        });
        // A plain pointer to a component that lives on a scene object. Destroying that object
        // leaves the pointer stale until it is assigned again, as the upgrade test does.
        feature = &loop.Scenes()
                       .ActiveScene()
                       .CreateObject("VovedaroChest")
                       .AddComponent<Chest::Feature>();
        feature->featureName = "fortunachest";
        // Runs one frame before a test touches the new feature, after its name has been set.
        loop.RunFrame();
        golden = feature->GoldChestPurchaseSuccess.SubscribeScoped([this] { ++goldEvents; });
    }
    // Without this the global clock would go on calling into a destroyed fixture.
    ~VovedaroChestTest() override { foundation::UnixTime::SetClock({}); }

    // Sends the request and answers it with the body.
    void Exchange(std::shared_ptr<core::network::BaseRequest> request, const std::string& body,
                  int status = 200) {
        // Drops earlier requests so that the size check below counts this one alone.
        sent.clear();
        core::network::ApiManager::Require().Request(std::move(request), {}, {}, false);
        loop.RunFrames(2);
        // A fatal failure here returns from this helper and not from the calling test, which goes
        // on with its own checks.
        ASSERT_EQ(sent.size(), 1u);
        AnswerJson(body, status);
        loop.RunFrames(2);
    }

    // Seconds added to the fixed instant. Tests raise it to let time pass without waiting.
    std::int64_t shift = 0;
    Chest::Feature* feature = nullptr;
    // Held as a member so that the subscription outlasts the constructor, and assigned anew when a
    // test replaces the feature.
    platform::engine::Subscription golden;
    int goldEvents = 0;
};

// The rows separate values that look alike. With four tasks of which three are finished, the count
// is 3 and the notification is on, yet the chest is not completed. An empty list is completed,
// since no task is open, but raises no notification. The ordered flags cover the first three tasks
// by position: true, true, false, true gives true, true, false, and missing tasks read as false.
TEST_F(VovedaroChestTest, TheChestDerivesItsCountsFlagsAndCountdowns) {
    const struct {
        std::vector<bool> finished;
        int count;
        bool completed;
        std::array<bool, 3> ordered;
        bool notification;
    } cases[] = {
        {{false, false, false}, 0, false, {false, false, false}, false},
        {{true, false, true}, 2, false, {true, false, true}, false},
        {{true, true, true}, 3, true, {true, true, true}, true},
        {{true, true, false, true}, 3, false, {true, true, false}, true},
        {{}, 0, true, {false, false, false}, false},
    };
    for (const auto& c : cases) {
        feature->SetChest(ChestRecord(ChestJson(c.finished)));
        const auto& chest = feature->Chest();
        EXPECT_EQ(chest.CompletedTasksCount(), c.count);
        EXPECT_EQ(chest.Completed(), c.completed);
        EXPECT_EQ(chest.CompletedTasksOrdered(), c.ordered);
        EXPECT_EQ(feature->HasNotification(), c.notification);
        // 66.6 is cut to 66, not rounded up to 67.
        EXPECT_EQ(chest.ProgressInPercent, 66);
        EXPECT_EQ(chest.Tasks.size(), c.finished.size());
    }
    EXPECT_EQ(feature->Chest().CanBeOpenedIn(), std::chrono::seconds(60));
    // A moment already past gives a negative countdown instead of being held at zero.
    EXPECT_EQ(feature->Chest().TaskCanBeChangedIn(), std::chrono::seconds(-10));
    // No new chest is set after the shift, so the countdown must be worked out at the time of the
    // read: 60 seconds ahead minus 61 elapsed gives -1.
    shift = 61;
    EXPECT_EQ(feature->Chest().CanBeOpenedIn(), std::chrono::seconds(-1));
}

// The fraction is dropped, so 99.9 shows 99 and not an early 100. Values beyond the range stop at
// 100 or 0, and text in place of a number gives 0.
TEST_F(VovedaroChestTest, AChestProgressOutsideItsRangeIsClamped) {
    const struct {
        const char* progress;
        int percent;
    } cases[] = {{"99.9", 99}, {"250", 100}, {"-3", 0}, {"\"nan\"", 0}};
    for (const auto& c : cases) {
        feature->SetChest(ChestRecord(std::string(R"({"progress": )") + c.progress + "}"));
        EXPECT_EQ(feature->Chest().ProgressInPercent, c.percent) << c.progress;
    }
}

TEST_F(VovedaroChestTest, OnlyAChangeToGoldArmsTheUpgradeAndRaisesThePurchaseEvent) {
    const struct {
        // The upgrade levels sent one after another to the same feature. The event marks a step
        // into level 2, so 0, 2, 0, 2 raises it twice while 2, 2 raises it once.
        std::vector<int> levels;
        int events;
        bool upgrade;
    } cases[] = {
        {{2}, 1, true},     // the first update after start-up
        {{2, 2}, 1, true},  // a second gold update changes nothing
        {{1}, 0, false},    // the red chest comes through the increase
        {{0, 2, 0, 2}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels.size());
        // A row needs a feature that has seen no chest yet, because the outcome depends on the
        // level held before the update. Reusing the old one would carry the last row's level over.
        platform::engine::Object::Destroy(feature->GetObject());
        loop.RunFrame();
        feature = &loop.Scenes()
                       .ActiveScene()
                       .CreateObject("VovedaroChest")
                       .AddComponent<Chest::Feature>();
        loop.RunFrame();
        goldEvents = 0;
        // The earlier subscription belonged to the destroyed feature, so the new one has to be
        // subscribed before the levels are sent.
        golden = feature->GoldChestPurchaseSuccess.SubscribeScoped([this] { ++goldEvents; });
        for (int level : c.levels) {
            feature->SetChest(ChestRecord(ChestJson({false}, level)));
        }
        EXPECT_EQ(goldEvents, c.events);
        // The read itself resets the flag, so this order matters: a second read is what proves the
        // reset.
        EXPECT_EQ(feature->IsUpgrade(), c.upgrade);
        EXPECT_FALSE(feature->IsUpgrade()) << "the read clears the flag";
    }
}

// The success body carries two chests that disagree, id 7 at level 1 and id 8 at level 0, to show
// which one is taken. The failing row shows that an error still calls back once, but leaves both
// the flag and the level as they were.
TEST_F(VovedaroChestTest, TheIncreaseArmsTheUpgradeOnlyOnSuccessAndCallsBackEitherWay) {
    const struct {
        const char* body;
        int status;
        bool upgrade;
        int level;
    } cases[] = {
        {R"({"status": 200, "user": {"chest": {"id": 7, "isUpgraded": 1}},
             "treasureHunt": {"user": {"chest": {"id": 8, "isUpgraded": 0}}}})",
         200, true, 1},
        {R"({"status": 500, "errors": [{"code": 500, "message": "down"}]})", 500, false, 0},
    };
    for (const auto& c : cases) {
        // Puts the chest back to id 7 at level 0. Otherwise the failing row would find the level 1
        // left by the successful one.
        feature->SetChest(ChestRecord(ChestJson({false})));
        int callbacks = 0;
        sent.clear();
        feature->SendIncreaseRewardRequest([&] { ++callbacks; });
        loop.RunFrames(2);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].url, "https://api.test.invalid/treasurehunt/rewardIncrease");
        AnswerJson(c.body, c.status);
        // The callback writes to a local counter of this pass, so the frames must run it before
        // the pass ends.
        loop.RunFrames(3);
        EXPECT_EQ(callbacks, 1) << c.body;
        EXPECT_EQ(feature->IsUpgrade(), c.upgrade) << c.body;
        EXPECT_EQ(feature->Chest().IsUpgraded, c.level)
            << "the top-level chest, not treasureHunt's";
        EXPECT_EQ(feature->Chest().Id, 7);
    }
}

// The two joker calls differ in form. A claim writes the flag in both cases, as true or false,
// while a reroll leaves the key out when no joker is used and writes it when one is.
TEST_F(VovedaroChestTest, TheCallsSendTheirJokerFlagsAsTheBackendReadsThem) {
    const struct {
        std::shared_ptr<core::network::BaseRequest> request;
        const char* path;
        const char* present;
        // A piece of text the body must not contain. The reroll with a joker has no key to
        // exclude, so its row names one that does not occur.
        const char* absent;
    } cases[] = {
        {std::make_shared<Chest::ClaimChestRequest>(false), "treasurehunt/claimChest",
         R"("joker":false)", "taskId"},
        {std::make_shared<Chest::ClaimChestRequest>(true), "treasurehunt/claimChest",
         R"("joker":true)", "taskId"},
        {std::make_shared<Chest::ReRollRequest>(12, false), "treasurehunt/rerollTask",
         R"("taskId":12)", "joker"},
        {std::make_shared<Chest::ReRollRequest>(12, true), "treasurehunt/rerollTask",
         R"("joker":true)", "absent-key"},
        {std::make_shared<Chest::TasksRequest>(), "treasurehunt/tasks", R"("deviceId":"device-1")",
         "joker"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        sent.clear();
        core::network::ApiManager::Require().Request(c.request, {}, {}, false);
        loop.RunFrames(2);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].url, std::string("https://api.test.invalid/") + c.path);
        EXPECT_NE(sent[0].body.find(R"("sessionId":"session-abcdef123456")"), std::string::npos);
        // A plain substring search, so the expected pieces match the compact form of the body,
        // with no space after the colon.
        EXPECT_NE(sent[0].body.find(c.present), std::string::npos) << sent[0].body;
        EXPECT_EQ(sent[0].body.find(c.absent), std::string::npos) << sent[0].body;
        // Answers the request so that the next row does not start with one still open.
        AnswerJson(R"({"status": 200})");
        loop.RunFrames(2);
    }
}

TEST_F(VovedaroChestTest, TheTasksAnswerFillsChestPricesTutorialAndOffer) {
    Exchange(std::make_shared<Chest::TasksRequest>(),
             R"({"status": 200, "treasureHunt": {"user": {"chest": )" + ChestJson({true, false}) +
                 R"(}, "chestSequence": {"finished": false, "step": 2},
                 "jokerPrices": {"taskReroll": 3, "chestClaim": 5},
                 "realMoneyUpgrade": {"price": {"priceCents": 499}, "shopItem": "gold"}}})");
    EXPECT_EQ(feature->Chest().Tasks.size(), 2u);
    EXPECT_EQ(feature->JokerPriceReRoll(), 3);
    EXPECT_EQ(feature->JokerPriceClaim(), 5);
    // The answer names no price for the increase, so 1 comes from the feature and not from the
    // body.
    EXPECT_EQ(feature->JokerPriceIncrease(), 1);
    EXPECT_EQ(feature->TutorialStep(), 2);
    EXPECT_FALSE(feature->TutorialFinished());
    // Fatal, because the next line reads through the offer.
    ASSERT_TRUE(feature->UpgradeChestData());
    EXPECT_EQ(feature->UpgradeChestData()->Price->PriceCents, 499);
    // Without a sequence the tutorial counts as finished; without an offer the old one stays.
    Exchange(std::make_shared<Chest::TasksRequest>(),
             R"({"status": 200, "treasureHunt": {"user": {"chest": )" + ChestJson({true}) + "}}}");
    EXPECT_TRUE(feature->TutorialFinished());
    // The missing sequence changes the finished flag alone; the step keeps the 2 from the first
    // answer.
    EXPECT_EQ(feature->TutorialStep(), 2);
    EXPECT_EQ(feature->UpgradeChestData()->ShopItem, "gold");
    // The chest itself is replaced and not merged: two tasks before, one now.
    EXPECT_EQ(feature->Chest().Tasks.size(), 1u);
}

// The bad payloads fail at different depths: no chest under the user, one level of nesting too
// many, text instead of an object, and a number where the chest belongs. The two finished tasks
// set first must survive them all.
TEST_F(VovedaroChestTest, AnUpdateWithoutItsChestKeepsTheChestWithAWarning) {
    feature->SetChest(ChestRecord(ChestJson({true, true})));
    // Wraps raw JSON in the envelope of a pushed message. The inner part is pasted in unquoted, so
    // it can be any JSON value and not just an object.
    const auto payload = [](const std::string& inner) {
        return json::Value::Parse(
            R"({"s": "unknown", "target": "user", "type": "treasureHunt", "payload": )" + inner +
            "}");
    };
    for (const char* inner : {R"({"user": {}})", R"({"treasureHunt": {"user": {"chest": {}}}})",
                              R"("text")", R"({"user": {"chest": 5}})"}) {
        // Clears the log so that the warning found below must come from this payload and not from
        // the one before.
        lines.clear();
        Chest::FortunaParser::ParseMessage(*feature, payload(inner));
        EXPECT_EQ(feature->Chest().Tasks.size(), 2u) << inner;
        EXPECT_TRUE(Logged("[fortunachest] Task chest")) << inner;
    }
    // An answer can succeed and still lack a chest. The same rule holds on this path, and the
    // warning names the call it came from.
    Exchange(std::make_shared<Chest::ReRollRequest>(1, false), R"({"status": 200})");
    EXPECT_EQ(feature->Chest().Tasks.size(), 2u);
    EXPECT_TRUE(Logged("without a chest (treasurehunt/rerollTask)"));
    // The same envelope with a proper chest is applied, which shows that the payloads above were
    // refused for their content and not for their wrapping.
    Chest::FortunaParser::ParseMessage(
        *feature, payload(R"({"user": {"chest": )" + ChestJson({false}) + "}}"));
    EXPECT_EQ(feature->Chest().Tasks.size(), 1u);
}

// The claim answer brings both a reward and a chest with id 99. The reward is stored, while the
// chest keeps id 7.
TEST_F(VovedaroChestTest, TheClaimStoresItsRewardsOnlyAndTheLineFollowsTheChest) {
    feature->SetChest(ChestRecord(ChestJson({false, true, true})));
    Exchange(std::make_shared<Chest::ClaimChestRequest>(false),
             R"({"status": 200, "treasureHunt": {"rewards": [{"type": "chips", "amount": "250000"}],
                 "user": {"chest": {"id": 99}}}})");
    EXPECT_EQ(feature->Rewards().size(), 1u);
    EXPECT_EQ(feature->Chest().Id, 7) << "the claim leaves the chest to the next update";
    // The count gives finished tasks over all tasks. An open task shows its percentage and a
    // finished one shows done.
    EXPECT_EQ(Chest::VovedaroChestLine::Text(*feature),
              "Task chest: 2/3 | make-spins book-of-vantaro 40% | make-spins book-of-vantaro done "
              "| make-spins book-of-vantaro done | normal | collecting");
    // Finishing all tasks moves the state from collecting to the lock, which still has 60 seconds
    // to run and so reads 01:00.
    feature->SetChest(ChestRecord(ChestJson({true, true, true}, 1)));
    EXPECT_EQ(Chest::VovedaroChestLine::State(*feature, true), "locked 01:00");
    // Tests the exact boundary: with 60 seconds gone the countdown is zero, and zero already
    // counts as openable.
    shift = 60;
    EXPECT_EQ(Chest::VovedaroChestLine::State(*feature, true), "openable");
}

}  // namespace
}  // namespace vovedarochesttest
