/*
 * SetUp builds the world in layers: content first, then the service structs whose callbacks point
 * back into the fixture, then the scene objects that use them. The callbacks read the fixture's
 * members when they are called, so what a test changes later is seen. A test normally fills the
 * catalogue first, then makes a tile from one of its slugs, taps it, and looks either at the popup
 * that opened or at the list of games played. The helpers that wait do so by running the loop, so
 * time moves on only inside them.
 */
#pragma once
// The tile locks' test world: the compiled-in tiles, lock overlays and locked-game popups on a
// local content system, a running data manager whose catalogue and player the test sets, the
// loyalty feature, a scene manager that opens the popups, pictures that load at once, and a
// play hook that records the games started.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/DataFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/UserData.h"
#include "core/feature/FeatureServices.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/games/LobbyClusterRequest.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/lobby/GameListContent.h"
#include "features/lobby/lobby/LobbySkins.h"
#include "features/lobby/locks/LocksContent.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/json/JsonMapping.h"
#include "platform/content/Texture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/ui/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"

namespace lockstest {

using features::lobby::GameIcons::GameIcon;
using platform::engine::Object;

// A catalogue entry with the given unlock level, loyalty tier and publisher.
inline std::string Game(const std::string& slug, int unlockLevel, int unlockGroup,
                        const std::string& publisher = "studio-one") {
    // The values are pasted in unescaped, so a quote or backslash in a slug or publisher would
    // break the JSON. Game("fox", 5, 0) gives id "g-fox", slug "fox", title "Title fox",
    // unlockLevel 5 and unlockGroup 0.
    return R"({"id": "g-)" + slug + R"(", "slug": ")" + slug + R"(", "title": "Title )" + slug +
           R"(", "publisher": ")" + publisher + R"(", "unlockLevel": )" +
           std::to_string(unlockLevel) + R"(, "unlockGroup": )" + std::to_string(unlockGroup) + "}";
}

class LocksTest : public assettest::AssetLayerTest {
protected:
    static constexpr const char* TextMapping =
        "[lobby]\nlevellocked_needed = Reach level {levelnumber} to play\n"
        "loyaltylocked_needed = Reach {status} to play\n[loyalty]\njade = Jade\n";

    void SetUp() override {
        AssetLayerTest::SetUp();
        assettest::SetSkins("default", "default");
        foundation::LogSettings logSettings;
        logSettings.tags = {"lobby"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"lobby"}});
        features::lobby::RegisterGameListContent({"default"});
        features::lobby::RegisterLocksContent({"default"});
        UseContent({});
        Start();

        ui::RemoteImageServices images;
        // Calls onFinished before it returns, so a picture needs no extra frame. The texture is 16
        // by 16 with four bytes per pixel, 1024 bytes in all, each 255.
        images.load = [this](std::string address, auto onFinished) {
            imageRequests.push_back(address);
            onFinished(std::make_shared<platform::content::Texture>(
                "picture", 16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255),
                platform::content::ImageFormat::Png));
        };
        ui::RemoteImage::SetServices(std::move(images));

        app = std::make_unique<datatest::DataApp>(loop);
        // Works on a copy of the services already set, so replacing the play hook keeps the others
        // as they are.
        auto dataServices = core::data::DataManager::Services();
        dataServices.games.goToPlayScene = [this](const auto& game, std::int64_t, auto) {
            played.push_back(game->Slug());
        };
        core::data::DataManager::SetServices(std::move(dataServices));
        data = &app->Load();

        core::feature::FeatureServices features;
        // Asks the data manager on each call, so a level the test sets after SetUp counts.
        features.playerLevel = [this] { return data->User().Level(); };
        core::feature::SetServices(std::move(features));

        Object& root = loop.Scenes().ActiveScene().CreateObject("Root");
        camera = &Object::Create("Main Camera", &root).AddComponent<platform::ui::Camera>();
        core::scenes::ScenesServices scenesServices;
        scenesServices.baseCamera = [this] { return camera; };
        scenesServices.isStarted = [] { return true; };
        core::scenes::ScenesManager::SetServices(std::move(scenesServices));
        scenes = &root.AddComponent<core::scenes::ScenesManager>();
        Object& texts = Object::Create("Localization", &root);
        // The object is inactive while the component is added, so that the fallback texts are in
        // place before the component wakes.
        texts.SetActive(false);
        texts.AddComponent<core::l10n::LocalizationManager>().textMappingFallback = TextMapping;
        texts.SetActive(true);
        loyalty = &Object::Create("Loyalty", &root)
                       .AddComponent<features::progression::Loyalty::Feature>();
        // One frame lets the new components start; taking the log afterwards drops the messages of
        // the setup, so a test sees only its own.
        loop.RunFrame();
        log.Take();
    }
    void TearDown() override {
        // The image, feature and scene callbacks capture this fixture, so they are cleared while
        // it still exists. The app runs on the loop and therefore goes before the base class tears
        // down.
        features::lobby::LobbySkins::Set({});
        ui::RemoteImage::SetServices({});
        core::feature::SetServices({});
        core::scenes::ScenesManager::SetServices({});
        app.reset();
        AssetLayerTest::TearDown();
    }

    void Catalogue(const std::vector<std::string>& entries) {
        std::string json = "[";
        for (const auto& entry : entries) {
            // The string already holds "[", so a size above 1 means an entry came before and a
            // comma is due. Entries a and b give "[a,b]"; an empty list gives "[]".
            json += (json.size() > 1 ? "," : "") + entry;
        }
        data->Games().SetGames(
            foundation::json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(
                json + "]", "test"));
        // Free-spin games start without a game session, straight into the play scene.
        core::network::LobbyClusters clusters{{"freespins", {}}};
        // Reads the games back from the data manager, so it has to follow SetGames. Every game
        // lands in the single cluster.
        for (const auto& game : data->Games().Games()) {
            clusters.front().second.push_back(game->Slug());
        }
        data->ContentControl().SetClusters(std::move(clusters));
    }

    // A round lobby tile of the game, loaded with its overlays.
    GameIcon& Tile(const std::string& slug) {
        // The slug must already be in the catalogue. Each call makes its own "List" parent, so
        // several tiles in one test don't share one.
        Object* object =
            platform::engine::Instantiate(features::lobby::RoundGameIconAddress,
                                          &loop.Scenes().ActiveScene().CreateObject("List"));
        EXPECT_NE(object, nullptr);
        auto* tile = object->GetComponent<GameIcon>();
        tile->Setup(data->Games().GetGame(slug), true);
        // Overlays may be looked up only once the content is loaded. A timeout fails the test
        // under the slug's name but still returns the tile.
        EXPECT_TRUE(loop.RunUntil([tile] { return tile->IsContentLoaded(); }, 5)) << slug;
        return *tile;
    }

    template <class Overlay>
    static Overlay* Find(const GameIcon& tile) {
        for (const auto& ref : tile.Overlays()) {
            // The cast yields null for an empty reference as well as for another overlay type, so
            // both are skipped. The first match in overlay order wins, and null means the tile has
            // no such overlay.
            if (auto* overlay = dynamic_cast<Overlay*>(ref.Get())) {
                return overlay;
            }
        }
        return nullptr;
    }

    static void Tap(GameIcon& tile) {
        auto* button = tile.GetObject().GetComponent<ui::DefaultButton>();
        // Without sound and animation the click is handled plainly; both stay off for this button
        // afterwards.
        button->clickSound = false;
        button->animate = false;
        platform::ui::PointerEventData tap;
        button->OnPointerClick(tap);
    }

    // The popup's controller once it is open.
    template <class Scene>
    Scene* Popup(std::string_view address) {
        // The result of the wait is not checked: after a timeout the lookup below decides. Null
        // means that there is no handle for the address or that its controller is of another type.
        loop.RunUntil(
            [&] {
                auto* handle = scenes->FindSceneHandle(std::string(address));
                return handle && handle->IsActivated();
            },
            5);
        auto* handle = scenes->FindSceneHandle(std::string(address));
        return handle ? dynamic_cast<Scene*>(handle->Controller()) : nullptr;
    }

    // Owns the data side; the pointer below comes from its Load and is not to be used after the
    // reset in TearDown.
    std::unique_ptr<datatest::DataApp> app;
    core::data::DataManager* data = nullptr;
    core::scenes::ScenesManager* scenes = nullptr;
    platform::ui::Camera* camera = nullptr;
    features::progression::Loyalty::Feature* loyalty = nullptr;
    // Addresses in the order they were requested, repeats included.
    std::vector<std::string> imageRequests;
    // Slugs of the games started, in order; no play scene is opened by the hook.
    std::vector<std::string> played;
};

}  // namespace lockstest
