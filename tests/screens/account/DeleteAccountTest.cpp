// The account deletion popup on the manual clock with the data model and answered backend
// calls: the action and texts by parameter, delete then CloseApp with dead close controls and a
// quitting button, revoke and revisit closing after the answer, a backend error leaving the
// popup, and the countdown each second from server time, never below zero.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/requests/user/UserResponseData.h"
#include "core/network/transport/ApiManager.h"
#include "core/network/transport/BaseRequest.h"
#include "core/scenes/ScenesFixture.h"
#include "foundation/SceneParameter.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"
#include "platform/ui/Text.h"
#include "screens/account/DeleteAccountScene.h"
#include "screens/account/SupportContent.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace deleteaccount {
namespace {

using core::network::ApiManager;
using core::network::RequestContext;
using screens::account::DeleteAccountScene;
using screens::account::PopupAction;
namespace json = foundation::json;

// Base instant in Unix seconds. Purge dates are written relative to it, so Now + 90 means ninety
// seconds left when the clock starts.
constexpr std::int64_t Now = 1900000000;

// Builds the user JSON for both the data model and the backend's answers. A purgeDate of 0 leaves
// the key out instead of writing a zero, which is how a player without a scheduled deletion is
// expressed.
std::string Player(std::int64_t purgeDate) {
    std::string user =
        R"({"id":"u-1","name":"Ada","email":"ada@example.invalid","status":"active")";
    if (purgeDate != 0) {
        user += R"(,"purgeDate":)" + std::to_string(purgeDate);
    }
    return user + "}";
}

// Ties wall time to the engine's clock and holds every backend request until the test answers it.
// A test therefore sets the player, opens the popup, clicks, and calls Answer when the reply
// should arrive.
class DeleteAccountTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        // Wall time is Now plus the engine seconds since started: 1.5 s after it, the clock reads
        // Now + 1.5. The lambda reads the member on each call, so a test can move the starting
        // point after SetUp, and running the loop advances both clocks together.
        foundation::UnixTime::SetClock([this] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(Now)) +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(platform::engine::Time::UnscaledNow() -
                                                     started));
        });
        RequestContext::SetDeviceIdProvider([] { return std::optional<std::string>("device-1"); });
        RequestContext::SetSessionIdProvider([] { return std::optional<std::string>("s-1"); });
        ApiManager::Services services;
        services.apiServiceUrl = [] { return std::string("https://api.test.invalid"); };
        // Delays are measured by the engine, so running the loop passes them without real waiting.
        services.delay = [](double seconds, std::function<void()> action) {
            platform::engine::Delay(seconds).OnCompleted(std::move(action));
        };
        // Nothing goes over the network. The URL is recorded for the assertions and the completion
        // is parked in pending, which keeps the request open for as long as the test wants.
        services.transport = [this](platform::net::HttpRequest request,
                                    std::function<void(platform::net::HttpResponse)> done) {
            sent.push_back(request.url);
            pending.push_back(std::move(done));
        };
        api = std::make_unique<ApiManager>(std::move(services));
        data = &app.Load();
        screens::account::RegisterSupportContent({"skin"});
        UseContent({});
        Start();
        // The hook counts requests to quit, so the test can go on after the popup has asked for
        // one.
        DeleteAccountScene::SetQuitHook([this] { ++quits; });
        log.Take();
    }
    void TearDown() override {
        // The hook and the clock capture this fixture and are held in static state, so they must
        // be cleared before it is destroyed.
        DeleteAccountScene::SetQuitHook({});
        // Built-in content is registered globally, so both scenes are taken out again for the next
        // test.
        for (const char* address : {"support/scenes/support", "support/scenes/deleteaccount"}) {
            platform::content::BuiltInContent::Remove(address,
                                                      platform::content::ResourceType::Scene);
        }
        api.reset();
        RequestContext::SetDeviceIdProvider({});
        RequestContext::SetSessionIdProvider({});
        foundation::UnixTime::SetClock({});
        ScenesTest::TearDown();
    }

    void SetPlayer(std::int64_t purgeDate) {
        data->User().Set(json::Parse<core::network::UserResponseData>(Player(purgeDate), "user"));
    }
    // Opens the popup with key set to true, or with no parameter at all when key is null. It
    // returns null if the scene has no handle after the wait or its controller is of another type,
    // so callers check the result before use.
    DeleteAccountScene* Open(const char* key) {
        std::optional<foundation::SceneParameter> parameter;
        if (key) {
            parameter = foundation::SceneParameter(key, true);
        }
        const std::string address(DeleteAccountScene::Address);
        manager->ShowPopupScene(address, parameter);
        Until([&] {
            const auto* handle = manager->FindSceneHandle(address);
            return handle && handle->IsActivated();
        });
        const auto* handle = manager->FindSceneHandle(address);
        return handle ? dynamic_cast<DeleteAccountScene*>(handle->Controller()) : nullptr;
    }
    // Without an argument this overload only asks whether the popup is open; Open(nullptr) is the
    // other one and shows it.
    bool Open() const { return manager->IsSceneOpen(std::string(DeleteAccountScene::Address)); }
    static std::string Text(const DeleteAccountScene& popup) {
        return popup.popupText.Get()->Text();
    }
    static std::string Slug(const platform::engine::Ref<ui::LocalizedText>& text) {
        return text.Get()->TranslationSlug();
    }
    // Answers the oldest open request. Any status but 200 ignores user and sends an error body,
    // still with the result Finished: the exchange itself worked and the backend refused. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void Answer(const std::string& user, int status = 200) {
        ASSERT_FALSE(pending.empty());
        auto done = std::move(pending.front());
        pending.pop_front();
        platform::net::HttpResponse response;
        response.result = platform::net::HttpResult::Finished;
        response.status = status;
        response.body = status == 200 ? R"({"status":200,"user":)" + user + "}"
                                      : R"({"status":500,"errors":[{"code":500,"message":"x"}]})";
        // The completion is posted so that it runs inside the loop, as a real answer would, and
        // the extra frame gives follow-up work a chance to run.
        loop.GetDispatcher().Post([done, response]() mutable { done(std::move(response)); });
        loop.RunFrames(2);
    }

    datatest::DataApp app{loop};
    core::data::DataManager* data = nullptr;
    std::unique_ptr<ApiManager> api;
    // URLs in the order of sending; answering does not remove them, so a test that counts requests
    // in rounds clears the list itself.
    std::vector<std::string> sent;
    std::deque<std::function<void(platform::net::HttpResponse)>> pending;
    // Engine time at which the wall clock reads Now. The countdown tests set it just before
    // opening, so that time spent in SetUp does not eat into the remaining seconds.
    double started = 0;
    int quits = 0;
};

TEST_F(DeleteAccountTest, TheParametersChooseTheActionAndItsTexts) {
    struct Case {
        const char* key;
        PopupAction action;
        const char* button;
    };
    // The same purge date serves all three cases, so only the parameter can account for a
    // different action.
    SetPlayer(Now + 3600);
    for (const Case& c : {Case{nullptr, PopupAction::Delete, "delete_account.delete_btn"},
                          Case{"revoke", PopupAction::Revoke, "delete_account.cancel_del_btn"},
                          Case{"revisit", PopupAction::Revisit, "delete_account.cancel_del_btn"}}) {
        auto* popup = Open(c.key);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Action(), c.action) << (c.key ? c.key : "none");
        EXPECT_EQ(Slug(popup->buttonText), c.button);
        // The next round opens the same address, so this popup has to be gone first.
        popup->CloseScene();
        Until([&] { return !Open(); });
    }
}

TEST_F(DeleteAccountTest, AConfirmedDeletionLocksThePopupAndItsButtonQuits) {
    SetPlayer(0);
    auto* popup = Open(nullptr);
    ASSERT_NE(popup, nullptr);
    popup->ButtonClicked();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0], "https://api.test.invalid/user/deleteAccount");
    // The answer sets the deletion 604800 s ahead, which is 7 days.
    Answer(Player(Now + 604800));
    EXPECT_EQ(popup->Action(), PopupAction::CloseApp);
    EXPECT_TRUE(HasLine(platform::engine::LogLevel::Log, "Account deletion scheduled."));
    EXPECT_EQ(Slug(popup->popupText), "delete_account.delete_confirm");
    EXPECT_EQ(Slug(popup->buttonText), "delete_account.close_app");
    EXPECT_FALSE(popup->closeButton.Get()->ActiveSelf());
    EXPECT_FALSE(popup->backgroundCloseButton.Get()->Interactable());

    // Asking the manager directly goes round the disabled controls, and the second of running
    // gives a close time to finish if it were accepted.
    manager->CloseScene(*popup);
    loop.RunFor(1);
    EXPECT_TRUE(Open()) << "a popup in CloseApp closes only by quitting";
    EXPECT_EQ(quits, 0);
    popup->ButtonClicked();
    EXPECT_EQ(quits, 1);
}

TEST_F(DeleteAccountTest, RevokeAndRevisitCloseOnlyOnceTheBackendAgrees) {
    for (const char* key : {"revoke", "revisit"}) {
        SetPlayer(Now + 3600);
        // Clears the first round's URLs; otherwise the size check would fail for the second key.
        sent.clear();
        auto* popup = Open(key);
        ASSERT_NE(popup, nullptr);
        popup->ButtonClicked();
        ASSERT_EQ(sent.size(), 1U) << key;
        EXPECT_EQ(sent[0], "https://api.test.invalid/user/cancelDeleteAccount");
        Answer("", 500);
        loop.RunFor(1);
        EXPECT_TRUE(Open()) << key << ": an error leaves the popup";
        // The second click sends a new request, which shows that the error left the button usable.
        popup->ButtonClicked();
        Answer(Player(0));
        EXPECT_TRUE(Until([&] { return !Open(); })) << key;
        EXPECT_FALSE(data->User().PurgeDate()) << "the answer replaced the player's data";
    }
}

// The popup's text as a translation would have left it: the countdown keeps the first text
// it finds.
DeleteAccountScene* WithTimeText(DeleteAccountScene* popup) {
    // Null is passed through, so the caller's ASSERT_NE reports a popup that failed to open.
    if (popup) {
        popup->popupText.Get()->TextField()->SetText("left {{time}}");
    }
    return popup;
}

// Formats through the same helper as the product code, so these tests fix the number of seconds
// shown, not the look of the time.
std::string Left(int seconds) {
    return "left " + core::l10n::CoreExtensionMethods::Formatted(std::chrono::seconds(seconds));
}

TEST_F(DeleteAccountTest, TheCountdownFollowsTheServerClockEverySecond) {
    SetPlayer(Now + 90);
    started = platform::engine::Time::UnscaledNow();
    auto* popup = WithTimeText(Open("revoke"));
    ASSERT_NE(popup, nullptr);
    // Just over a second, so that an update has replaced the placeholder text put in after
    // opening.
    loop.RunFor(1.02);
    const std::string first = Text(*popup);
    int left = 0;
    // Opening takes loop time too, so the first value is not known exactly. The loop finds which
    // whole second from 80 to 90 is shown; 0 means none matched, and later steps count from the
    // one found.
    for (int seconds = 80; seconds <= 90; ++seconds) {
        if (first == Left(seconds)) {
            left = seconds;
        }
    }
    ASSERT_NE(left, 0) << first;
    for (int step = 1; step <= 3; ++step) {
        loop.RunFor(1);
        EXPECT_EQ(Text(*popup), Left(left - step)) << "step " << step;
    }
    // A difference of -60 puts the server a minute ahead of the device. Starting from 88, the
    // three steps show 87, 86 and 85; the fourth second and the minute then give 88 - 4 - 60 = 24.
    data->SetServerTimeDifference(-60);
    loop.RunFor(1);
    EXPECT_EQ(Text(*popup), Left(left - 4 - 60)) << "the server's clock, not the device's";
}

TEST_F(DeleteAccountTest, APurgeDateInThePastShowsZero) {
    // The plain difference would be below -5000 s, so a zero on screen shows that it is clamped.
    SetPlayer(Now - 5000);
    started = platform::engine::Time::UnscaledNow();
    auto* popup = WithTimeText(Open("revoke"));
    ASSERT_NE(popup, nullptr);
    loop.RunFor(1.1);
    EXPECT_EQ(Text(*popup), Left(0));
}

}  // namespace
}  // namespace deleteaccount
