// The mega flash win: answers applied to the event (unlocked slots, offers, a missing bundle
// price or unlock list, duplicate slugs, unknown games), the request bodies, the time texts of
// the buy views, the bundle strip, the buy layer without a game or offer, and the end of a
// purchase (success plays the game, failure logs and closes).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/games/GamesFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/lobby/megaflashwin/BuyLayerScene.h"
#include "features/lobby/megaflashwin/BuyViewBundle.h"
#include "features/lobby/megaflashwin/BuyViewSingle.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace megaflashwintest {
namespace {

using features::lobby::MegaFlashWin::BuyLayerScene;
using features::lobby::MegaFlashWin::BuyViewBundle;
using features::lobby::MegaFlashWin::BuyViewSingle;
using features::lobby::MegaFlashWin::Event;
using features::lobby::MegaFlashWin::EventResponse;
using features::lobby::MegaFlashWin::UnlockPeriod;
using platform::engine::Object;
namespace json = foundation::json;

// The fixed clock, in seconds. Unlocked() writes the same number times a thousand, 1700000000000,
// for the unlock times.
constexpr int Now = 1700000000;
constexpr int Hour = 3600;

// The using declaration makes Initialize callable from the tests, which pass the parameters in
// directly and need no popup scene to be opened.
class TestLayer : public BuyLayerScene {
public:
    using BuyLayerScene::Initialize;
};

// Feeds answers to a real Event component in two ways: Apply hands one over directly, while
// AnswerJson replies to a request that the event has sent. The clock, the texts and the catalogue
// are fixed here, so the results depend on the answers alone.
class MegaFlashWinTest : public gamestest::GamesTest {
protected:
    MegaFlashWinTest() {
        // Remaining times are measured against this clock; with a running one, 30 hours left could
        // turn into slightly less between the answer and the check.
        foundation::UnixTime::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); });
        foundation::LogSettings logSettings;
        // The event's tag has to be enabled, because Warnings() picks its lines out of the log by
        // that tag.
        logSettings.tags = {"mapi", "MegaFlashWin"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"mapi"}, foundation::LogTag{"MegaFlashWin"}});
        // The tests use x as a slug that is deliberately not in this list.
        Catalogue({gamestest::Entry("a"), gamestest::Entry("b"), gamestest::Entry("c"),
                   gamestest::Entry("d"), gamestest::Entry("e")});
        core::l10n::CoreExtensionServices extensions;
        // Captures the fixture, so the destructor has to take the services out again.
        extensions.game = [this](const std::string& slug) { return games->GetGame(slug); };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        Object& texts = loop.Scenes().ActiveScene().CreateObject("Localization");
        // The object stays inactive while the component and its fallback texts are put in place,
        // so they are there when it is activated.
        texts.SetActive(false);
        texts.AddComponent<core::l10n::LocalizationManager>().textMappingFallback =
            "[div]\nday = day\ndays = days\nhour = hour\nhours = hours\n"
            "[megaflashwin]\nunlock_for = for {period}\nremaining = Ends in\n";
        texts.SetActive(true);
        event = &loop.Scenes().ActiveScene().CreateObject("MegaFlashWin").AddComponent<Event>();
        event->Updated.Subscribe([this](Event&) { ++updates; });
        loop.RunFrame();
        // Reset after the first frame, so anything published while the component starts is not
        // counted by the tests.
        updates = 0;
    }
    // Both hooks are static and outlive the fixture. Left in place, the game lookup would keep a
    // pointer to a destroyed object and the fixed clock would leak into later tests.
    ~MegaFlashWinTest() override {
        core::l10n::CoreExtensionMethods::SetServices({});
        foundation::UnixTime::SetClock({});
    }

    // The event's answer with these members (a JSON object's inside) and its end.
    static std::string Answer(const std::string& members, int expired = Now + 30 * Hour) {
        // The members go inside the data object after the fixed ones, and the comma is added only
        // if there are any. With no members the text ends right after the expired number, so it
        // stays valid JSON.
        return R"({"status": 200, "data": {"Status": 0, "HasBundle": false, "started": )" +
               std::to_string(Now - Hour) + R"(, "expired": )" + std::to_string(expired) +
               (members.empty() ? "" : ", " + members) + "}}";
    }
    // Gives each slug the same prices, 3 jokers for a day and 8 for a week, which are the numbers
    // the price texts are checked against.
    static std::string Offers(const std::vector<std::string>& slugs) {
        std::string offers = R"("AvailableSlots": {)";
        for (std::size_t i = 0; i < slugs.size(); ++i) {
            offers += (i ? ", " : "") + ("\"" + slugs[i] + "\"") +
                      R"(: {"Day": {"Joker": 3}, "Week": {"Joker": 8}})";
        }
        return offers + "}";
    }
    // The expiry grows by one per position, so two entries with the same slug can be told apart: c
    // given twice expires at 1700000000000 and 1700000000001.
    static std::string Unlocked(const std::vector<std::string>& slugs) {
        std::string list = R"("UnlockedSlots": [)";
        for (std::size_t i = 0; i < slugs.size(); ++i) {
            list += (i ? ", " : "") + (R"({"Slug": ")" + slugs[i]) +
                    R"(", "UnlockPeriod": "day", "started": 1700000000000, "expired": )" +
                    std::to_string(1700000000000 + i) + "}";
        }
        return list + "]";
    }
    // Skips the request and passes the parsed answer straight to the event, then runs a frame
    // before the test looks at the result.
    void Apply(const std::string& answer) {
        auto response = std::make_shared<EventResponse>(
            json::Read<EventResponse>(json::Value::Parse(answer), "test"));
        event->ApplyAnswer(*response);
        loop.RunFrame();
    }
    std::vector<std::string> Slugs(const std::vector<Event::GamePtr>& list) const {
        return SlugsOf(list);
    }
    // Returns the event's log texts since the last call and clears all lines, including those of
    // other tags. Some tests call it just to discard what their setup has logged.
    std::vector<std::string> Warnings() {
        std::vector<std::string> warnings;
        for (const auto& line : lines) {
            if (line.find("[MegaFlashWin]") != std::string::npos) {
                // The tag with its brackets is 14 characters long, and the fifteenth skipped is
                // the space after it, so the message starts at its first letter.
                warnings.push_back(line.substr(line.find("[MegaFlashWin]") + 15));
            }
        }
        lines.clear();
        return warnings;
    }
    // The Text component is added first, so it is already on the object when LocalizedText joins
    // it. The child belongs to its parent and goes away with the layer.
    ui::LocalizedText* Localized(Object& parent, const char* name, const char* slug) {
        Object& object = Object::Create(name, &parent);
        object.AddComponent<platform::ui::Text>();
        auto& text = object.AddComponent<ui::LocalizedText>();
        text.translationSlug = slug;
        return &text;
    }
    // The layer with both views, each part on its own child.
    TestLayer& MakeLayer() {
        // Wires by hand what a scene would otherwise supply. The event must have its answer before
        // Initialize is called on the result, as the layer reads offers, prices and times from it.
        Object& root = loop.Scenes().ActiveScene().CreateObject("BuyLayer");
        auto& layer = root.AddComponent<TestLayer>();
        Object& singleObject = Object::Create("Single", &root);
        auto& single = singleObject.AddComponent<BuyViewSingle>();
        single.remainingTime = Localized(singleObject, "Remaining", "megaflashwin.remaining");
        single.timeDay = Localized(singleObject, "TimeDay", "megaflashwin.unlock_for");
        single.timeWeek = Localized(singleObject, "TimeWeek", "megaflashwin.unlock_for");
        single.timeBundle = Localized(singleObject, "TimeBundle", "megaflashwin.unlock_for");
        single.priceDay =
            &Object::Create("PriceDay", &singleObject).AddComponent<platform::ui::Text>();
        single.priceWeek =
            &Object::Create("PriceWeek", &singleObject).AddComponent<platform::ui::Text>();
        Object& bundleObject = Object::Create("Bundle", &root);
        auto& bundle = bundleObject.AddComponent<BuyViewBundle>();
        bundle.priceBundle =
            &Object::Create("PriceBundle", &bundleObject).AddComponent<platform::ui::Text>();
        Object& strip = Object::Create("Strip", &bundleObject);
        bundle.scrollRect = &strip.AddComponent<platform::ui::ScrollRect>();
        bundle.scrollRect->SetMovementType(platform::ui::MovementType::Unrestricted);
        // With a rate of 1 the strip does not slow down by itself, so the velocities read after a
        // frame are those the bundle view has left or set.
        bundle.scrollRect->SetDecelerationRate(1);
        bundle.scrollRect->SetContent(&platform::ui::EnsureRect(Object::Create("Content", &strip)));
        // Stands in for the icon template: it puts a RemoteImage on the object, which is what the
        // strip test looks for.
        bundle.slotIconPrefab = [](Object& icon) { icon.AddComponent<ui::RemoteImage>(); };
        // Both views are attached before the frame runs and before a test calls Initialize, which
        // fills them through the layer.
        layer.singleView = &single;
        layer.bundleView = &bundle;
        loop.RunFrame();
        return layer;
    }

    Event* event = nullptr;
    // Counts the event's Updated calls; tests set it to 0 before the answer they want to measure.
    int updates = 0;
};

// The rows run on one event without a reset, so each also shows that nothing of the row before
// survives: b is unlocked by the first and gone in the second, and the price of 25 becomes unknown
// in the third.
TEST_F(MegaFlashWinTest, AnAnswerReplacesTheStateAndPublishesOnce) {
    EXPECT_FALSE(event->IsGameUnlocked(*games->GetGame("a"))) << "nothing before the first answer";
    EXPECT_EQ(event->GetSlotBuyOptions(*games->GetGame("a")), nullptr);
    struct Case {
        const char* name;
        std::string members;
        std::vector<std::string> unlocked;
        std::optional<std::int32_t> bundle;
        std::vector<std::string> warnings;
    };
    const std::string bundle = R"("BundleCosts": {"Joker": 25})";
    // In the first row x is both offered and unlocked but not in the catalogue, so b alone is
    // expected. A missing list or price gives a warning and an empty value, not a rejected answer.
    const Case cases[] = {
        {"offers and unlocks",
         Offers({"a", "b", "x"}) + ", " + Unlocked({"b", "x"}) + ", " + bundle,
         {"b"},
         25,
         {}},
        {"without unlocked slots",
         Offers({"a"}) + ", " + bundle,
         {},
         25,
         {"Mega-Flash-Win answer without UnlockedSlots, no game is unlocked"}},
        {"without a bundle price",
         Offers({"a"}) + ", " + Unlocked({"a"}),
         {"a"},
         std::nullopt,
         {"Mega-Flash-Win answer without BundleCosts, the bundle price is unknown"}},
        {"one slug twice",
         Offers({"a"}) + ", " + Unlocked({"c", "c"}) + ", " + bundle,
         {"c"},
         25,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        updates = 0;
        Apply(Answer(c.members));
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(Slugs(event->UnlockedGames()), c.unlocked);
        EXPECT_EQ(event->BundleJokerPrice(), c.bundle);
        // Also clears the lines, so the next row sees its own warnings alone.
        EXPECT_EQ(Warnings(), c.warnings);
        for (const auto& slug : {"a", "b", "c"}) {
            const bool listed =
                std::find(c.unlocked.begin(), c.unlocked.end(), slug) != c.unlocked.end();
            EXPECT_EQ(event->IsGameUnlocked(*games->GetGame(slug)), listed) << slug;
        }
    }
    // Still the state of the last row, where c came twice: one entry is left, and it holds the
    // second expiry.
    ASSERT_EQ(event->UnlockedSlots().size(), 1u);
    EXPECT_EQ(event->UnlockedSlots()[0].second.Expired, 1700000000001) << "the later entry";
    Apply(Answer(Offers({"a", "b", "x"}) + ", " + bundle));
    EXPECT_EQ(Slugs(event->AvailableGames()), (std::vector<std::string>{"a", "b"}))
        << "a slug the catalogue lacks is left out";
    ASSERT_NE(event->GetSlotBuyOptions(*games->GetGame("b")), nullptr);
    EXPECT_EQ(event->GetSlotBuyOptions(*games->GetGame("b"))->Week.Joker, 8);
    // The catalogue has c, but this answer does not offer it, so there are no options to return.
    EXPECT_EQ(event->GetSlotBuyOptions(*games->GetGame("c")), nullptr);
}

// The three unlocks and the reload share one path: the call sends a request, and its answer is
// applied to the event before the task completes. Each row checks the exact address and body, then
// the state after the reply.
TEST_F(MegaFlashWinTest, TheUnlocksSendJokersAndApplyTheirAnswer) {
    struct Case {
        const char* name;
        std::function<platform::engine::Task<std::shared_ptr<EventResponse>>()> send;
        std::string path;
        std::string body;
    };
    const Case cases[] = {
        {"a day", [this] { return event->UnlockSlot(games->GetGame("a"), UnlockPeriod::Day); },
         "flash-wins/event/unlock/slot",
         R"({"slug":"a","unlockPeriod":"day","paymentType":"joker"})"},
        {"a week", [this] { return event->UnlockSlot(games->GetGame("a"), UnlockPeriod::Week); },
         "flash-wins/event/unlock/slot",
         R"({"slug":"a","unlockPeriod":"week","paymentType":"joker"})"},
        {"the bundle", [this] { return event->UnlockBundle(); }, "flash-wins/event/unlock/bundle",
         R"({"paymentType":"joker"})"},
        {"the get", [this] { return event->Reload(); }, "flash-wins/event/get", "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // This answer has no unlock list, so it takes away the unlock of the row before. The check
        // at the end can then succeed through the reply alone.
        Apply(Answer(Offers({"a"})));
        auto task = c.send();
        // The request is recorded by the time the call returns; no frame is run in between.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].url, "https://api.test.invalid/" + c.path);
        auto body = json::Value::Parse(sent[0].body);
        // The two ids are not part of what is tested, so they are removed. The rest is compared as
        // text, which fixes the order of the members too.
        body.Remove("deviceId");
        body.Remove("sessionId");
        EXPECT_EQ(body.Dump(), c.body);
        AnswerJson(Answer(Offers({"a"}) + ", " + Unlocked({"a"})));
        ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 1));
        EXPECT_NE(task.Result(), nullptr);
        EXPECT_TRUE(event->IsGameUnlocked(*games->GetGame("a")));
    }
}

// An unlock cannot last longer than the event. With 30 hours left the week shrinks to those 30
// hours and is shown as 1 day, the rest being dropped; with 10 days left it is the full 7 days;
// with 5 hours left even the day reads 5 hours.
TEST_F(MegaFlashWinTest, TheViewsShowEachTimeInItsLargestUnit) {
    struct Case {
        const char* name;
        int left;
        std::string day;
        std::string week;
        std::string remaining;
    };
    const Case cases[] = {
        {"30 hours left", 30 * Hour, "for 1 day ", "for 1 day ", "Ends in 1 day "},
        {"10 days left", 240 * Hour, "for 1 day ", "for 7 days ", "Ends in 10 days "},
        {"5 hours left", 5 * Hour, "for 5 hours ", "for 5 hours ", "Ends in 5 hours "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Applied before the layer is initialized, because the views take their times and prices
        // from the event at that point.
        Apply(Answer(Offers({"a"}) + R"(, "BundleCosts": {"Joker": 25})", Now + c.left));
        auto& layer = MakeLayer();
        layer.Initialize(foundation::SceneParameter("game", games->GetGame("a")));
        auto& single = *layer.singleView;
        EXPECT_EQ(single.timeDay->Text(), c.day);
        EXPECT_EQ(single.timeWeek->Text(), c.week);
        // The bundle runs for the same period as the week offer, so it is compared with the same
        // text.
        EXPECT_EQ(single.timeBundle->Text(), c.week);
        EXPECT_EQ(single.remainingTime->Text(), c.remaining);
        const std::string icon = foundation::TextIcons::JokerBig();
        EXPECT_EQ(single.priceDay->GetText(), "3" + icon);
        EXPECT_EQ(single.priceWeek->GetText(), "8" + icon);
        EXPECT_EQ(layer.bundleView->priceBundle->GetText(), "25" + icon);
        Object::Destroy(layer.GetObject());
        loop.RunFrame();
    }
}

// Three games are shown once and stand still. A fourth makes the strip scroll, and the icons are
// then laid out twice, 8 for 4 games, so it can run on past the end.
TEST_F(MegaFlashWinTest, TheBundleStripRunsOnOnlyWithMoreThanThreeGames) {
    struct Case {
        std::vector<std::string> offers;
        std::size_t icons;
        bool scrolls;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, 3, false},
        {{"a", "b", "c", "d"}, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icons);
        Apply(Answer(Offers(c.offers)));
        auto& layer = MakeLayer();
        layer.Initialize(foundation::SceneParameter("game", games->GetGame("a")));
        auto& bundle = *layer.bundleView;
        ASSERT_EQ(bundle.SlotIcons().size(), c.icons);
        // The answer has no BundleCosts, so the price stays unknown and the text is left empty.
        EXPECT_EQ(bundle.priceBundle->GetText(), "") << "no price while it is unknown";
        EXPECT_EQ(bundle.scrollRect->Enabled(), c.scrolls);
        if (c.scrolls) {
            // Index 4 is the first icon of the second set, so this shows that the repeated icons
            // get their picture component too.
            EXPECT_NE(bundle.SlotIcons()[4]->GetComponent<ui::RemoteImage>(), nullptr);
            loop.RunFrame();
            // With no input the strip moves at a base speed of 50.
            EXPECT_DOUBLE_EQ(bundle.scrollRect->Velocity().x, 50);
            // Slower than the base speed and slightly diagonal: the view raises -10 to -50,
            // keeping the sign, and sets the vertical 5 to 0.
            bundle.scrollRect->SetVelocity({-10, 5});
            loop.RunFrame();
            EXPECT_DOUBLE_EQ(bundle.scrollRect->Velocity().x, -50) << "keeps its direction";
            EXPECT_DOUBLE_EQ(bundle.scrollRect->Velocity().y, 0);
            // Faster than the base speed, so the view must not pull it back to 50.
            bundle.scrollRect->SetVelocity({400, 0});
            loop.RunFrame();
            EXPECT_DOUBLE_EQ(bundle.scrollRect->Velocity().x, 400) << "a fling is left alone";
        }
        sent.clear();
        // Reuses the unknown price from above: without a known price the call has to end before
        // any request is made.
        bundle.BuyBundle();
        EXPECT_TRUE(sent.empty()) << "nothing is bought at an unknown price";
        Object::Destroy(layer.GetObject());
        loop.RunFrame();
    }
}

TEST_F(MegaFlashWinTest, ALayerWithoutItsGameOrAnOfferClosesAndShowsNothing) {
    Apply(Answer(Offers({"a"})));
    // Throws away the warnings about the missing list and price in the answer above, so the
    // comparison below holds just those of the two layers.
    Warnings();
    auto& missing = MakeLayer();
    missing.Initialize(foundation::SceneParameter());
    // The second layer has a game, b, which the catalogue knows but the event does not offer; the
    // first has no game at all. Both must end up without a game.
    auto& unoffered = MakeLayer();
    unoffered.Initialize(foundation::SceneParameter("game", games->GetGame("b")));
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "No Game was supplied as a Parameter!",
                              "Mega-Flash-Win has no buy options for 'b', the buy layer closes"}));
    EXPECT_EQ(missing.Game(), nullptr);
    EXPECT_EQ(unoffered.Game(), nullptr);
    EXPECT_EQ(unoffered.singleView->priceDay->GetText(), "");
    EXPECT_TRUE(unoffered.bundleView->SlotIcons().empty());
}

// Uses one layer for a failed single purchase and then a successful bundle purchase, so it also
// shows that a failure does not block the next attempt.
TEST_F(MegaFlashWinTest, APurchasePlaysTheGameOrLogsTheFailure) {
    Apply(Answer(Offers({"a"}) + R"(, "BundleCosts": {"Joker": 25})"));
    auto& layer = MakeLayer();
    layer.Initialize(foundation::SceneParameter("game", games->GetGame("a")));
    Warnings();
    layer.singleView->BuySingle();
    // Called without running the loop in between, so the first purchase is still waiting for its
    // answer.
    layer.singleView->BuySingle();
    ASSERT_EQ(sent.size(), 1u) << "a second tap while the first runs sends nothing";
    // The refusal is given both as the HTTP status and inside the body.
    AnswerJson(R"({"status": 400, "errors": [{"code": 303, "message": "Not enough jokers"}]})",
               400);
    EXPECT_TRUE(loop.RunUntil(
        [&] { return Logged("Mega-Flash-Win Slot 'a' couldn't be purchased. Error: "); }, 2));
    EXPECT_EQ(PlayRequests(), 0u) << "no game after a failure";

    layer.bundleView->BuyBundle();
    // The list is not cleared in this test, so the count of 2 is the failed request plus this one.
    ASSERT_EQ(sent.size(), 2u);
    AnswerJson(
        Answer(Offers({"a"}) + ", " + Unlocked({"a"}) + R"(, "BundleCosts": {"Joker": 25})"));
    // The game starts after the unlock answer has arrived, which is why the loop has to run before
    // the play request is counted.
    EXPECT_TRUE(loop.RunUntil([&] { return PlayRequests() == 1; }, 2)) << "the game starts";
    EXPECT_TRUE(event->IsGameUnlocked(*games->GetGame("a")));
}

}  // namespace
}  // namespace megaflashwintest
