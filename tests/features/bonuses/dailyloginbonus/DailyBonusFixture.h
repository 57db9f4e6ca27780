/*
 * Builds answers as JSON text and holds the fixture that feeds them to the features. SetUp readies
 * logging, content and storage first, then the held backend and the data app, and last the objects
 * under root, ending with one frame. A test then calls StartV1 or StartV2, releases the held
 * requests one by one with Answer, and looks at the outcome through Shown, Open, Queued or Lines.
 * The raw pointers are shared by the helpers and stay valid only until TearDown, which drops the
 * app before the backend.
 */
#pragma once
// The daily login bonuses' test world on a manual clock: the asset layer with both versions'
// compiled-in scenes, a request manager whose exchanges the test answers, the data manager
// (the player's jokers), a running scene manager, a localisation with the bonuses' texts, and
// both features on the root object. Answers are the emulator's shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusContent.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Content.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Feature.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetTestSupport.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "support/HeldExchanges.h"
#include "ui/DefaultButton.h"

namespace dailybonustest {

namespace V1 = features::bonuses::DailyLoginBonus;
namespace V2 = features::bonuses::DailyLoginBonusV2;
using platform::engine::Object;

// Ends with a slash, and BodyKeys appends the path directly to it, so paths are passed without a
// leading slash.
inline constexpr std::string_view ApiUrl = "https://api.test.invalid/";

// A first-version answer: statuses of days 1.. in order, as the emulator writes it.
struct V1Answer {
    // The position decides the rest: two statuses give the keys "1" and "2" with 1000 and 2000
    // chips. An empty list gives an empty rewards object.
    std::vector<std::string> statuses{};
    int currentDay = 1;
    bool dayMissed = false;
    // Left unset it is written as JSON null, which is not the same as a price of 0.
    std::optional<int> price{};
    bool brokenChain = false;
    // JSON of "subscriptionRewards"; the backend writes an empty map as [].
    std::string subscriptions = "[]";
    long long nextLoginTimestamp = 0;

    // Pieces are joined without escaping, so a status must not contain quotes and subscriptions
    // must already be valid JSON. daysLoggedIn stays [1] whatever currentDay says.
    std::string Text() const {
        std::string rewards;
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            // The comma goes in front of every entry but the first, so none trails. The explicit
            // std::string is needed because two character pointers cannot be added.
            rewards += (i ? "," : "") + std::string("\"") + std::to_string(i + 1) +
                       R"(":{"reward":{"type":"chips","amount":)" + std::to_string((i + 1) * 1000) +
                       R"(},"status":")" + statuses[i] + "\"}";
        }
        return R"({"status":200,"data":{"daysLoggedIn":[1],"currentDay":)" +
               std::to_string(currentDay) + R"(,"nextLogin":"x","nextLoginTimestamp":)" +
               std::to_string(nextLoginTimestamp) + R"(,"rewards":{)" + rewards +
               R"(},"subscriptionRewards":)" + subscriptions + R"(,"jokerUnlockCosts":)" +
               (price ? std::to_string(*price) : "null") + R"(,"firstLogin":false,"dayMissed":)" +
               (dayMissed ? "true" : "false") + R"(,"brokenChain":)" +
               (brokenChain ? "true" : "false") + R"(,"firstDLB":false,"subscription":null}})";
    }
};

// A second-version answer: statuses of days 1.. in order.
inline std::string V2Answer(const std::vector<std::string>& statuses, int currentDay = 3) {
    // Unlike the first version's answer, the amount is a quoted string here and each entry repeats
    // its day as index. With the default currentDay of 3, at least three statuses are needed for
    // the current day to have an entry.
    std::string rewards;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        rewards += (i ? "," : "") + std::string("\"") + std::to_string(i + 1) +
                   R"(":{"reward":{"type":"chips","amount":")" + std::to_string((i + 1) * 1000) +
                   R"("},"status":")" + statuses[i] + R"(","index":)" + std::to_string(i + 1) + "}";
    }
    return R"({"status":200,"data":{"currentDay":)" + std::to_string(currentDay) +
           R"(,"multiplierPossible":true,"requiredLoginsForMultiplier":7,"rewards":{)" + rewards +
           R"(},"teaser":"NextReward"}})";
}

// The 500 stands only in the body. Answer sends HTTP status 200 unless told otherwise, so a test
// of a failing exchange has to pass the status as well.
inline const std::string ServerError =
    R"({"status":500,"errors":[{"code":500,"message":"Internal server error"}]})";

class DailyBonusTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        assettest::SetSkins("default", "default");
        foundation::LogSettings logSettings;
        logSettings.tags = {"dailybonus", "overlay", "mapi"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"dailybonus"},
                                     foundation::LogTag{"overlay"}, foundation::LogTag{"mapi"}});
        V1::RegisterDailyLoginBonusContent({"default"});
        V2::RegisterDailyLoginBonusV2Content({"default"});
        UseContent({});
        Start();
        foundation::LocalStorage::Initialize(store, files.Data());

        backend.emplace(loop, ApiUrl);
        app = std::make_unique<datatest::DataApp>(loop);
        data = &app->Load();

        root = &loop.Scenes().ActiveScene().CreateObject("Root");
        camera = &Object::Create("Main Camera", root).AddComponent<platform::ui::Camera>();
        core::scenes::ScenesServices scenesServices;
        // Reads the member when it is called, not when it is set. It captures the fixture, so
        // TearDown has to replace the services before the fixture goes away.
        scenesServices.baseCamera = [this] { return camera; };
        scenesServices.isStarted = [] { return true; };
        core::scenes::ScenesManager::SetServices(std::move(scenesServices));
        scenes = &root->AddComponent<core::scenes::ScenesManager>();
        Object& texts = Object::Create("Localization", root);
        // The object stays inactive while the component is added and given its texts, so the
        // fallback mapping is in place before the component is switched on.
        texts.SetActive(false);
        texts.AddComponent<core::l10n::LocalizationManager>().textMappingFallback =
            "[dailyLoginBonus]\ntitle_missed = Missed! {amount} jokers\n"
            "restart_forced_desc_no_joker = No jokers\nrestart_forced_title_missed = Broken\n";
        texts.SetActive(true);
        loop.RunFrame();
    }
    void TearDown() override {
        // The flag is static and would otherwise carry over into the next test of the same
        // process.
        V1::Feature::SetIsAutoCollect(false);
        app.reset();
        backend.reset();
        core::scenes::ScenesManager::SetServices({});
        foundation::Log::SetLogSettings({});
        AssetLayerTest::TearDown();
    }

    // The first version's feature; its start-up login is in flight afterwards.
    V1::Feature& StartV1() {
        // The name is set before the first frame runs, and start-up is awaited only after that
        // frame.
        v1 = &Object::Create("DailyLoginBonus", root).AddComponent<V1::Feature>();
        v1->featureName = "daily-login-bonus";
        loop.RunFrame();
        Await(v1->InitializeOnStartUpAsync());
        return *v1;
    }
    // Same order of steps as StartV1, on an object of its own. v2 stays null in a test that does
    // not call this.
    V2::Feature& StartV2() {
        v2 = &Object::Create("DailyLoginBonusV2", root).AddComponent<V2::Feature>();
        v2->featureName = "daily-login-bonus-v2";
        loop.RunFrame();
        Await(v2->InitializeOnStartUpAsync());
        return *v2;
    }

    bool InFlight(const std::string& path) const { return backend->InFlight(path); }
    // Answers the oldest exchange of the path in flight (waits a few frames for it).
    void Answer(const std::string& path, const std::string& body, int status = 200) {
        backend->Answer(path, body, status);
    }
    std::size_t Sent(const std::string& path) const { return backend->Sent(path); }
    // The request bodies' keys of every call sent to the path.
    std::vector<std::string> BodyKeys(const std::string& path) const {
        // Keys of all matching calls are gathered in sending order and duplicates are kept: two
        // calls with the same single key give that key twice. The URL has to match exactly, so one
        // with a query string is not counted.
        std::vector<std::string> keys;
        for (const auto& r : backend->sent) {
            if (r.url == std::string(ApiUrl) + path) {
                const auto body = foundation::json::Value::Parse(r.body);
                body.ForEachMember([&](const std::string& key, const foundation::json::Value&) {
                    keys.push_back(key);
                });
            }
        }
        return keys;
    }

    // Looks only at the overlay queue; whether a scene is open is asked with Open.
    bool Queued(std::string_view address) const {
        const auto& queue = scenes->OverlayQueue();
        return std::any_of(queue.begin(), queue.end(),
                           [&](const auto& item) { return item->Address == address; });
    }
    // The controller of a shown scene of that address, once initialised (waits for it).
    template <class T>
    T* Shown(std::string_view address, double seconds = 5) {
        // A controller of another type counts as not found, because the cast gives null, so a
        // wrong T waits out the whole time.
        const auto find = [&]() -> T* {
            const auto* handle = scenes->FindSceneHandle(address);
            return handle && handle->IsActivated() ? dynamic_cast<T*>(handle->Controller())
                                                   : nullptr;
        };
        // The result is dropped on purpose of the second lookup: after a timeout that lookup
        // returns null, which the caller has to check.
        loop.RunUntil([&] { return find() != nullptr; }, seconds);
        return find();
    }
    bool Open(std::string_view address) const { return scenes->IsSceneOpen(address); }
    bool UntilClosed(std::string_view address, double seconds = 10) {
        // Also true for a scene that never opened, so check that it was open first.
        return loop.RunUntil([&] { return !scenes->IsSceneOpen(address); }, seconds);
    }
    void Tap(ui::DefaultButton& button) {
        // Both switches stay off on the button after the tap.
        button.clickSound = false;
        button.animate = false;
        platform::ui::PointerEventData tap;
        button.OnPointerClick(tap);
        loop.RunFrames(2);
    }
    std::size_t Lines(std::string_view part) const {
        // Counts lines, not occurrences: a line holding the text twice counts once, and an empty
        // text matches every line.
        return static_cast<std::size_t>(std::count_if(
            log.lines.begin(), log.lines.end(),
            [&](const auto& line) { return line.text.find(part) != std::string::npos; }));
    }

    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    // Held in an optional, like app in a unique_ptr, so that TearDown can end both at a chosen
    // moment instead of at the fixture's destruction.
    std::optional<testsupport::HeldExchanges> backend;
    std::unique_ptr<datatest::DataApp> app;
    core::data::DataManager* data = nullptr;
    core::scenes::ScenesManager* scenes = nullptr;
    platform::ui::Camera* camera = nullptr;
    Object* root = nullptr;
    // Null until StartV1 has run; the object under root owns the component.
    V1::Feature* v1 = nullptr;
    V2::Feature* v2 = nullptr;
};

}  // namespace dailybonustest
