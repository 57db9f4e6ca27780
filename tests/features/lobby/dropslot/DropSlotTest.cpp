// The drop slot on a manual clock: pushes (twice while collectable, as Collected, a first push
// of a collected drop), a second drop while the popup shows one, a failed collect, a drop
// without a reward, the reward header text and the icon's place, and duplicate ids in a
// get-all answer. The popup is the compiled-in one, opened by a real scene manager; the
// backend calls are answered by the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataFixture.h"
#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/dropslot/DropSlotContent.h"
#include "features/lobby/dropslot/DropSlotEvent.h"
#include "features/lobby/dropslot/DropSlotScene.h"
#include "features/lobby/dropslot/RewardView.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/HeldExchanges.h"
#include "ui/DefaultButton.h"

namespace dropslottest {
namespace {

using features::lobby::DropSlot::DropData;
using features::lobby::DropSlot::DropSlotScene;
using features::lobby::DropSlot::DropStatus;
using features::lobby::DropSlot::Event;
using features::lobby::DropSlot::RewardView;
using platform::engine::LogLevel;
using platform::engine::Object;
namespace json = foundation::json;

// The trailing slash matters: paths such as "drop-slot/collect" are appended without a leading
// one, and CollectIds compares the whole resulting URL. The .invalid domain is reserved and cannot
// resolve, so a call that slipped past the held backend would reach no real host.
constexpr std::string_view ApiUrl = "https://api.test.invalid/";
const std::string Popup(Event::MainSceneAddress);

// Builds a drop by plain concatenation without escaping, so id and amount must not contain quotes
// or backslashes; spaces are fine. The status goes in as a number (0 collectable, 1 collected)
// while the amount travels as a JSON string.
std::string Drop(const std::string& id, int status, const std::string& amount = "250000") {
    return R"({"id": ")" + id + R"(", "status": )" + std::to_string(status) +
           R"(, "bet_size": "500", "slot_slug": "a", "reward": {"type": "chips", "amount": ")" +
           amount + R"("}})";
}
// The drop is inserted raw as the payload, so it can be any JSON value; the NotADrop case passes a
// string and an array through here.
std::string Push(const std::string& drop) {
    return R"({"s": "suite", "target": "user", "type": "drop-slot-win", "payload": )" + drop + "}";
}
// Joins ready-made drop objects into a get-all answer. An empty vector gives an empty DropSlots
// array, while EventSlots stays "a" and "b" whatever the drops are.
std::string GetAll(const std::vector<std::string>& drops) {
    std::string list;
    for (const auto& drop : drops) {
        // The comma goes in front of each drop but the first: for two drops the list grows from ""
        // to "A" and then to "A,B".
        list += (list.empty() ? "" : ",") + drop;
    }
    return R"({"status": 200, "data": {"DropSlots": [)" + list + R"(], "EventSlots": ["a", "b"]}})";
}

// Gives each test a real scene manager and an active event, with backend calls held until the test
// answers them. SetUp already uses up one get-all exchange, so the reload after a popup is the
// second one that Sent counts.
class DropSlotTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        assettest::SetSkins("default", "default");
        foundation::LogSettings logSettings;
        logSettings.tags = {"dropSlot", "overlay"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"dropSlot"}, foundation::LogTag{"overlay"}});
        features::lobby::DropSlot::RegisterDropSlotContent({"default"});
        UseContent({});
        Start();
        foundation::LocalStorage::Initialize(store, files.Data());

        backend.emplace(loop, ApiUrl);

        app = std::make_unique<datatest::DataApp>(loop);
        data = &app->Load();
        data->Games().SetGames(json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(
            R"([{"id": "g-a", "slug": "a", "title": "A", "publisher": "studio"}])", "test"));
        // GetGame is dereferenced at once, so SetGames has to come first. The slug "a" is the one
        // that Drop names as slot_slug and the event config names as slot.
        data->Games().AddGameToPlayedHistory(*data->Games().GetGame("a"));

        Object& root = loop.Scenes().ActiveScene().CreateObject("Root");
        camera = &Object::Create("Main Camera", &root).AddComponent<platform::ui::Camera>();
        core::scenes::ScenesServices scenesServices;
        // The camera is read through the fixture when the manager asks for it. These functions
        // capture the fixture, which is why TearDown has to replace the services.
        scenesServices.baseCamera = [this] { return camera; };
        scenesServices.isStarted = [] { return true; };
        core::scenes::ScenesManager::SetServices(std::move(scenesServices));
        scenes = &root.AddComponent<core::scenes::ScenesManager>();
        // Counts activations of the popup's address and ignores other scenes. An open that the
        // manager refuses because the popup is already there does not raise the count.
        scenes->SceneActivated.Subscribe([this](const std::string& address) {
            if (address == Popup) {
                ++popupsOpened;
            }
        });
        scenes->SceneRemoved.Subscribe([this](const std::string& address) {
            if (address == Popup) {
                ++popupsRemoved;
            }
        });
        Object& texts = Object::Create("Localization", &root);
        // The object stays inactive while the component is added and given its fallback texts, so
        // that it becomes active with the texts already in place.
        texts.SetActive(false);
        texts.AddComponent<core::l10n::LocalizationManager>().textMappingFallback =
            "[dropslot]\npopup_reward_header = You found\n[rewards]\nchips = Chips\n";
        texts.SetActive(true);
        event = &Object::Create("DropSlot", &root).AddComponent<Event>();
        // Both subscriptions are made before the first Refresh, so the two lists hold what the
        // event raises from its activation on.
        event->CollectableDropReceived.Subscribe(
            [this](const DropData& d) { collectable.push_back(d.Id); });
        event->DropUpdated.Subscribe([this](const DropData& d) { updated.push_back(d.Id); });
        loop.RunFrame();

        core::network::HeartbeatResponse heartbeat;
        core::network::EventConfigResponseData config("drop-slot-spring", "drop-slot");
        config.OutputDataAsJson = R"({"slot": "a"})";
        heartbeat.Events.push_back(config);
        // The config in the heartbeat activates the event, which then asks for its drops. The
        // empty answer below leaves the map empty, so a test's first push of an id is new to the
        // event.
        event->Refresh(&heartbeat);
        Answer("drop-slot/get/all", GetAll({}));
        log.Take();
    }
    // The app goes before the backend, the reverse of the order in which SetUp made them. The
    // services are cleared because their functions point into this fixture, which is about to be
    // destroyed.
    void TearDown() override {
        app.reset();
        backend.reset();
        core::scenes::ScenesManager::SetServices({});
        foundation::Log::SetLogSettings({});
        AssetLayerTest::TearDown();
    }

    // Answers the oldest exchange of the path in flight (waits a few frames for it).
    void Answer(const std::string& path, const std::string& body) { backend->Answer(path, body); }
    std::size_t Sent(const std::string& path) const { return backend->Sent(path); }
    // Ids of the collect requests in the order they were sent, including those still waiting for
    // an answer. This lets a test check that a collect went out before it decides how the call
    // ends.
    std::vector<std::string> CollectIds() const {
        std::vector<std::string> ids;
        for (const auto& r : backend->sent) {
            if (r.url == std::string(ApiUrl) + "drop-slot/collect") {
                ids.push_back(json::Value::Parse(r.body)["dropSlotId"].AsString());
            }
        }
        return ids;
    }

    // Hands the push straight to the event without a socket, then runs two frames so that the
    // event and the scene manager can react.
    void Receive(const std::string& drop) {
        event->ParseMessage(json::Value::Parse(Push(drop)));
        loop.RunFrames(2);
    }
    // The popup's controller once it is initialised, else null.
    DropSlotScene* Shown() {
        // The result of the wait is ignored, because a popup that does not come is an expected
        // outcome for some pushes. In that case the wait runs to its limit, which also gives a
        // wrongly opened popup time to appear.
        loop.RunUntil(
            [&] {
                auto* handle = scenes->FindSceneHandle(Popup);
                auto* scene = handle ? dynamic_cast<DropSlotScene*>(handle->Controller()) : nullptr;
                return handle && handle->IsActivated() && scene && scene->Drop();
            },
            5);
        auto* handle = scenes->FindSceneHandle(Popup);
        return handle && handle->IsActivated() ? dynamic_cast<DropSlotScene*>(handle->Controller())
                                               : nullptr;
    }
    // A popup that was not opened at all also counts as closed, so a test has to check separately
    // that it was shown or that a collect was sent.
    bool UntilClosed() {
        return loop.RunUntil([&] { return !scenes->IsSceneOpen(Popup); }, 10);
    }
    // Calls the click handler directly, with no hit test, so it also works while the bag is
    // showing and the reward view is still inactive. Sound and animation are switched off so that
    // the tap does not depend on them.
    void TapCollect(DropSlotScene& scene) {
        auto* button = scene.rewardView.Get()->collectBtn.Get();
        button->clickSound = false;
        button->animate = false;
        platform::ui::PointerEventData tap;
        button->OnPointerClick(tap);
        loop.RunFrames(2);
    }
    // Counts log lines that contain the text anywhere, so a test can check that a message was
    // written exactly once.
    std::size_t Lines(std::string_view part) const {
        return static_cast<std::size_t>(std::count_if(
            log.lines.begin(), log.lines.end(),
            [&](const auto& line) { return line.text.find(part) != std::string::npos; }));
    }

    // The files and the settings live below the base fixture's folder, which exists by the time
    // these members are built.
    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    std::optional<testsupport::HeldExchanges> backend;
    std::unique_ptr<datatest::DataApp> app;
    // The raw pointers from here on are borrowed: the data comes from the app, the others are
    // components of scene objects. The data pointer must not be used once TearDown has released
    // the app.
    core::data::DataManager* data = nullptr;
    core::scenes::ScenesManager* scenes = nullptr;
    platform::ui::Camera* camera = nullptr;
    Event* event = nullptr;
    // Ids in the order the events were raised, with repeats kept: two collectable pushes of d1
    // give "d1" twice.
    std::vector<std::string> collectable;
    std::vector<std::string> updated;
    int popupsOpened = 0;
    int popupsRemoved = 0;
};

struct PushCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    std::string name;
    // Raw payloads for Push, sent one after another.
    std::vector<std::string> pushes;
    std::vector<std::string> collectable;
    std::vector<std::string> updated;
    int popups;
    // The scene manager refused the second open of the drop on screen.
    std::size_t refusals;
    // Status of d1 in the map after the last push; empty means that the map must not contain d1.
    std::optional<DropStatus> stored;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

class DropSlotPushTest : public DropSlotTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(DropSlotPushTest, PushesRaiseTheirEventAndOpenThePopupOfACollectableDrop) {
    const auto& c = GetParam();
    for (const auto& push : c.pushes) {
        Receive(push);
        // Lets the popup open fully before the next push, so that a second push of d1 meets a
        // popup already on screen.
        Shown();
    }
    EXPECT_EQ(collectable, c.collectable);
    EXPECT_EQ(updated, c.updated);
    EXPECT_EQ(popupsOpened, c.popups);
    EXPECT_EQ(Lines("Scene already loaded: " + Popup), c.refusals);
    EXPECT_TRUE(event->RememberedDrops().empty()) << "only another drop waits";
    const auto stored = event->DropsMap().find("d1");
    // An assertion that stops the test, because the iterator is dereferenced below. Once both
    // sides agree, a case with an expected status is sure to have found its entry.
    ASSERT_EQ(stored != event->DropsMap().end(), c.stored.has_value());
    if (c.stored) {
        EXPECT_EQ(stored->second.Status, *c.stored);
    }
}

// A collectable push raises CollectableDropReceived even when repeated, but the repeat opens no
// second popup. A collected push raises DropUpdated if d1 was known before; as a first push it is
// stored silently. The status may also come as a name, and a payload that is not an object changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Pushes, DropSlotPushTest,
    ::testing::Values(
        PushCase{"TwiceWhileCollectable",
                 {Drop("d1", 0), Drop("d1", 0)},
                 {"d1", "d1"},
                 {},
                 1,
                 1,
                 DropStatus::Collectable},
        PushCase{"ThenAsCollected",
                 {Drop("d1", 0), Drop("d1", 1)},
                 {"d1"},
                 {"d1"},
                 1,
                 0,
                 DropStatus::Collected},
        PushCase{"FirstPushAlreadyCollected", {Drop("d1", 1)}, {}, {}, 0, 0, DropStatus::Collected},
        PushCase{"StatusByName",
                 {R"({"id": "d1", "status": "collected"})"},
                 {},
                 {},
                 0,
                 0,
                 DropStatus::Collected},
        PushCase{"NotADrop", {R"("not a drop")", R"([1, 2])"}, {}, {}, 0, 0, std::nullopt}),
    [](const auto& param) { return param.param.name; });

TEST_F(DropSlotTest, ADropArrivingWhileThePopupShowsAnotherIsShownAfterItUnlessCollected) {
    Receive(Drop("d1", 0));
    ASSERT_NE(Shown(), nullptr);
    Receive(Drop("d2", 0));
    Receive(Drop("d2", 0));
    Receive(Drop("d3", 0));
    // Three pushes arrive while d1 is shown, but d2 comes twice, so two drops wait.
    ASSERT_EQ(event->RememberedDrops().size(), 2u) << "once per id";
    EXPECT_EQ(popupsOpened, 1);
    EXPECT_EQ(Shown()->Drop()->Id, "d1");
    Receive(Drop("d3", 1));  // collected elsewhere while it waits

    TapCollect(*Shown());
    Answer("drop-slot/collect", R"({"status": 200, "data": )" + Drop("d1", 1) + "}");
    // Waits for the removal count rather than for a closed popup, because the next drop opens the
    // same address and could make it look open again.
    ASSERT_TRUE(loop.RunUntil([&] { return popupsRemoved == 1; }, 10));
    // The reload after the popup; d3 is still Collected in the backend's map.
    Answer("drop-slot/get/all", GetAll({Drop("d1", 1), Drop("d2", 0), Drop("d3", 1)}));
    auto* next = Shown();
    ASSERT_NE(next, nullptr) << "the remembered drop follows";
    EXPECT_EQ(next->Drop()->Id, "d2");

    TapCollect(*next);
    Answer("drop-slot/collect", R"({"status": 200, "data": )" + Drop("d2", 1) + "}");
    ASSERT_TRUE(UntilClosed());
    Answer("drop-slot/get/all", GetAll({Drop("d1", 1), Drop("d2", 1), Drop("d3", 1)}));
    // Leaves time for a third popup, which would appear if the waiting d3 had not been dropped
    // after its collected push.
    loop.RunFor(2);
    EXPECT_FALSE(scenes->IsSceneOpen(Popup)) << "d3 was collected meanwhile";
    EXPECT_EQ(popupsOpened, 2);
    EXPECT_EQ(CollectIds(), (std::vector<std::string>{"d1", "d2"}));
    EXPECT_TRUE(event->RememberedDrops().empty());
}

// The first tap sends the collect; neither the second tap nor the popup's own timer may send
// another, while the call is pending or after it has failed.
TEST_F(DropSlotTest, AFailedCollectClosesThePopupWithoutASecondCollect) {
    Receive(Drop("d1", 0));
    auto* scene = Shown();
    ASSERT_NE(scene, nullptr);
    TapCollect(*scene);
    TapCollect(*scene);
    loop.RunFor(10);  // the popup's own collect would fall due meanwhile
    EXPECT_EQ(CollectIds(), std::vector<std::string>{"d1"});
    EXPECT_TRUE(scenes->IsSceneOpen(Popup)) << "open until the call is over";

    Answer("drop-slot/collect", R"({"status": 400, "errors": [{"code": 500, "message": "x"}]})");
    EXPECT_TRUE(UntilClosed());
    EXPECT_EQ(CollectIds(), std::vector<std::string>{"d1"});
    EXPECT_EQ(Sent("drop-slot/get/all"), 2u) << "the reload brings the backend's state";
    // The reload is sent but left unanswered here, so this is still the state from the push: a
    // failed collect does not mark the drop as collected.
    EXPECT_EQ(event->DropsMap().at("d1").Status, DropStatus::Collectable);
}

TEST_F(DropSlotTest, ThePopupCollectsByItselfAfterTheBagAndTheReward) {
    Receive(Drop("d1", 0));
    auto* scene = Shown();
    ASSERT_NE(scene, nullptr);
    auto* reward = scene->rewardView.Get();
    EXPECT_FALSE(reward->GetObject().ActiveSelf()) << "the bag first";
    // The popup waits switchDelay on the bag and the same again on the reward. The extra 0.1 puts
    // this check just past the first switch, and the next run ends just past the second, when the
    // collect is due.
    loop.RunFor(scene->switchDelay + 0.1);
    EXPECT_TRUE(reward->GetObject().ActiveSelf());
    EXPECT_TRUE(reward->IsWobbling());
    EXPECT_TRUE(CollectIds().empty());
    loop.RunFor(scene->switchDelay);
    EXPECT_EQ(CollectIds(), std::vector<std::string>{"d1"});
    // The collect is still unanswered at this point: the button is locked as soon as the request
    // is out, not when it succeeds.
    EXPECT_FALSE(reward->collectBtn.Get()->Interactable());
    Answer("drop-slot/collect", R"({"status": 200, "data": )" + Drop("d1", 1) + "}");
    EXPECT_TRUE(UntilClosed());
    EXPECT_EQ(updated, std::vector<std::string>{"d1"});
}

// The payload is written out because Drop adds a reward to each drop. The collect is left
// unanswered, so the popup closes without waiting for it, unlike one that has a reward to show.
TEST_F(DropSlotTest, ADropWithoutARewardIsCollectedAndThePopupClosesAtOnce) {
    Receive(R"({"id": "d1", "status": 0, "bet_size": "500", "slot_slug": "a"})");
    EXPECT_TRUE(UntilClosed());
    EXPECT_EQ(CollectIds(), std::vector<std::string>{"d1"});
    EXPECT_EQ(Lines("DropSlot scene error: _dropData.Reward is null"), 1u);
}

TEST_F(DropSlotTest, TheRewardHeaderShowsAnAmountOfTwoOrMoreAndPlacesTheIcon) {
    struct Case {
        const char* name;
        std::string amount;
        std::string header;
        double iconY;
    };
    // The expected text comes from the same helper as the chip format, so the test does not pin
    // its markup. The check for "1.5" below makes sure that the helper really shortened 1500000.
    const std::string million =
        core::l10n::CoreExtensionMethods::ToChipString(1500000, false, true);
    // "You found" and "Chips" come from the fallback texts in SetUp. An amount of 1 is left out of
    // the header, while 2 is shown inside nobr tags.
    const Case cases[] = {
        {"an amount of 1", "1", "You found Chips", RewardView::OneLineIconY},
        {"an amount of 2", "2", "You found <nobr>2</nobr> Chips", RewardView::OneLineIconY},
        {"a million and a half", "1500000", "You found " + million + " Chips",
         RewardView::OneLineIconY},
    };
    ASSERT_NE(million.find("1.5"), std::string::npos) << million;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name makes each id different, so each round is a new drop with its own popup.
        Receive(Drop(std::string("d-") + c.name, 0, c.amount));
        auto* scene = Shown();
        ASSERT_NE(scene, nullptr);
        auto* view = scene->rewardView.Get();
        EXPECT_EQ(view->headerTxt.Get()->GetText(), c.header);
        // Switches at once instead of waiting for the popup's timer; the icon's height is read one
        // frame later, hence the tolerance for the wobble.
        scene->SwitchToReward();
        loop.RunFrame();
        const auto* icon = platform::ui::AsRect(view->rewardIcon.Get()->GetObject());
        EXPECT_NEAR(icon->AnchoredPosition().y, c.iconY, 1) << "resting height plus the wobble";
        scene->CollectReward();
        // The answer names another drop than the one shown; the popup closes all the same.
        Answer("drop-slot/collect", R"({"status": 200, "data": )" + Drop("x", 1) + "}");
        ASSERT_TRUE(UntilClosed());
        // Answers this round's reload, so that no held get-all is left over for the next round,
        // where Answer would take the oldest first.
        Answer("drop-slot/get/all", GetAll({}));
    }

    Receive(Drop("d-long", 0));
    auto* scene = Shown();
    ASSERT_NE(scene, nullptr);
    auto* header = scene->rewardView.Get()->headerTxt.Get();
    // The long text has to be set before the switch to the reward, so that the icon is placed for
    // a header that already has two lines.
    header->SetText("A header long enough to need a second line in the popup's reward view");
    scene->SwitchToReward();
    loop.RunFrame();
    EXPECT_NEAR(platform::ui::AsRect(scene->rewardView.Get()->rewardIcon.Get()->GetObject())
                    ->AnchoredPosition()
                    .y,
                RewardView::TwoLinesIconY, 1);
}

TEST_F(DropSlotTest, AGetAllAnswerWithOneIdTwiceKeepsTheLaterDropWithAWarning) {
    // Sends a request of the test's own, in addition to the one SetUp answered, and rebuilds the
    // map from whatever comes back.
    event->SendGetAllRequest([this](const auto* answer) { event->RebuildMap(answer); });
    Answer("drop-slot/get/all", GetAll({Drop("d1", 0), Drop("d2", 0), Drop("d1", 1)}));
    // Three entries with two different ids leave two drops. The later d1 has status 1 and replaces
    // the earlier one with status 0.
    ASSERT_EQ(event->DropsMap().size(), 2u);
    EXPECT_EQ(event->DropsMap().at("d1").Status, DropStatus::Collected);
    EXPECT_EQ(Lines("Drop id[d1] twice in the answer, the later one is kept"), 1u);
    EXPECT_EQ(event->EventSlots(), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(event->GameSlug(), "a");

    event->SendGetAllRequest([this](const auto* answer) { event->RebuildMap(answer); });
    Answer("drop-slot/get/all", R"({"status": 400, "errors": [{"code": 500, "message": "x"}]})");
    EXPECT_EQ(event->DropsMap().size(), 2u) << "no answer leaves the map";
}

}  // namespace
}  // namespace dropslottest
