/*
 * Puts the wheel into a small but working client and gives tests the means to steer it. SetUp
 * stacks the layers from logs and assets up to scenes and offers, and TearDown takes them apart
 * again. A test then calls StartFeature, usually with JSON put together by the string helpers, and
 * everything moves only when it runs frames on the loop. What the feature did is read back through
 * the requests held by the backend and through the captured log lines.
 */
#pragma once
// The fortune wheel's test world on a manual clock: the asset layer with the wheel's
// compiled-in content, a request manager whose exchanges the test answers, the data manager,
// a running scene manager and offer manager, and the feature on the root object. Answers are
// the emulator's shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/data/DataFixture.h"
#include "core/data/DataManager.h"
#include "core/data/OfferManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarowheel/VovedaroWheelContent.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Camera.h"
#include "support/HeldExchanges.h"

namespace wheeltest {

namespace VovedaroWheel = features::collection::VovedaroWheel;
using platform::engine::Object;
using VovedaroWheel::CreditType;
using VovedaroWheel::Feature;
using VovedaroWheel::Rarity;

inline constexpr std::string_view ApiUrl = "https://api.test.invalid/";

// The amount is a quoted string in this shape: Chips(7) gives {"type":"chips","amount":"7"}.
inline std::string Chips(long long amount) {
    return R"({"type":"chips","amount":")" + std::to_string(amount) + R"("})";
}

// A status answer: the items' JSON, the config's JSON (empty: none) and the open reward.
inline std::string Status(const std::string& items, const std::string& config = "",
                          const std::string& reward = "null") {
    // `items` is a bare comma-separated list, wrapped into an array here. An empty config leaves
    // the key out altogether, whereas the reward key is present in either case, as null by
    // default.
    return R"({"status":200,"data":{"items":[)" + items + "]" +
           (config.empty() ? "" : R"(,"config":)" + config) + R"(,"reward":)" + reward + "}}";
}

inline std::string Item(const std::string& type, const std::string& rarity, int amount, int uses) {
    // Amount and usage count are plain JSON numbers here, unlike the quoted amount of a reward.
    return R"({"type":")" + type + R"(","rarity":")" + rarity + R"(","amount":)" +
           std::to_string(amount) + R"(,"usageCount":)" + std::to_string(uses) + "}";
}

inline std::string Group(const std::string& type, const std::string& rarity,
                         const std::string& rewards, const std::string& slug = "") {
    // An empty slug leaves out the offerSlug key instead of sending an empty string. The rewards
    // come as a comma-separated list without brackets.
    return R"({"type":")" + type + R"(","rarity":")" + rarity + R"(")" +
           (slug.empty() ? "" : R"(,"offerSlug":")" + slug + R"(")") + R"(,"rewards":[)" + rewards +
           "]}";
}

class WheelTest : public assettest::AssetLayerTest {
protected:
    // The order matters: the base layer comes first, the wheel's content is registered before the
    // asset layer starts, and the backend exists before the data app that may talk to it. Tests
    // can rely on a running scene manager and offer manager but have no feature until
    // StartFeature.
    void SetUp() override {
        AssetLayerTest::SetUp();
        assettest::SetSkins("default", "default");
        foundation::LogSettings logSettings;
        // Lines can count only what gets logged, so the tags of the wheel and its neighbours are
        // named in both the settings and the tag list.
        logSettings.tags = {"vovedaro-wheel", "overlay", "mapi", "offer"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"vovedaro-wheel"},
                                     foundation::LogTag{"overlay"}, foundation::LogTag{"mapi"},
                                     foundation::LogTag{"offer"}});
        VovedaroWheel::RegisterVovedaroWheelContent({"default"});
        UseContent({});
        Start();
        foundation::LocalStorage::Initialize(store, files.Data());

        backend.emplace(loop, ApiUrl);
        app = std::make_unique<datatest::DataApp>(loop);
        data = &app->Load();

        root = &loop.Scenes().ActiveScene().CreateObject("Root");
        camera = &Object::Create("Main Camera", root).AddComponent<platform::ui::Camera>();
        core::scenes::ScenesServices scenesServices;
        // The lambda captures the fixture and the services are static, so TearDown has to replace
        // them before the fixture is gone. They are set before the manager is added, so it finds
        // them from its first frame on.
        scenesServices.baseCamera = [this] { return camera; };
        scenesServices.isStarted = [] { return true; };
        core::scenes::ScenesManager::SetServices(std::move(scenesServices));
        scenes = &root->AddComponent<core::scenes::ScenesManager>();
        offers.emplace();
        // One frame lets the components just added start before a test uses them.
        loop.RunFrame();
    }
    // Releases in the reverse order of SetUp, so offers and the data app go while the backend they
    // use is still there. The base class comes last because it owns the layers beneath.
    void TearDown() override {
        offers.reset();
        app.reset();
        backend.reset();
        core::scenes::ScenesManager::SetServices({});
        foundation::Log::SetLogSettings({});
        AssetLayerTest::TearDown();
    }

    // The feature started; its status call answered with `status` (empty: left in flight).
    Feature& StartFeature(const std::string& status = "") {
        // The start-up call is not awaited; the two frames after it let the status request go out,
        // since Answer needs a request to reply to. The last three frames let the feature take the
        // answer in before the reference is handed back.
        feature = &Object::Create("VovedaroWheel", root).AddComponent<Feature>();
        feature->featureName = "vovedaro-wheel";
        loop.RunFrame();
        feature->InitializeOnStartUpAsync().Forget();
        loop.RunFrames(2);
        if (!status.empty()) {
            backend->Answer("vovedaro-wheel/status", status);
        }
        loop.RunFrames(3);
        return *feature;
    }

    std::size_t Sent(const std::string& path) const { return backend->Sent(path); }
    std::size_t Lines(std::string_view part) const {
        // Counts lines, not hits: a line that contains the part twice still counts once.
        return static_cast<std::size_t>(std::count_if(
            log.lines.begin(), log.lines.end(),
            [&](const auto& line) { return line.text.find(part) != std::string::npos; }));
    }
    // The body fields of the n-th call of the path.
    foundation::json::Value Body(const std::string& path, std::size_t n = 0) const {
        // `n` counts from 0 over the calls whose full address matches. `seen` advances only on a
        // match, because the right side of && is not evaluated otherwise. With too few matches the
        // result is an empty value.
        std::size_t seen = 0;
        for (const auto& r : backend->sent) {
            if (r.url == std::string(ApiUrl) + path && seen++ == n) {
                return foundation::json::Value::Parse(r.body);
            }
        }
        return {};
    }

    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    // Optional and unique_ptr let TearDown end these objects at a chosen moment instead of in
    // member order.
    std::optional<testsupport::HeldExchanges> backend;
    std::unique_ptr<datatest::DataApp> app;
    // The raw pointers here and below only refer to objects owned elsewhere. `feature` stays null
    // until StartFeature, which a derived fixture may use to tell whether that has happened.
    core::data::DataManager* data = nullptr;
    core::scenes::ScenesManager* scenes = nullptr;
    std::optional<core::data::OfferManager> offers;
    platform::ui::Camera* camera = nullptr;
    Object* root = nullptr;
    Feature* feature = nullptr;
};

}  // namespace wheeltest
