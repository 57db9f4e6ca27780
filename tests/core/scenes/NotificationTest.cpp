// Toasts: when ShowNotification opens the toast popup and when it refuses, the toast's slide
// in, its time on screen and its leave, the close button's early leave, one toast at a time,
// the popup's parameter and template errors, its sound, the cooldown of broadcast kinds and
// which broadcasts pass, and the example toast with its usage component.

#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "content/NotificationContent.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/scenes/BadInternetNotification.h"
#include "core/scenes/Notification.h"
#include "core/scenes/NotificationExample.h"
#include "core/scenes/NotificationExamplePrefab.h"
#include "core/scenes/NotificationScene.h"
#include "core/scenes/NotificationUsage.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/json/JsonValue.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/ui/Graphic.h"

namespace scenestest {
namespace {

using core::scenes::DefaultNotificationPrefab;
using core::scenes::Notification;
using core::scenes::NotificationBase;
using platform::engine::LogLevel;

// The manager is asked by std::string address, so the service's constant is converted once here.
const std::string SceneAddress(Notification::SceneAddress);
const std::string ToastTemplate = "tests/prefabs/toast";
const std::string PlainTemplate = "tests/prefabs/plain";
// Anchored y at which the test template stands. A toast slides down from
// DefaultNotificationPrefab::HiddenY, which is higher, to this value, so any y above -20 means it
// is still arriving or already leaving.
constexpr double StandingY = -20;

// Appends the toast's name on each SetupPrefab call instead of overwriting it, so a second setup
// of the same view would show up as a second entry and not go unnoticed.
class TestToast : public DefaultNotificationPrefab {
public:
    std::vector<std::string> shown;

protected:
    void SetupPrefab(const NotificationBase& notification) override {
        shown.push_back(
            foundation::ExtensionMethods::GetValueAs<std::string>(notification.Data, "name"));
    }
};

// The defaults fit the timing tests: 5 seconds on screen is long enough to see the slide in, the
// rest and the leave as separate phases. Tests that need a toast to stay put pass 60.
std::shared_ptr<NotificationBase> Toast(std::string prefab, float seconds = 5,
                                        std::string name = "Ann") {
    auto toast = std::make_shared<NotificationBase>();
    toast->PrefabAddress = std::move(prefab);
    toast->DisplayTime = seconds;
    // Stored as std::string because SetupPrefab above reads "name" back as exactly that type.
    toast->Data.emplace("name", std::move(name));
    return toast;
}

// Runs the real notification service against the real scene manager. Broadcasts are handed to
// ParseMessage directly, so no socket is involved, and two clocks are in play: the base fixture's
// `clock`, which the tests advance, and `deviceNow`, which stands for the time set on the device.
class NotificationTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        // A fixed moment 14600 days after the clock's epoch, so results don't depend on when the
        // tests run and a test can turn the device clock back without going below zero.
        deviceNow = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 40));
        // Reads the member at each call, so a test changes the device time by assigning
        // `deviceNow`. The function holds `this`, which is why TearDown has to take it out again.
        foundation::UnixTime::SetClock([this] { return deviceNow; });
        content::RegisterNotificationContent({"skin"});
        using platform::content::BuiltInContent;
        BuiltInContent::RegisterTemplate(ToastTemplate, {"skin"}, [](Object& root) {
            // This y is the resting place that the slide-in test expects the toast to reach
            // exactly.
            platform::ui::EnsureRect(root).SetAnchoredPosition({0, StandingY});
            root.AddComponent<TestToast>();
        });
        // Loads like any other template but carries no toast view; it feeds the case in which the
        // popup has to give up after creating the toast's object.
        BuiltInContent::RegisterTemplate(PlainTemplate, {"skin"},
                                         [](Object& root) { platform::ui::EnsureRect(root); });
        UseScenes({});
        Notification::Services services;
        // Also read at call time: WhichBroadcastsPass swaps `player` between messages and the
        // service sees the new one.
        services.player = [this] { return player; };
        // Created last, after the clocks and content are in place. The cooldown of "rudevav" runs
        // from this construction, so minute 0 of the cooldown test is here.
        notifications = std::make_unique<Notification>(nullptr, std::move(services));
    }
    // The content registry and the device clock are static and outlive the fixture. Whatever SetUp
    // put there is taken out, or the next test would find old templates and a clock function
    // pointing at a destroyed fixture.
    void TearDown() override {
        using platform::content::BuiltInContent;
        for (const auto& address : {ToastTemplate, PlainTemplate}) {
            BuiltInContent::Remove(address, platform::content::ResourceType::ObjectTemplate);
        }
        BuiltInContent::Remove(content::NotificationSceneAddress,
                               platform::content::ResourceType::Scene);
        for (const auto address :
             {content::BadInternetNotificationAddress, content::NotificationExampleAddress}) {
            BuiltInContent::Remove(std::string(address),
                                   platform::content::ResourceType::ObjectTemplate);
        }
        // An empty function drops the lambda that holds `this`.
        foundation::UnixTime::SetClock({});
        ScenesTest::TearDown();
    }

    // The toast view of the open popup, once it has its toast.
    TestToast* View() const {
        auto* handle = manager->FindSceneHandle(SceneAddress);
        auto* scene = handle ? handle->Scene() : nullptr;
        if (!scene) {
            return nullptr;
        }
        auto views = scene->FindComponents<TestToast>(true);
        // The view exists for a while before it is given its toast. Returning null until then lets
        // callers wait on View() alone and then read the toast's data at once.
        return views.empty() || !views.front()->GetNotificationBase() ? nullptr : views.front();
    }
    static double Y(const TestToast& view) {
        return platform::ui::EnsureRect(view.GetObject()).AnchoredPosition().y;
    }
    // The limit is part of the check: a test that passes 0.3 demands that the popup is gone within
    // 0.3 seconds, not just at some point.
    bool UntilClosed(double seconds = 10) {
        return Until([&] { return !manager->IsSceneOpen(SceneAddress); }, seconds);
    }

    // Device time, kept apart from `clock` so that a test can move one without the other.
    std::chrono::system_clock::time_point deviceNow;
    // User id first, then the name; broadcasts are matched against both.
    Notification::Player player{"12", "Ann"};
    std::unique_ptr<Notification> notifications;
};

TEST_F(NotificationTest, RefusedToastsOpenNothing) {
    struct Case {
        const char* title;
        // Copied into the fixture's `started` flag, which tells the service whether start-up is
        // done.
        bool started;
        std::shared_ptr<NotificationBase> toast;
        // The exact error lines expected. A toast refused before start-up is dropped silently, so
        // its list is empty; a null toast and an empty template address give the same message.
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"before start-up has finished", false, Toast(ToastTemplate), {}},
        {"no template address",
         true,
         Toast(""),
         {"Your NotificationBase implementation has no prefab defined!"}},
        {"no toast at all",
         true,
         nullptr,
         {"Your NotificationBase implementation has no prefab defined!"}},
        {"a template that does not exist",
         true,
         Toast("tests/prefabs/none"),
         {"Your Notification Prefab addressable 'tests/prefabs/none' is missing!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Discards what the previous case logged, so Logged() below returns this case's lines
        // alone.
        log.Take();
        started = c.started;
        notifications->ShowNotification(c.toast);
        // Gives a deferred open or a late error a few frames to appear before the absence of a
        // popup is checked.
        loop.RunFrames(3);
        EXPECT_FALSE(manager->IsSceneOpen(SceneAddress));
        EXPECT_EQ(Logged(LogLevel::Error), c.errors);
    }
}

// Follows one 5-second toast through its life, measured from its setup: moving at 0.5 s, at rest
// by 1.1 s, still at rest at 4.9 s, moving out at 5.1 s and gone by about 5.4 s. The display time
// therefore includes the slide in and ends where the leave begins.
TEST_F(NotificationTest, AToastSlidesInStaysItsTimeAndLeaves) {
    const auto toast = Toast(ToastTemplate, 5, "Bea");
    notifications->ShowNotification(toast);
    ASSERT_TRUE(manager->IsPopupScene(SceneAddress));
    ASSERT_TRUE(Until([&] { return View() != nullptr; }));
    TestToast& view = *View();
    EXPECT_EQ(view.shown, std::vector<std::string>{"Bea"});
    // Compares pointers: the view holds the very object that was passed in, not a copy.
    EXPECT_EQ(view.GetNotificationBase(), toast);
    EXPECT_EQ(view.GetObject().Parent()->Name(), "NotificationParent");
    EXPECT_TRUE(view.GetObject().ActiveSelf());
    loop.RunFor(0.5);
    // Strictly between both ends, so neither a jump to the resting place nor a toast that has not
    // moved yet would pass.
    EXPECT_GT(Y(view), StandingY);
    EXPECT_LT(Y(view), DefaultNotificationPrefab::HiddenY);
    loop.RunFor(0.6);
    EXPECT_DOUBLE_EQ(Y(view), StandingY);
    loop.RunFor(3.8);  // 4.9 s since it was set up
    EXPECT_TRUE(manager->IsSceneOpen(SceneAddress));
    EXPECT_DOUBLE_EQ(Y(view), StandingY);
    // Crosses the 5-second mark by 0.1 s, enough for the leave to have visibly begun but not
    // finished.
    loop.RunFor(0.2);
    EXPECT_GT(Y(view), StandingY);
    ASSERT_TRUE(UntilClosed(0.3));
    // One entry means that the popup was removed once, not closed a second time by another path.
    EXPECT_EQ(removed, std::vector<std::string>{SceneAddress});
}

TEST_F(NotificationTest, TheCloseButtonLeavesAtOnceAndOneToastShowsAtATime) {
    // With 60 seconds on screen, the time limit can't be what ends the toast in this test.
    notifications->ShowNotification(Toast(ToastTemplate, 60, "Cem"));
    ASSERT_TRUE(Until([&] { return View() != nullptr; }));
    // Lets the slide in finish, so that a y above the resting place later on can come from the
    // leave alone.
    loop.RunFor(1.1);
    log.Take();

    // The second toast is dropped, not queued: the popup is already open, so the manager warns and
    // the first toast keeps its view and its text.
    notifications->ShowNotification(Toast(ToastTemplate, 60, "Dan"));
    loop.RunFrames(5);
    EXPECT_TRUE(HasLine(LogLevel::Warning, "Scene already loaded: " + SceneAddress));
    auto* handle = manager->FindSceneHandle(SceneAddress);
    EXPECT_EQ(handle->Scene()->FindComponents<TestToast>(true).size(), 1u);
    // Still a single entry, so the running view was not set up again with the second toast's data.
    EXPECT_EQ(View()->shown, std::vector<std::string>{"Cem"});

    View()->CloseNotification();
    loop.RunFor(0.1);
    // The popup must still be open here, since the toast moves out before the scene closes. The
    // whole leave has 0.3 seconds: 0.1 above and at most 0.2 below.
    EXPECT_GT(Y(*View()), StandingY);
    ASSERT_TRUE(UntilClosed(0.2));
}

// Opens the popup through the manager, because ShowNotification always passes a toast as
// "notification" and would not produce these parameters. In each case the popup opens first, finds
// the problem itself and closes again.
TEST_F(NotificationTest, ThePopupClosesOnAMissingOrWrongToast) {
    struct Case {
        const char* title;
        SceneParameter parameter;
        std::string error;
    };
    const Case cases[] = {
        {"no parameter", SceneParameter(),
         "NotificationScene opened, but Scene Parameter: \"notification\" is missing!"},
        {"not a toast", SceneParameter("notification", std::string("hello")),
         "NotificationScene opened, but Scene Parameter: \"notification\" is not from type "
         "notificationbase"},
        {"a template without a toast view", SceneParameter("notification", Toast(PlainTemplate)),
         "The notification you want to show doesn't derive from NotificationPrefabBase.\nAlso "
         "make sure, that your notification prefab has its script on the root GameObject!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        log.Take();
        manager->ShowPopupScene(SceneAddress, c.parameter);
        ASSERT_TRUE(manager->IsSceneOpen(SceneAddress));
        ASSERT_TRUE(UntilClosed());
        // Exactly one line: the popup stops at the first problem and reports nothing further on
        // its way out.
        EXPECT_EQ(Logged(LogLevel::Error), std::vector<std::string>{c.error});
    }
}

TEST_F(NotificationTest, TheBadConnectionToastSaysSoForTenSeconds) {
    Object& localization = loop.Scenes().ActiveScene().CreateObject("Localization");
    // Kept inactive while the fallback text is assigned, so the component has its texts by the
    // time it is activated.
    localization.SetActive(false);
    localization.AddComponent<core::l10n::LocalizationManager>().textMappingFallback =
        "[connection]\nbad_connection = Bad connection. Trying again...\n";
    localization.SetActive(true);

    const auto toast = std::make_shared<core::network::BadInternetNotification>();
    notifications->ShowNotification(toast);
    ASSERT_TRUE(manager->IsPopupScene(SceneAddress));
    DefaultNotificationPrefab* view = nullptr;
    ASSERT_TRUE(Until([&] {
        auto* scene = manager->FindSceneHandle(SceneAddress)->Scene();
        auto views = scene ? scene->FindComponents<DefaultNotificationPrefab>(true)
                           : std::vector<DefaultNotificationPrefab*>{};
        view = views.empty() ? nullptr : views.front();
        // Waits for this very toast, not just for some view, because the view is there before its
        // toast is assigned.
        return view && view->GetNotificationBase() == toast;
    }));
    EXPECT_EQ(view->GetObject().Parent()->Name(), "NotificationParent");
    auto texts = view->GetObject().GetComponentsInChildren<foundation::SkinableText>(true);
    // A single text in the whole toast, so front() below is certain to be the message.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->PlainText(), "Bad connection. Trying again...");
    for (const auto* graphic :
         view->GetObject().GetComponentsInChildren<platform::ui::Graphic>(true)) {
        EXPECT_FALSE(graphic->RaycastTarget()) << "taps pass to the screen below";
    }

    loop.RunFor(9.9);  // it starts to leave 10 s after it was set up
    EXPECT_TRUE(manager->IsSceneOpen(SceneAddress));
    ASSERT_TRUE(UntilClosed(0.5));
}

// Walks one service through 25 minutes. "rudevav" passes at minutes 8 and 16, "big-win" at 9, 17
// and 25: seven minutes after a pass is too early, eight is enough. The kinds don't affect each
// other. A refused broadcast doesn't extend the wait: "big-win" is refused twice at minute 24 and
// still passes at 25.
TEST_F(NotificationTest, BroadcastKindsPassOncePerCooldown) {
    struct Step {
        // Minutes since the previous step, not since the start; `minute` below adds them up for
        // the trace.
        int minutesLater;
        const char* type;
        bool onCooldown;
    };
    // The service was created at minute 0; "rudevav" counts as passed then.
    const Step steps[] = {
        {0, "rudevav", true},  {7, "rudevav", true}, {1, "rudevav", false}, {1, "rudevav", true},
        {0, "big-win", false}, {7, "big-win", true}, {0, "rudevav", false}, {1, "big-win", false},
        {7, "big-win", true},  {0, "big-win", true}, {1, "big-win", false},
    };
    int minute = 0;
    int turn = 0;
    for (const auto& step : steps) {
        minute += step.minutesLater;
        clock.Advance(step.minutesLater * 60.0);
        // The device clock goes back and forth; the cooldown does not follow it.
        deviceNow += std::chrono::hours(++turn % 2 == 0 ? 25 : -1);
        SCOPED_TRACE(std::string(step.type) + " at minute " + std::to_string(minute));
        auto payload = foundation::json::Value::Object();
        payload.Set("type", foundation::json::Value(step.type));
        payload.Set("text", foundation::json::Value("hi"));
        // The question also records: an answer of false counts as a pass and starts the kind's
        // cooldown, so asking twice at the same minute gives false and then true.
        EXPECT_EQ(notifications->IsNotificationOnCooldown(payload), step.onCooldown);
    }
}

TEST_F(NotificationTest, TheToastPopupPlaysItsSound) {
    notifications->ShowNotification(Toast(ToastTemplate));
    ASSERT_TRUE(Until([&] { return View() != nullptr; }));
    auto* scene = manager->FindSceneHandle(SceneAddress)->Scene();
    auto sources = scene->FindComponents<platform::device::AudioSource>(true);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources.front()->GetObject().Name(), "Notification");
    // Checked as soon as the toast is set up, with no further time run, so the sound goes with the
    // arrival.
    EXPECT_TRUE(sources.front()->IsPlaying());
}

// Each row is one broadcast, in order; the service was created at this moment, so "rudevav"
// is on its cooldown throughout. The player is user "12", named "Ann", unless a row says.
TEST_F(NotificationTest, WhichBroadcastsPass) {
    // The table covers three things in turn: messages without a usable type, which are refused;
    // "rudevav" on its cooldown, which passes just when it names the player; and "big-win", whose
    // cooldown starts within the table. Ids match as a whole, as text or number: 12 passes, "1200"
    // and "x12" don't. An empty player name matches nothing, even an empty "name".
    struct Row {
        const char* message;
        bool passes;
        Notification::Player who;
    };
    const Notification::Player ann{"12", "Ann"};
    const Row rows[] = {
        {R"({"payload":{"text":"no type"}})", false, ann},
        {R"({"payload":{"type":null}})", false, ann},
        {R"({"payload":"rudevav"})", false, ann},
        {R"({"type":"rudevav"})", false, ann},
        {R"({"payload":{"type":"rudevav","winner":"Bob"}})", false, ann},
        {R"({"payload":{"type":"rudevav","userId":"12"}})", true, ann},
        {R"({"payload":{"type":"rudevav","userId":12}})", true, ann},
        {R"({"payload":{"type":"rudevav","userId":"1200"}})", false, ann},
        {R"({"payload":{"type":"rudevav","userId":"x12"}})", false, ann},
        {R"({"payload":{"type":"rudevav","avatarData":{"name":"Ann"}}})", true, ann},
        {R"({"payload":{"type":"rudevav","avatarData":{"name":"Annette"}}})", false, ann},
        {R"({"payload":{"type":"rudevav","text":"Ann won 5,000!"}})", true, ann},
        {R"({"payload":{"type":"rudevav","name":""}})", false, {"", ""}},
        {R"({"payload":{"type":"rudevav","name":"Jo \"Ace\""}})", true, {"", "Jo \"Ace\""}},
        // Naming the player records nothing: the next broadcast of the kind still passes.
        {R"({"payload":{"type":"big-win","userId":"12"}})", true, ann},
        {R"({"payload":{"type":"big-win","winner":"Bob"}})", true, ann},
        {R"({"payload":{"type":"big-win","winner":"Cy"}})", false, ann},
        {R"({"payload":{"type":"big-win","winner":"Ann"}})", true, ann},
    };
    std::vector<std::string> received;
    notifications->NotificationReceived.Subscribe(
        [&](const std::string& type, const foundation::json::Value& payload) {
            received.push_back(type + " " + payload.Dump());
        });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        // Set before the message is parsed, because the service asks for the player while it
        // decides.
        player = row.who;
        received.clear();
        const auto message = foundation::json::Value::Parse(row.message);
        notifications->ParseMessage(message);
        const auto payload = message.Find("payload");
        // Passing broadcasts reach subscribers during ParseMessage, with no frame in between, and
        // with the payload unchanged. `payload` is dereferenced for passing rows alone, so the row
        // without a payload is fine.
        EXPECT_EQ(received, row.passes ? std::vector<std::string>{payload->Find("type")->ToText() +
                                                                  " " + payload->Dump()}
                                       : std::vector<std::string>{});
    }
}

TEST_F(NotificationTest, TheServiceIsTheMainSocketsParserOfBroadcasts) {
    core::network::CasinoSocket socket{core::network::CasinoSocket::Services{}};
    EXPECT_FALSE(socket.Parser().HasParser(Notification::BroadcastKey));
    // Constructing the service is what registers the parser. It is declared after the socket and
    // so is destroyed before it.
    Notification service(&socket);
    EXPECT_TRUE(socket.Parser().HasParser(Notification::BroadcastKey));
}

TEST_F(NotificationTest, ExampleBroadcastsAreReadOrRefused) {
    struct Case {
        const char* payload;
        bool read;
    };
    const Case cases[] = {
        {R"({"type":"notification-example","avatarData":{"name":"Sim"},"number":4711})", true},
        {R"({"type":"notification-example","number":4711})", false},
        {R"({"type":"notification-example","avatarData":"Sim","number":4711})", false},
        {R"({"type":"notification-example","avatarData":{"name":7},"number":4711})", false},
        {R"({"type":"notification-example","avatarData":{"name":"Sim"},"number":"4711"})", false},
        {R"({"type":"notification-example","avatarData":{"name":"Sim"},"number":47.5})", false},
    };
    using core::scenes::NotificationExample;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        log.Take();
        const auto toast =
            NotificationExample::FromBroadcast(foundation::json::Value::Parse(c.payload));
        ASSERT_EQ(toast != nullptr, c.read);
        if (toast) {
            EXPECT_EQ(toast->PrefabAddress, NotificationExample::Address);
            EXPECT_EQ(toast->DisplayTime, 60);
            EXPECT_EQ(
                foundation::ExtensionMethods::GetValueAs<std::string>(toast->Data, "nameToDisplay"),
                "Sim");
            // The whole number is stored as a 64-bit integer; reading it back has to name that
            // type.
            EXPECT_EQ(foundation::ExtensionMethods::GetValueAs<std::int64_t>(toast->Data,
                                                                             "numberToDisplay"),
                      4711);
        }
        EXPECT_EQ(Logged(LogLevel::Warning).size(), c.read ? 0u : 1u);
    }
}

TEST_F(NotificationTest, TheUsageShowsItsToastAndOnePerExampleBroadcast) {
    // The texts of the example toast on screen, "" while none shows.
    const auto shownTexts = [&]() -> std::string {
        auto* handle = manager->FindSceneHandle(SceneAddress);
        auto* scene = handle ? handle->Scene() : nullptr;
        auto views = scene ? scene->FindComponents<core::scenes::NotificationExamplePrefab>(true)
                           : std::vector<core::scenes::NotificationExamplePrefab*>{};
        // A view without its toast counts as nothing shown, since its texts are not filled in yet.
        if (views.empty() || !views.front()->GetNotificationBase()) {
            return "";
        }
        return views.front()->nameText->PlainText() + " " + views.front()->numberText->PlainText();
    };
    const auto broadcast = [&](const char* name, int number) {
        auto message = foundation::json::Value::Parse(
            R"({"payload":{"type":"notification-example","avatarData":{"name":""}}})");
        // Changed from the inside out and set back level by level, so that the finished name and
        // number end up in the message that is parsed. The name and number don't mention the
        // player "Ann", so the cooldown applies to these broadcasts.
        auto payload = message["payload"];
        auto avatar = payload["avatarData"];
        avatar.Set("name", foundation::json::Value(name));
        payload.Set("avatarData", avatar);
        payload.Set("number", foundation::json::Value(number));
        message.Set("payload", payload);
        notifications->ParseMessage(message);
    };

    Object& object = loop.Scenes().ActiveScene().CreateObject("Usage");
    // Inactive until its fields are set: the component shows its own toast once activated, and
    // that toast has to read "Eve 7".
    object.SetActive(false);
    auto& usage = object.AddComponent<core::scenes::NotificationUsage>();
    usage.userName = "Eve";
    usage.number = 7;
    object.SetActive(true);
    ASSERT_TRUE(Until([&] { return !shownTexts().empty(); }));
    EXPECT_EQ(shownTexts(), "Eve 7");

    broadcast("Sim", 4711);  // dropped: the usage's own toast is still on screen
    loop.RunFrames(5);
    EXPECT_EQ(shownTexts(), "Eve 7");
    // The example toast stays 60 seconds; the rest of the limit leaves room for its leave.
    ASSERT_TRUE(UntilClosed(61.5));

    clock.Advance(8 * 60);  // the dropped one passed the service and started the cooldown
    broadcast("Sim", 4711);
    ASSERT_TRUE(Until([&] { return !shownTexts().empty(); }));
    EXPECT_EQ(shownTexts(), "Sim 4711");
    ASSERT_TRUE(UntilClosed(61.5));

    // With the component gone, a broadcast that the service lets through has nobody to turn it
    // into a toast.
    Object::Destroy(object);
    loop.RunFrames(1);
    // Puts the last broadcast well past the cooldown, so that the missing component is the reason
    // why nothing opens.
    clock.Advance(9 * 60);
    broadcast("Sim", 1);
    loop.RunFrames(5);
    EXPECT_FALSE(manager->IsSceneOpen(SceneAddress));
}

}  // namespace
}  // namespace scenestest
