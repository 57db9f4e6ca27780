/*
 * Builds the scene and the services a lobby list needs and turns the list's state into plain
 * strings and flags that tests can compare. SetUp prepares content, pictures and data; a test then
 * fills the games with Catalogue, creates the scene with MakeList and hands categories to Build.
 * Scrolling and frame stepping drive the list from there, while the describing helpers read its
 * elements, index entries and log lines. The scene pointers are null until MakeList has run, so
 * the helpers that use them depend on that order. TearDown takes back the registrations that would
 * outlast a test.
 */
#pragma once
// The horizontal game list's test world: the compiled-in list templates on a local content
// system, a running data manager whose catalogue the test fills, pictures that load at once,
// and a scroll view (a view of a chosen width over a wide content) holding the list, with
// the list's parking container beside it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/DataFixture.h"
#include "core/data/GamesCategory.h"
#include "core/data/GamesManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/gameicons/GameIconColumn.h"
#include "features/lobby/lobby/GameListCategoryLabel.h"
#include "features/lobby/lobby/GameListContent.h"
#include "features/lobby/lobby/LobbySkins.h"
#include "features/lobby/lobby/OriginalGameList.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/json/JsonMapping.h"
#include "platform/content/BuiltInContent.h"
#include "platform/content/Texture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "ui/RemoteImage.h"
#include "ui/SwapButton.h"

namespace gamelisttest {

using core::data::GamesCategory;
using features::lobby::OriginalGameList;
using platform::engine::Object;
using platform::ui::EnsureRect;

// A catalogue entry with `rudevavs` rudevavs of the type ("internal", "joker" ...).
inline std::string Game(const std::string& slug, int rudevavs = 0, const std::string& extra = "",
                        const std::string& type = "internal") {
    // The arguments are pasted in unescaped. Slug "a" with two rudevavs gives them the slugs "a0"
    // and "a1"; `extra` is one or more complete "key": value pairs without a leading comma, which
    // is added here when the text is not empty.
    std::string list;
    for (int i = 0; i < rudevavs; ++i) {
        list += std::string(i ? ", " : "") + R"({"slug": ")" + slug + std::to_string(i) +
                R"(", "type": ")" + type + R"(", "amount": 1000})";
    }
    return R"({"id": "g-)" + slug + R"(", "slug": ")" + slug + R"(", "title": ")" + slug +
           R"(", "rudevavs": [)" + list + "]" + (extra.empty() ? "" : ", " + extra) + "}";
}

// Derived fixtures can use the data part alone: SetUp creates no list, and Catalogue needs just
// the manager.
class GameListTest : public assettest::AssetLayerTest {
protected:
    // A header that loads and one that fails, so that tests can reach both outcomes by address.
    static constexpr const char* CustomHeader = "tests/headers/custom";
    static constexpr const char* BrokenHeader = "tests/headers/broken";

    // Templates and content entries are in place before Start, and the picture service before the
    // data manager loads, so nothing started here meets a missing service.
    void SetUp() override {
        AssetLayerTest::SetUp();
        platform::ui::Screen::Reset();
        assettest::SetSkins("default", "default");
        // LobbyLines reads the captured log, so the lobby tag is set up before a list can write to
        // it.
        foundation::LogSettings logSettings;
        logSettings.tags = {"lobby"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"lobby"}});
        features::lobby::RegisterGameListContent({"default"});
        platform::content::BuiltInContent::RegisterTemplate(
            CustomHeader, {"default"}, [](Object& root) {
                EnsureRect(root).SetSizeDelta({200, 400});
                root.AddComponent<features::lobby::GameListCategoryLabel>();
            });
        // Listed, but its builder is not registered: the load fails.
        UseContent({{BrokenHeader, "ObjectTemplate", "tests/headers/unregistered", {"default"}}});
        Start();

        ui::RemoteImageServices images;
        // onFinished runs before load returns, so no test has to wait for a picture. The texture
        // is 4 by 4 with four bytes a pixel, 64 bytes in all, and each address asked for is kept
        // in imageRequests.
        images.load = [this](std::string address, auto onFinished) {
            imageRequests.push_back(address);
            onFinished(std::make_shared<platform::content::Texture>(
                "picture", 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255),
                platform::content::ImageFormat::Png));
        };
        ui::RemoteImage::SetServices(std::move(images));

        app = std::make_unique<datatest::DataApp>(loop);
        data = &app->Load();
        // The result is dropped on purpose: the call clears away start-up lines, so that
        // LobbyLines reports what the test itself caused.
        log.Take();
    }
    void TearDown() override {
        using platform::content::BuiltInContent;
        using platform::content::ResourceType;
        // Templates are removed one address at a time, so a template newly registered for the list
        // needs its address added here. BrokenHeader is absent because no builder was registered
        // for it.
        for (auto address :
             {features::lobby::GameListColumnAddress, features::lobby::RoundGameIconAddress,
              features::lobby::RectGameIconAddress, features::lobby::BigRudevavGameIconAddress,
              features::lobby::CategoryLabelAddress, features::lobby::CategoryHolderAddress,
              features::lobby::CategoryExpanderAddress}) {
            BuiltInContent::Remove(address, ResourceType::ObjectTemplate);
        }
        BuiltInContent::Remove(CustomHeader, ResourceType::ObjectTemplate);
        features::lobby::LobbySkins::Set({});
        // The loader's lambda holds this fixture's `this`, so it must be gone before the fixture
        // is destroyed.
        ui::RemoteImage::SetServices({});
        app.reset();
        platform::ui::Screen::Reset();
        AssetLayerTest::TearDown();
    }

    void Catalogue(const std::vector<std::string>& entries) {
        // The opening bracket alone has length 1, so the first entry gets no comma and later ones
        // do; without entries the text is "[]", an empty catalogue.
        std::string json = "[";
        for (const auto& entry : entries) {
            json += (json.size() > 1 ? "," : "") + entry;
        }
        data->Games().SetGames(
            foundation::json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(
                json + "]", "test"));
    }

    // The scroll view (viewWidth wide, at the screen's centre) over a 100000-wide content
    // that starts at the view's left edge; the list sits at the content's left edge.
    OriginalGameList& MakeList(double viewWidth = 1000) {
        Object& canvas = Object::Create("Canvas");
        canvas.AddComponent<platform::ui::Canvas>();
        view = &Object::Create("View", &canvas);
        auto& viewRect = EnsureRect(*view);
        viewRect.SetPlacement({0.5, 0.5}, {0.5, 0.5}, {0, 0}, {viewWidth, 600});
        scroll = &view->AddComponent<platform::ui::ScrollRect>();
        scroll->SetVertical(false);
        // Without limits or inertia the content stays where ScrollContentTo puts it, instead of
        // being pulled back or gliding on.
        scroll->SetMovementType(platform::ui::MovementType::Unrestricted);
        scroll->SetInertia(false);
        content = &Object::Create("Content", view);
        auto& contentRect = EnsureRect(*content);
        contentRect.SetPivot({0, 0.5});
        contentRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {100000, 0});
        scroll->SetContent(&contentRect);
        // A child of the canvas, not of the content, so parked objects do not travel with the
        // scroll.
        parked = &Object::Create("Parked", &canvas);
        // Set up before it wakes, as a template would have it.
        Object& listObject = Object::Create("List", content);
        // An inactive object does not wake its components, which leaves time to fill in the list's
        // references and addresses. The activation has to remain the last step, and the frame
        // after it gives the list its first update.
        listObject.SetActive(false);
        auto& listRect = EnsureRect(listObject);
        listRect.SetPivot({0, 0.5});
        listRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {0, 0});
        list = &listObject.AddComponent<OriginalGameList>();
        list->offscreenContainer = parked;
        list->scrollRect = scroll;
        list->categoryPrefab = std::string(features::lobby::CategoryLabelAddress);
        list->categoryHolderPrefab = std::string(features::lobby::CategoryHolderAddress);
        list->expanderPrefab = std::string(features::lobby::CategoryExpanderAddress);
        list->roundGameIconPrefab = std::string(features::lobby::RoundGameIconAddress);
        list->rectGameIconPrefab = std::string(features::lobby::RectGameIconAddress);
        list->bigRudevavGameIconPrefab = std::string(features::lobby::BigRudevavGameIconAddress);
        listObject.SetActive(true);
        loop.RunFrame();
        return *list;
    }

    // Builds or rebuilds: at once once the templates are there, else after their load.
    void Build(std::vector<GamesCategory> categories) {
        // Needs MakeList first. The wait is limited to 5 seconds of the loop's time, and the two
        // frames after it let the list place its elements before a test reads them.
        list->CreateGameList(std::move(categories));
        ASSERT_TRUE(loop.RunUntil([&] { return list->TemplatesLoaded(); }, 5));
        loop.RunFrames(2);
    }

    // One category's objects: "header", "placeholder", "[slug slug]" for a column (with
    // "hidden" before it while collapsed), "expander".
    std::vector<std::string> Describe(const std::string& name) const {
        // Groups of the same name are joined in list order, and an unknown name gives an empty
        // result. The component checks run from header to expander to column, and an object with
        // none of these counts as a placeholder.
        std::vector<std::string> parts;
        for (const auto& group : list->CategoryElements()) {
            if (group.CategoryName != name) {
                continue;
            }
            for (const auto& element : group.Elements) {
                const Object* object = element.Get();
                // The element is still listed but its object no longer exists; this keeps its
                // place visible in the result.
                if (!object) {
                    parts.push_back("gone");
                } else if (object->GetComponent<features::lobby::GameListCategoryLabel>()) {
                    parts.push_back("header");
                } else if (object->GetComponent<ui::SwapButton>()) {
                    parts.push_back("expander");
                } else if (object->GetComponent<features::lobby::GameIcons::GameIconColumn>()) {
                    // An active column with the children a and b reads "[a b]", a collapsed one
                    // "hidden [a b]".
                    std::string column = object->ActiveSelf() ? "[" : "hidden [";
                    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
                        column += (i ? " " : "") + object->Child(i).Name();
                    }
                    parts.push_back(column + "]");
                } else {
                    parts.push_back("placeholder");
                }
            }
        }
        return parts;
    }

    std::vector<bool> Added() const {
        std::vector<bool> added;
        for (const auto& entry : list->IndexEntries()) {
            added.push_back(entry.Added);
        }
        return added;
    }

    // Returns at once if the index is already there. There is no time limit, so `frame` must be
    // one that the list will reach.
    void RunToFrame(int frame) {
        while (list->ScrollFrameIndex() < frame) {
            loop.RunFrame();
        }
    }

    // The content hangs from its left edge, so negative values scroll to the right: -500 brings
    // the point 500 into the content to the view's left edge.
    void ScrollContentTo(double x) { EnsureRect(*content).SetAnchoredPosition({x, 0}); }

    // Each match is cut to begin at its mark, so tests need not know what the logger writes in
    // front. The lines keep the order in which they were logged.
    std::vector<std::string> LobbyLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.lines) {
            for (const char* mark : {"New Category ", "Replace Category ", "Removed Category "}) {
                if (auto at = line.text.find(mark); at != std::string::npos) {
                    lines.push_back(line.text.substr(at));
                }
            }
        }
        return lines;
    }

    // `data` is a plain pointer obtained from this object and must not be used once TearDown has
    // reset it.
    std::unique_ptr<datatest::DataApp> app;
    core::data::DataManager* data = nullptr;
    std::vector<std::string> imageRequests;
    // Set by MakeList to objects that live in the scene; the fixture does not own them.
    Object* view = nullptr;
    Object* content = nullptr;
    Object* parked = nullptr;
    platform::ui::ScrollRect* scroll = nullptr;
    OriginalGameList* list = nullptr;
};

}  // namespace gamelisttest
