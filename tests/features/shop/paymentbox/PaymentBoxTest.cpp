// The payment box without a backend: the answers (sorting, the active chest, the last collect,
// the switch-off, unreadable chests), the pushes, the reward rewrite, the opening of a chest,
// the teasers, the list's paging and items, and the opening scene's sequence.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/feature/Teaser.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/ApiFixture.h"
#include "features/shop/paymentbox/AllBoxesView.h"
#include "features/shop/paymentbox/BoxItem.h"
#include "features/shop/paymentbox/BoxReward.h"
#include "features/shop/paymentbox/BoxesList.h"
#include "features/shop/paymentbox/CurvedAnimator.h"
#include "features/shop/paymentbox/FeatureTeaser.h"
#include "features/shop/paymentbox/MainLayer.h"
#include "features/shop/paymentbox/OpenPaymentBoxLayer.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace paymentboxtest {
namespace {

namespace PaymentBox = features::shop::PaymentBox;
using PaymentBox::BoxData;
using PaymentBox::BoxesList;
using PaymentBox::BoxItem;
using PaymentBox::Feature;
using PaymentBox::OpenPaymentBoxLayer;
using PaymentBox::PaymentBoxData;
using platform::engine::Object;

// A chest of the answer's JSON.
std::string Chest(int order, const std::string& type, const std::string& status, int progress = 0,
                  int rewards = 3) {
    // Builds the reward list by hand; a comma is put in front of every entry but the first, so
    // zero rewards give a valid empty list.
    std::string list;
    for (int i = 0; i < rewards; ++i) {
        list += std::string(list.empty() ? "" : ", ") + R"({"type": "chips", "amount": "5000"})";
    }
    // Progress and order are written as numbers and the amounts as strings. The info has two
    // lines, each a list of its own, which the info line test relies on.
    return R"({"order": )" + std::to_string(order) + R"(, "name": "Chest )" + type +
           R"(", "type": ")" + type + R"(", "status": ")" + status + R"(", "progress": )" +
           std::to_string(progress) + R"(, "rewards": [)" + list +
           R"(], "info": [["25000 Chips"], ["2 jokers"]]})";
}

// The flag is JSON text and not a bool, so "false" lands unquoted in the answer. Both lists take
// chests already joined with commas, or an empty string for none.
std::string Data(const std::string& active, const std::string& open,
                 const std::string& enabled = "true") {
    return R"({"isFeatureEnabled": )" + enabled + R"(, "active": [)" + active + R"(], "open": [)" +
           open + "]}";
}

PaymentBoxData Parse(const std::string& data) {
    return foundation::json::Parse<PaymentBoxData>(data);
}

// Reduces chests to their types, so that a whole order can be compared in one expectation.
std::vector<std::string> Types(const std::vector<BoxData>& boxes) {
    std::vector<std::string> types;
    for (const auto& box : boxes) {
        types.push_back(box.Type);
    }
    return types;
}

// Makes Initialize callable from the tests, which start the scene with a parameter of their own
// and without the scene manager.
class TestOpenLayer : public OpenPaymentBoxLayer {
public:
    using OpenPaymentBoxLayer::Initialize;
};

// Drives the feature through its own entry points: answers go into AssignFeatureData, pushes into
// ParseMessage, and the two events are counted. The requests can be answered by hand.
class PaymentBoxTest : public apitest::ApiTest {
protected:
    PaymentBoxTest() {
        foundation::LogSettings logSettings;
        // Both tags are switched on, since several tests prove a refusal by the line it logs.
        logSettings.tags = {"mapi", "paymentbox"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"paymentbox"}});
        Feature::Services services;
        // Records the address instead of opening a scene, followed by the chest's type if one was
        // passed, for example "paymentbox/scenes/OpenBoxLayer paymentbox_2".
        services.showOverlayScene = [this](const std::string& address,
                                           std::optional<foundation::SceneParameter> parameter) {
            // The pointer form of any_cast gives null for a missing or differently typed value, so
            // a call without a chest is recorded as the bare address.
            const BoxData* box =
                parameter ? std::any_cast<BoxData>(parameter->Find(Feature::BoxParameter))
                          : nullptr;
            opened.push_back(address + (box ? " " + box->Type : std::string()));
        };
        // The services are static and are set before the component is created, so the feature
        // finds them from its first call on.
        Feature::SetServices(std::move(services));
        feature = &Scene().CreateObject("PaymentBox").AddComponent<Feature>();
        feature->featureName = "payment-box";
        // The handlers run inside the call that raises the event, so a test can read the counters
        // right after a push or an answer.
        feature->OnActiveBoxUpdated.Subscribe([this](Feature&) { ++updates; });
        feature->OnLastBoxCollected.Subscribe([this] { ++lastCollected; });
        loop.RunFrame();
    }
    // The service captures this fixture and is stored statically, so it has to be cleared here or
    // it would outlive the object it points to.
    ~PaymentBoxTest() override { Feature::SetServices({}); }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }

    // Hands the message straight to the feature, so its effect is there on return, with no socket
    // and no frames in between.
    void Push(const std::string& message) {
        feature->ParseMessage(foundation::json::Value::Parse(message));
    }

    // A list of two active chests (the first at 40 %) and one open one.
    void LoadDefault() {
        // Passed as a plain load and not as a collect. It raises one update, which is why tests
        // reset the counter after calling this.
        feature->AssignFeatureData(Parse(Data(Chest(1, "paymentbox_2", "active", 40) + ", " +
                                                  Chest(2, "paymentbox_3", "open"),
                                              Chest(3, "paymentbox_4", "open"))),
                                   false);
    }

    // Points at a component owned by its scene object, so nothing here deletes it.
    Feature* feature = nullptr;
    std::vector<std::string> opened;
    int updates = 0;
    int lastCollected = 0;
};

// Feeds one feature with answer after answer and compares lists, active chest, events and
// switch-off each time.
TEST_F(PaymentBoxTest, AnAnswerIsSortedCachedAndDecidesTheEventsAndTheSwitchOff) {
    struct Case {
        const char* what;
        std::string data;
        bool isCollect;
        std::vector<std::string> active, open;
        int updates, lastCollected;
        bool disabled;
    };
    // Sorting is stable: orders 2, 1, 2 give chests 2, 3, 5 and orders 9, 4, 4 give chests 4, 1,
    // 6. An active chest raises the update; the last-collect event needs a collect with no active
    // chest left. The switch-off needs the flag to be false and both lists to be empty, counted
    // after unreadable chests have been dropped.
    const std::vector<Case> cases = {
        {"equal orders keep the backend's order",
         Data(Chest(2, "paymentbox_3", "open") + ", " + Chest(1, "paymentbox_2", "active") + ", " +
                  Chest(2, "paymentbox_5", "open"),
              Chest(9, "paymentbox_6", "open") + ", " + Chest(4, "paymentbox_4", "open") + ", " +
                  Chest(4, "paymentbox_1", "collected")),
         false,
         {"paymentbox_2", "paymentbox_3", "paymentbox_5"},
         {"paymentbox_4", "paymentbox_1", "paymentbox_6"},
         1,
         0,
         false},
        {"a collect that leaves no active chest",
         Data("", Chest(1, "paymentbox_2", "collected")),
         true,
         {},
         {"paymentbox_2"},
         0,
         1,
         false},
        {"a plain load without an active chest raises nothing",
         Data("", ""),
         false,
         {},
         {},
         0,
         0,
         false},
        {"switched off with a chest left stays enabled",
         Data("", Chest(1, "paymentbox_2", "collected"), "false"),
         false,
         {},
         {"paymentbox_2"},
         0,
         0,
         false},
        {"switched off without chests disables the feature",
         Data("", "", "false"),
         false,
         {},
         {},
         0,
         0,
         true},
        {"unreadable chests are left out, so an answer of only those counts as empty",
         Data(Chest(1, "paymentbox_2", "broken") + ", " + Chest(2, "nounderscore", "active"), "",
              "false"),
         false,
         {},
         {},
         0,
         0,
         true},
    };
    for (const auto& c : cases) {
        // The rows share one feature, so the switch-off has to be undone by hand or the row after
        // a disabling one would start disabled.
        feature->IsDisabledByFeature = false;
        updates = lastCollected = 0;
        lines.clear();
        feature->AssignFeatureData(Parse(c.data), c.isCollect);
        // Stops the test here if nothing was cached, as the next lines dereference the data.
        ASSERT_TRUE(feature->RequestData()) << c.what;
        EXPECT_EQ(Types(feature->RequestData()->Active), c.active) << c.what;
        EXPECT_EQ(Types(feature->RequestData()->Open), c.open) << c.what;
        EXPECT_EQ(feature->HasActiveBox(), !c.active.empty()) << c.what;
        // Without an active chest there is nothing to dereference, so the type is compared only
        // when one is expected.
        if (!c.active.empty()) {
            EXPECT_EQ(feature->ActiveBox()->Type, c.active.front()) << c.what;
        }
        EXPECT_EQ(updates, c.updates) << c.what;
        EXPECT_EQ(lastCollected, c.lastCollected) << c.what;
        EXPECT_EQ(feature->IsDisabledByFeature, c.disabled) << c.what;
        // The feature is dirty after each answer, including those that raise no event.
        EXPECT_EQ(feature->IsDirty(), true) << c.what;
    }
    // The log lines are cleared at the start of each row, so these two come from the last one:
    // "broken" fails on its status and "nounderscore" on the index after the underscore.
    EXPECT_TRUE(Logged("invalid box status string!"));
    EXPECT_TRUE(Logged("Cannot fetch index from type"));
}

TEST_F(PaymentBoxTest, PushesMoveTheActiveChestAndBadOnesChangeNothing) {
    // There is no chest to move yet. The push is kept and already counts for the notification, but
    // it must not raise an update.
    Push(R"({"payload": {"progress": 100, "status": "collectable"}})");
    EXPECT_FALSE(feature->HasActiveBox()) << "a push before the list only stores the push";
    EXPECT_TRUE(feature->HasNotification());
    EXPECT_EQ(updates, 0);

    LoadDefault();
    // The stored push said 100 and collectable, while the loaded chest is active at 40. The
    // notification goes out, so the list wins over an earlier push.
    EXPECT_FALSE(feature->HasNotification()) << "the chest's own progress counts once loaded";
    // LoadDefault raised an update of its own, which must not count for the pushes below.
    updates = 0;
    lines.clear();
    // One message has no payload and the other a status that is not known. The second also carries
    // progress 80, and the progress must stay at 40: a bad status rejects the push as a whole.
    Push(R"({"s": "suite", "type": "payment-box"})");
    Push(R"({"payload": {"progress": 80, "status": "unknown"}})");
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(feature->ActiveBox()->Progress, 40);
    EXPECT_TRUE(Logged("invalid box status string!"));

    // The payload here is a string that itself holds JSON, and it must be read just like an
    // object.
    Push(R"({"payload": "{\"progress\": 100, \"status\": \"collectable\", \"boxBought\": true}"})");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(feature->ActiveBox()->Progress, 100);
    EXPECT_EQ(feature->ActiveBox()->Status(), PaymentBox::BoxStatus::Collectable);
    EXPECT_TRUE(feature->HasNotification());
    // The active chest is held apart from the cached list: the push moved the one to 100, while
    // the list keeps 40 until the next answer.
    EXPECT_EQ(feature->RequestData()->Active.front().Progress, 40) << "the list is not reloaded";
}

// HandleReward changes both the key and the reward in place. A payment box reward takes its
// chest's type as key and type, and loses its data.
TEST_F(PaymentBoxTest, PaymentBoxRewardsBecomeTheirChestAndOthersStay) {
    struct Case {
        std::string key, data, expectedKey, expectedType, expectedData;
    };
    // "PaymentBox_4" is lowered to "paymentbox_4", and empty data falls back to the first chest.
    // The chips row has the same data but keeps it with its capitals, since its type is not a
    // payment box.
    const std::vector<Case> cases = {
        {"paymentbox", "PaymentBox_4", "paymentbox_4", "paymentbox_4", ""},
        {"paymentbox", "", "paymentbox_1", "paymentbox_1", ""},
        {"chips", "PaymentBox_4", "chips", "chips", "PaymentBox_4"},
    };
    for (const auto& c : cases) {
        // A copy, because the call overwrites the key while the row is still needed for the
        // messages.
        std::string key = c.key;
        core::data::SerializedReward reward;
        reward.Type = c.key;
        reward.Data = c.data;
        feature->HandleReward(key, reward);
        EXPECT_EQ(key, c.expectedKey) << c.key << "/" << c.data;
        EXPECT_EQ(reward.Type, c.expectedType) << c.key << "/" << c.data;
        EXPECT_EQ(reward.Data, c.expectedData) << c.key << "/" << c.data;
    }
}

// Tries the refused calls first, so that the list of opened scenes is shown to be empty before the
// two calls that must fill it.
TEST_F(PaymentBoxTest, OnlyACollectableChestOpensTheOpeningScene) {
    LoadDefault();
    // A null chest is accepted and opens nothing.
    feature->ShowOpenPaymentBoxLayer(nullptr);
    feature->ShowOpenPaymentBoxLayer(feature->ActiveBox());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Logged("Cannot open not collectable box - Box Status [active]"));

    Push(R"({"payload": {"progress": 100, "status": "collectable"}})");
    feature->ShowOpenPaymentBoxLayer(feature->ActiveBox());
    // The fake chest does not depend on the active one: it opens as "paymentBox_1", with a capital
    // B, while the active chest is paymentbox_2.
    feature->OpenFakeBox();
    EXPECT_EQ(opened, (std::vector<std::string>{"paymentbox/scenes/OpenBoxLayer paymentbox_2",
                                                "paymentbox/scenes/OpenBoxLayer paymentBox_1"}));
}

// Runs a load, a failed collect and a repeated collect on one feature. The callback counter is
// shared, so each step shows whether its own callback ran.
TEST_F(PaymentBoxTest, RequestsApplyTheirAnswerAndAFailureCallsNothing) {
    int callbacks = 0;
    feature->SendGetDataRequest([&](const PaymentBoxData& data) {
        ++callbacks;
        EXPECT_EQ(data.Active.size(), 1U);
    });
    // The request is sent over the following frames, not within the call, and its answer needs
    // frames of its own too.
    loop.RunFrames(3);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/payment-box/get");
    AnswerJson(
        R"({"status": 200, "data": )" +
        Data(Chest(1, "paymentbox_2", "collectable", 100), Chest(2, "paymentbox_3", "open")) + "}");
    loop.RunFrames(3);
    EXPECT_EQ(callbacks, 1);

    feature->SendCollectRequest([&] { ++callbacks; });
    loop.RunFrames(3);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[1].url, "https://api.test.invalid/payment-box/collect");
    // A failed collect must leave everything as it was: no callback, no collected chest and the
    // same active one, so that it can be tried again.
    AnswerJson(R"({"status": 500, "errors": [{"code": 500, "message": "x"}]})", 500);
    loop.RunFrames(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(feature->CollectedCount(), 0);
    EXPECT_EQ(feature->ActiveBox()->Type, "paymentbox_2");

    feature->SendCollectRequest([&] { ++callbacks; });
    loop.RunFrames(3);
    // The chest that was active comes back as collected with its three rewards, which is where the
    // reward count of 3 comes from. The next chest is now first among the active ones.
    AnswerJson(R"({"status": 200, "data": )" +
               Data(Chest(2, "paymentbox_3", "active"), Chest(1, "paymentbox_2", "collected")) +
               "}");
    loop.RunFrames(3);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(feature->CollectedCount(), 1);
    EXPECT_EQ(feature->LastCollectedRewards(), 3U);
    EXPECT_EQ(feature->ActiveBox()->Type, "paymentbox_3");
}

// Adds views built by hand, so that the Feature and the Bar teaser can be compared side by side on
// the same chest.
class PaymentBoxTeaserTest : public PaymentBoxTest {
protected:
    // Creates the icon, text and bar a view needs and initialises it last, since all references,
    // the type and the icon prefix must be in place by then.
    PaymentBox::FeatureTeaser& MakeTeaser(core::feature::TeaserType type) {
        Object& root = Scene().CreateObject("Teaser");
        auto& view = root.AddComponent<PaymentBox::FeatureTeaser>();
        view.type = type;
        view.boxIconPrefix = "paymentbox/sprites/teaser-";
        Object& icon = Object::Create("Icon", &root);
        platform::ui::EnsureRect(icon);
        view.unlockedIcon = &icon.AddComponent<foundation::SkinableImage>();
        Object& text = Object::Create("Text", &root);
        view.progressionText = &text.AddComponent<foundation::SkinableText>();
        Object& barObject = Object::Create("ProgressBar", &root);
        Object& filler = Object::Create("Filler", &barObject);
        platform::ui::EnsureRect(filler);
        auto& bar = barObject.AddComponent<ui::ProgressBar>();
        bar.filler = &filler;
        view.progressBar = &bar;
        // Gives one chest a position of (5, 7) and a scale of 2, so that a change to it is visible
        // in the icon's transform.
        view.customBoxesAppearance = {{"paymentbox_3", {5, 7}, {2, 2}}};
        // Kept in a member, because the view is initialised with a reference to the teaser and
        // goes on working after this function returns.
        teasers.push_back(std::make_shared<core::Teasers::Teaser>(
            *feature, type, std::string(Feature::FeatureTeaserAddress), 0, [] { return true; }));
        view.Initialize(*teasers.back());
        return view;
    }
    static std::string Icon(const PaymentBox::FeatureTeaser& view) {
        return view.unlockedIcon->Address();
    }
    static std::string Text(const PaymentBox::FeatureTeaser& view) {
        return view.progressionText->GetText();
    }

    std::vector<std::shared_ptr<core::Teasers::Teaser>> teasers;
};

TEST_F(PaymentBoxTeaserTest, TheTeasersFollowTheActiveChestAndTheBarOneGoesWithTheLast) {
    // Starts the feature without waiting for the result; the frames that follow let it run. No
    // list is loaded yet, so there is nothing for the Bar to show.
    feature->InitializeOnStartUpAsync().Forget();
    loop.RunFrames(3);
    EXPECT_FALSE(feature->GetBarTeaser().has_value()) << "no Bar teaser without an active chest";
    LoadDefault();
    ASSERT_TRUE(feature->IsActive());
    EXPECT_TRUE(feature->GetBarTeaser().has_value());
    auto& featureView = MakeTeaser(core::feature::TeaserType::Feature);
    auto& barView = MakeTeaser(core::feature::TeaserType::Bar);
    // A reference that turns null once its object is destroyed. A plain pointer could not be
    // checked after the teaser has been removed.
    const platform::engine::Ref<Object> barObject(barView.GetObject());
    for (auto* view : {&featureView, &barView}) {
        EXPECT_EQ(Icon(*view), "paymentbox/sprites/teaser-paymentbox_2");
        EXPECT_EQ(Text(*view), "40%");
        EXPECT_NEAR(view->Progress(), 0.4, 1e-4);
        EXPECT_FALSE(view->IsPulsing());
    }

    // The collectable state treats the two types differently: only the Bar view switches to the
    // "-ready" icon and starts to pulse.
    Push(R"({"payload": {"progress": 100, "status": "collectable"}})");
    loop.RunFrames(2);
    EXPECT_EQ(Icon(featureView), "paymentbox/sprites/teaser-paymentbox_2");
    EXPECT_EQ(Icon(barView), "paymentbox/sprites/teaser-paymentbox_2-ready");
    EXPECT_EQ(Text(barView), "100%");
    EXPECT_FALSE(featureView.IsPulsing());
    EXPECT_TRUE(barView.IsPulsing());
    // The pulse begins with a pause, so the scale is read only after 1.3 seconds.
    loop.RunFor(1.3);
    EXPECT_GT(barView.unlockedIcon->GetObject().GetTransform().LocalScale().x, 1.0)
        << "the pulse grows the icon after its pause";

    // The collect moves on to a chest with an appearance of its own. The pulse has to stop, or it
    // would keep writing over the scale of 2 that this chest asks for.
    feature->AssignFeatureData(Parse(Data(Chest(1, "paymentbox_3", "active", 0), "")), true);
    loop.RunFor(1);
    EXPECT_FALSE(barView.IsPulsing());
    EXPECT_EQ(Icon(barView), "paymentbox/sprites/teaser-paymentbox_3");
    EXPECT_EQ(barView.unlockedIcon->GetObject().GetTransform().LocalScale().x, 2)
        << "the chest's own appearance";
    EXPECT_EQ(platform::ui::EnsureRect(barView.unlockedIcon->GetObject()).AnchoredPosition().x, 5);
    EXPECT_NEAR(barView.Progress(), 0, 1e-4) << "below 1 % the bar is empty";

    // No active chest is left after this collect, which raises the last-collect event. The view's
    // object is destroyed within the next frames, so barView must not be used from here on.
    feature->AssignFeatureData(Parse(Data("", Chest(1, "paymentbox_3", "collected"))), true);
    loop.RunFrames(2);
    EXPECT_EQ(barObject.Get(), nullptr) << "the last collect removes the Bar teaser";
    EXPECT_FALSE(feature->GetBarTeaser().has_value());
}

// Builds a list with its view port, holder for hidden chests, dots and buttons, for the tests of
// the paging, the grid, the main layer and the single chest.
class PaymentBoxListTest : public PaymentBoxTest {
protected:
    PaymentBoxListTest() {
        Object& root = Scene().CreateObject("List");
        list = &root.AddComponent<BoxesList>();
        viewPort = &Object::Create("ViewPort", &root);
        hidden = &Object::Create("Hidden", &root);
        dots = &Object::Create("Dots", &root);
        list->viewPort = viewPort;
        list->hiddenBoxes = hidden;
        list->paginationHolder = dots;
        // Stands where the scene has a prefab: it creates a dot below the holder it is given and
        // returns it.
        list->paginationPrefab = [](Object& holder) -> Object& {
            Object& dot = Object::Create("Dot", &holder);
            Object::Create("On", &dot);
            return dot;
        };
        next = &AddButton(root, "Next");
        previous = &AddButton(root, "Previous");
        list->nextBtn = next;
        list->previousBtn = previous;
        // Runs after all references are set. The subscription follows it, so what is recorded
        // comes from a list that is ready.
        list->Initialize();
        list->OnReachLastPage.Subscribe(
            [this](const BoxesList::Objects& all) { grids.push_back(all.size()); });
    }
    static ui::DefaultButton& AddButton(Object& parent, const char* name) {
        return Object::Create(name, &parent).AddComponent<ui::DefaultButton>();
    }
    // The chests are plain objects at the scene's root. The list only moves them between its
    // holders, so they need no chest data.
    BoxesList::Objects Chests(int count) {
        BoxesList::Objects objects;
        for (int i = 0; i < count; ++i) {
            objects.push_back(&Scene().CreateObject("Chest " + std::to_string(i)));
        }
        return objects;
    }

    // Creates a chest item with a name and three info lines, but does not initialise it; the main
    // layer or the test does that with the data.
    BoxItem& MakeItem(Object& parent) {
        Object& object = Object::Create("BoxItem", &parent);
        auto& item = object.AddComponent<BoxItem>();
        item.boxNameTxt = &Object::Create("Name", &object).AddComponent<foundation::SkinableText>();
        for (int i = 0; i < 3; ++i) {
            item.info.emplace_back(
                Object::Create("Info", &object).AddComponent<foundation::SkinableText>());
        }
        return item;
    }

    BoxesList* list = nullptr;
    Object* viewPort = nullptr;
    Object* hidden = nullptr;
    Object* dots = nullptr;
    ui::DefaultButton* next = nullptr;
    ui::DefaultButton* previous = nullptr;
    std::vector<std::size_t> grids;
};

// A page holds three chests, so 5 chests show 3 of them and need 2 dots, while 3 still fit on one
// page without buttons.
TEST_F(PaymentBoxListTest, PagesOfThreeLeadToTheGridOfAllChests) {
    struct Case {
        int chests;
        std::size_t shown, dots;
        bool buttons;
        std::vector<std::size_t> gridAfterNext;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, false, {}},
        {3, 3, 1, false, {}},
        {5, 3, 2, true, {5}},
    };
    for (const auto& c : cases) {
        // Clear takes effect with the next frame, and the list is then set up again. The
        // subscription is renewed too; had the old one survived, the row of five would record the
        // grid twice.
        list->Clear();
        loop.RunFrame();
        list->Initialize();
        list->OnReachLastPage.Subscribe(
            [this](const BoxesList::Objects& all) { grids.push_back(all.size()); });
        // Switched on by hand, so that a hidden button shows the work of CreateContent and not
        // what the row before left behind.
        next->GetObject().SetActive(true);
        previous->GetObject().SetActive(true);
        grids.clear();
        list->CreateContent(Chests(c.chests));
        EXPECT_EQ(list->DisplayedItems().size(), c.shown) << c.chests;
        EXPECT_EQ(viewPort->ChildCount(), c.shown) << c.chests;
        const auto states = list->DotStates();
        ASSERT_EQ(states.size(), c.dots) << c.chests;
        EXPECT_TRUE(states.front()) << c.chests;
        EXPECT_EQ(next->GetObject().ActiveSelf(), c.buttons) << c.chests;
        EXPECT_FALSE(previous->GetObject().ActiveSelf()) << c.chests;
        // Tapped only where it is visible, as a player could. With five chests the second page is
        // the last, and instead of it the event hands over all 5.
        if (next->GetObject().ActiveSelf()) {
            next->onClickEvent.Raise();
        }
        EXPECT_EQ(grids, c.gridAfterNext) << c.chests;
        // Pages count from 1. The number also stays 1 after the tap, because the grid takes the
        // place of the second page.
        EXPECT_EQ(list->CurrentPageIndex(), 1) << c.chests;
    }
}

// Adds chests twice to one grid, five and then one, to check the plural and the singular text.
TEST_F(PaymentBoxListTest, TheGridSaysHowManyChestsItHolds) {
    Object& root = Scene().CreateObject("Grid");
    auto& grid = root.AddComponent<PaymentBox::AllBoxesView>();
    grid.grid = &Object::Create("Holder", &root);
    grid.boxesAmount = &Object::Create("Amount", &root).AddComponent<ui::LocalizedText>();
    for (const auto& [count, slug] : {std::pair{5, "paymentbox.chests"}, {1, "paymentbox.chest"}}) {
        grid.AddChildren(Chests(count));
        EXPECT_EQ(grid.boxesAmount->TranslationSlug(), slug);
    }
    loop.RunFrames(3);
    // A second call adds to the children already there: 5 and 1 make 6. The text and the height go
    // by the latest call alone.
    EXPECT_EQ(grid.grid->ChildCount(), 6U);
    EXPECT_DOUBLE_EQ(platform::ui::EnsureRect(*grid.grid).SizeDelta().y,
                     1 * grid.boxHeight + grid.extraSpacing)
        << "the last call's one chest makes one row";
}

// Chest 6 is a Christmas chest, so it passes chest 2 although its order is higher, 3 against 2. It
// does not pass the active chest, and chests 2 and 3 keep their order.
TEST_F(PaymentBoxListTest, TheListPutsActiveChestsFirstAndChristmasChestsFirstAmongTheOpenOnes) {
    feature->AssignFeatureData(
        Parse(Data(Chest(1, "paymentbox_1", "active", 40),
                   Chest(2, "paymentbox_2", "open") + ", " + Chest(3, "paymentbox_6", "open") +
                       ", " + Chest(4, "paymentbox_3", "open"))),
        false);
    Object& root = Scene().CreateObject("MainLayer");
    auto& scene = root.AddComponent<PaymentBox::MainLayer>();
    scene.boxesContainer = &Object::Create("Container", &root);
    scene.boxesList = list;
    // The layer calls this for every chest it shows, so the items have their texts before they are
    // given any data.
    scene.boxItemPrefab = [this](Object& parent) -> BoxItem& { return MakeItem(parent); };
    scene.UpdateView(*feature);
    std::vector<std::string> order;
    for (auto* item : scene.Items()) {
        order.push_back(item->Data()->Type);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"paymentbox_1", "paymentbox_6", "paymentbox_2",
                                               "paymentbox_3"}));
    EXPECT_EQ(list->Items().size(), 4U);
}

TEST_F(PaymentBoxListTest, AnAnswerWithoutAnActiveChestShowsTheContentWithoutTheList) {
    Object& root = Scene().CreateObject("MainLayer");
    auto& scene = root.AddComponent<PaymentBox::MainLayer>();
    scene.boxesContainer = &Object::Create("Container", &root);
    scene.content = &Object::Create("Content", &root);
    // Starts hidden, so that becoming visible can be put down to UpdateView.
    scene.content->SetActive(false);
    // Watched through a reference that turns null, because the layer destroys the spinner and does
    // not just hide it.
    const platform::engine::Ref<Object> spinner(Object::Create("Spinner", &root));
    scene.spinner = spinner.Get();
    scene.boxesList = list;
    scene.boxItemPrefab = [this](Object& parent) -> BoxItem& { return MakeItem(parent); };
    // No answer has been assigned yet, and the layer must leave the content hidden and the spinner
    // in place.
    scene.UpdateView(*feature);
    EXPECT_FALSE(scene.content->ActiveSelf()) << "without chest data nothing happens";

    feature->AssignFeatureData(Parse(Data("", Chest(1, "paymentbox_2", "collected"))), false);
    scene.UpdateView(*feature);
    // The spinner is destroyed with the frame, so it is checked only after one has run.
    loop.RunFrame();
    EXPECT_TRUE(scene.content->ActiveSelf());
    // The content shows, but the container of the list does not: the one chest is collected, so
    // none is active, and no items are created.
    EXPECT_FALSE(scene.boxesContainer->ActiveSelf());
    EXPECT_EQ(spinner.Get(), nullptr);
    EXPECT_TRUE(scene.Items().empty());
}

TEST_F(PaymentBoxListTest, InfoLinesRewriteChipAmountsAndMissingLinesStayEmpty) {
    // Taken from the same function the item uses, so the test depends on which amounts are
    // rewritten and not on how a short amount looks.
    const std::string shortChips =
        core::l10n::CoreExtensionMethods::ToChipString(25000, false, true);
    struct Case {
        std::string line, shown;
    };
    // Only a number followed by "Chips" is rewritten, and words after that are dropped. Twenty
    // nines do not fit into 64 bits, so that line stays as it is, as do a line that starts with a
    // word and one about jokers.
    const std::vector<Case> cases = {
        {"25000 Chips", shortChips + " Chips"},
        {"25000 Chips extra", shortChips + " Chips"},
        {"Many Chips", "Many Chips"},
        {"99999999999999999999 Chips", "99999999999999999999 Chips"},
        {"2 jokers", "2 jokers"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoxItem::InfoLineText(c.line), c.shown) << c.line;
    }
    auto box = foundation::json::Parse<BoxData>(Chest(1, "paymentbox_2", "open"));
    // A third line that exists but is empty. The fourth text added below has no line at all, and
    // both must end up as an empty text.
    box.Info.push_back({});
    auto& item = MakeItem(Scene().CreateObject("Holder"));
    item.info.emplace_back(
        Object::Create("Info4", &item.GetObject()).AddComponent<foundation::SkinableText>());
    item.Initialize(box);
    std::vector<std::string> shown;
    for (const auto& text : item.info) {
        shown.push_back(text->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{shortChips + " Chips", "2 jokers", "", ""}));
}

// Follows the turn in time: halfway through the fade, after it, and back again.
TEST_F(PaymentBoxListTest, TurningAChestFadesItsFacesAndOnlyTheShownChestFaceTakesTouches) {
    auto& item = MakeItem(Scene().CreateObject("Holder"));
    auto& chest =
        Object::Create("Chest", &item.GetObject()).AddComponent<platform::ui::CanvasGroup>();
    auto& back =
        Object::Create("Back", &item.GetObject()).AddComponent<platform::ui::CanvasGroup>();
    // Both faces must be set before Initialize, which decides the face shown first.
    item.boxViewCg = &chest;
    item.infoViewCg = &back;
    item.Initialize(foundation::json::Parse<BoxData>(Chest(1, "paymentbox_2", "active", 40)));
    // Lets the first fade finish, so that what follows starts from a fully visible front.
    loop.RunFor(0.5);
    EXPECT_EQ(item.CurrentView(), &chest);
    EXPECT_DOUBLE_EQ(chest.Alpha(), 1);
    item.OpenInfo();
    // Stops in the middle of the fade, where the back is partly visible. The front must already
    // have stopped taking touches, or a tap during the turn would still reach its buttons.
    loop.RunFor(0.15);
    EXPECT_GT(back.Alpha(), 0);
    EXPECT_LT(back.Alpha(), 1);
    EXPECT_FALSE(chest.BlocksRaycasts());
    // Together 0.45 seconds after the tap, by when the fade has to be complete on both sides.
    loop.RunFor(0.3);
    EXPECT_DOUBLE_EQ(back.Alpha(), 1);
    EXPECT_DOUBLE_EQ(chest.Alpha(), 0);
    EXPECT_EQ(item.CurrentView(), &back);
    item.CloseInfo();
    loop.RunFor(0.5);
    EXPECT_DOUBLE_EQ(chest.Alpha(), 1);
    EXPECT_TRUE(chest.BlocksRaycasts());
}

// Builds the opening scene with animations of known length, so that the tests can step to a chosen
// point of its sequence.
class PaymentBoxOpeningTest : public PaymentBoxTest {
protected:
    // Entering and opening last 1 second, the two others 2. The names must match exactly,
    // including the hyphen in "k2-ani01" where its neighbours have an underscore.
    static constexpr const char* Skeleton = R"({"animations": {
        "k2-ani01": {"duration": 1}, "k2_ani02": {"duration": 2}, "k2_ani03": {"duration": 1},
        "k2_ani04": {"duration": 2}, "k5-1": {"duration": 1}, "k5-2": {"duration": 2},
        "k5-3": {"duration": 1}, "k5-4": {"duration": 2}}})";

    // The number of displays is up to the caller, because the scene compares it with the rewards
    // of the chest. Both animators get the same data, so a chest of either kind finds its
    // animations.
    TestOpenLayer& MakeScene(int displays) {
        Object& root = Scene().CreateObject("OpenBoxLayer");
        auto& scene = root.AddComponent<TestOpenLayer>();
        const auto data = platform::device::SkeletonData::Parse(Skeleton);
        scene.boxAnimations = &Object::Create("Normal", &root)
                                   .AddComponent<platform::device::SkeletonAnimation>(data);
        scene.xmasBoxAnimations =
            &Object::Create("Xmas", &root).AddComponent<platform::device::SkeletonAnimation>(data);
        scene.continueBtn = &Object::Create("Continue", &root).AddComponent<ui::DefaultButton>();
        scene.collectBtn = &Object::Create("Collect", &root).AddComponent<ui::DefaultButton>();
        Object& rewards = Object::Create("Rewards", &root);
        for (int i = 0; i < displays; ++i) {
            Object& object = Object::Create("Reward", &rewards);
            platform::ui::EnsureRect(object);
            auto& reward = object.AddComponent<PaymentBox::BoxReward>();
            auto& curve = object.AddComponent<PaymentBox::CurvedAnimator>();
            // Each reward starts 0.2 seconds after the one before it and flies for 0.5 seconds;
            // the timing expectations below are built on these two values.
            curve.successiveDelay = 0.2;
            curve.duration = 0.5;
            curve.end = {100, 0};
            // Hidden from the start, so a reward seen later was switched on by the scene.
            object.SetActive(false);
            scene.rewards.emplace_back(reward);
        }
        return scene;
    }
    // The chest is always collectable and has three rewards, so a scene needs three displays to
    // get through to its collect button.
    static foundation::SceneParameter Box(const std::string& type) {
        return foundation::SceneParameter(
            std::string(Feature::BoxParameter),
            foundation::json::Parse<BoxData>(Chest(1, type, "collectable", 100)));
    }
    // An empty string means that no animator has been chosen or that its first track is idle.
    static std::string Playing(const OpenPaymentBoxLayer& scene) {
        auto* animator = scene.TargetAnimator();
        auto* entry = animator ? animator->Current(0) : nullptr;
        return entry ? entry->AnimationName() : std::string();
    }
};

TEST_F(PaymentBoxOpeningTest, AnimationNamesFollowTheChestIndex) {
    using States = OpenPaymentBoxLayer::AnimationStates;
    struct Case {
        int index;
        States state;
        const char* normal;
        const char* xmas;
    };
    // Normal chests use a hyphen in the entering name and an underscore in the later ones;
    // Christmas chests use a plain number, so state Show of chest 4 is "k4_ani04" or "k4-4". The
    // function builds names for any index, also for those the skeleton above does not have.
    const std::vector<Case> cases = {
        {2, States::Enter, "k2-ani01", "k2-1"},
        {2, States::Idle, "k2_ani02", "k2-2"},
        {4, States::Show, "k4_ani04", "k4-4"},
        {6, States::Idle, "k6_ani02", "k6-2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenPaymentBoxLayer::GetNormalBoxAnimationName(c.index, c.state), c.normal);
        EXPECT_EQ(OpenPaymentBoxLayer::GetXMasBoxAnimationName(c.index, c.state), c.xmas);
    }
    // Chest 5 must choose the Christmas animator and chest 2 the normal one, with the other
    // switched off. The entering animation plays as soon as Initialize returns.
    for (const auto& [type, xmas, enter] : {std::tuple{"paymentbox_5", true, "k5-1"},
                                            std::tuple{"paymentbox_2", false, "k2-ani01"}}) {
        auto& scene = MakeScene(3);
        scene.Initialize(Box(type));
        EXPECT_EQ(scene.xmasBoxAnimations->GetObject().ActiveSelf(), xmas) << type;
        EXPECT_EQ(scene.boxAnimations->GetObject().ActiveSelf(), !xmas) << type;
        EXPECT_EQ(Playing(scene), enter) << type;
    }
}

TEST_F(PaymentBoxOpeningTest, ContinueOpensOnceAndTheRewardsFlyOutOneAfterAnother) {
    LoadDefault();
    auto& scene = MakeScene(3);
    scene.Initialize(Box("paymentbox_2"));
    EXPECT_FALSE(scene.continueBtn->GetObject().ActiveSelf());
    // Just past the entering animation of 1 second, so the idle one has begun and the button has
    // appeared.
    loop.RunFor(1.1);
    EXPECT_EQ(Playing(scene), "k2_ani02");
    EXPECT_TRUE(scene.continueBtn->GetObject().ActiveSelf());

    scene.OnTapContinue();
    EXPECT_EQ(Playing(scene), "k2_ani03");
    // Moves 0.3 seconds into the opening before the second tap. A restart would set the track time
    // back to 0, while an ignored tap leaves it near 0.3.
    loop.RunFor(0.3);
    scene.OnTapContinue();
    EXPECT_EQ(Playing(scene), "k2_ani03");
    EXPECT_NEAR(scene.TargetAnimator()->Current(0)->TrackTime(), 0.3, 0.05)
        << "a second tap does not restart the opening";
    EXPECT_FALSE(scene.continueBtn->GetObject().ActiveSelf());

    // -1 marks a reward that has not started; its first step with elapsed time is recorded and
    // then kept.
    std::vector<double> starts(3, -1);
    // Counts from 0.3 because that much of the opening has already run, and goes on frame by frame
    // past its end at 1 second, where the rewards begin.
    for (double t = 0.3; t < 1.6; t += 1.0 / 60) {
        loop.RunFor(1.0 / 60);
        for (std::size_t i = 0; i < 3; ++i) {
            auto* curve = scene.rewards[i]->GetObject().GetComponent<PaymentBox::CurvedAnimator>();
            if (starts[i] < 0 && curve->ElapsedTime() > 0) {
                starts[i] = t;
            }
        }
    }
    ASSERT_GT(starts[0], 0);
    // Starts lie 0.2 and 0.4 seconds behind the first. The tolerance of 0.04 covers about two
    // frames, since a start is noticed only at the end of a step.
    EXPECT_NEAR(starts[1] - starts[0], 0.2, 0.04);
    EXPECT_NEAR(starts[2] - starts[0], 0.4, 0.04);
    EXPECT_EQ(Playing(scene), "k2_ani04");
    // The last reward starts about 0.4 seconds after the first and needs 0.5 more. Only when it
    // has landed do the collect button and the waving appear.
    loop.RunFor(0.5);
    EXPECT_TRUE(scene.collectBtn->GetObject().ActiveSelf());
    EXPECT_TRUE(scene.IsWavyAnimationPlaying());
    EXPECT_FALSE(scene.IsClosing());

    // The tap stops the waving at once, while the request goes out over the following frames.
    scene.OnTapCollect();
    EXPECT_FALSE(scene.IsWavyAnimationPlaying());
    loop.RunFrames(3);
    EXPECT_EQ(sent.back().url, "https://api.test.invalid/payment-box/collect");
}

// Two displays face a chest with three rewards. The scene must show none of them rather than two,
// and offers no collect.
TEST_F(PaymentBoxOpeningTest, ARewardCountMismatchShowsNoRewardsAndNoCollectButton) {
    auto& scene = MakeScene(2);
    scene.Initialize(Box("paymentbox_2"));
    loop.RunFor(1.1);
    // Drops what the entering phase logged, so that the message is known to come from the tap.
    lines.clear();
    scene.OnTapContinue();
    // Three seconds are longer than the opening and the flights together, so a button that was
    // merely late would have appeared.
    loop.RunFor(3);
    EXPECT_TRUE(Logged("Rewards amount must be equal 3"));
    EXPECT_FALSE(scene.collectBtn->GetObject().ActiveSelf());
    for (const auto& reward : scene.rewards) {
        EXPECT_FALSE(reward->GetObject().ActiveSelf());
    }
}

// Passes a progress above 1, which an easing that overshoots can produce, directly to the
// interpolation.
TEST_F(PaymentBoxOpeningTest, ACurveOvershootsScaleAndRotationButNotThePosition) {
    Object& object = Scene().CreateObject("Flying");
    auto& curve = object.AddComponent<PaymentBox::CurvedAnimator>();
    curve.start = {0, 0};
    curve.mid = {50, 100};
    curve.end = {100, 0};
    curve.startScale = {1, 1, 1};
    curve.startRotation = {0, 0, 40};
    // The position stops at its end, (100, 0). Rotation goes on past it: 40 + 1.5 * (0 - 40) =
    // -20. The scale of 0.25 follows the same way from 1 with an end of 0.5: 1 + 1.5 * (0.5 - 1).
    curve.InterpolateAll(1.5);
    const auto& rect = platform::ui::EnsureRect(object);
    EXPECT_DOUBLE_EQ(rect.AnchoredPosition().x, 100);
    EXPECT_DOUBLE_EQ(rect.AnchoredPosition().y, 0);
    EXPECT_DOUBLE_EQ(object.GetTransform().LocalScale().x, 0.25);
    EXPECT_DOUBLE_EQ(object.GetTransform().LocalEulerAngles().z, -20);
}

}  // namespace
}  // namespace paymentboxtest
