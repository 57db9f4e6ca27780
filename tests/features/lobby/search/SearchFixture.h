#pragma once
// The game search's test world: the lobby games' world (GameListFixture.h) with a catalogue
// of titled games that the cluster "all" lists in the given order, and the search's result
// list in a scroll view of a chosen size (tiles from the scene's own template, width over
// height 1 so that the numbers stay round).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/ContentControlManager.h"
#include "core/data/Game.h"
#include "features/lobby/search/GameInfo.h"
#include "features/lobby/search/GameList2.h"
#include "features/lobby/search/LobbyGameSearchContent.h"
#include "features/lobby/search/RectGameIcon.h"
#include "features/lobby/search/SearchGameGrid.h"
#include "features/lobby/shared/GameListFixture.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace searchtest {

using features::lobby::GameInfoList;
using features::lobby::GameList2;
using features::lobby::GameOrder;
using features::lobby::SearchGameGrid;
using platform::engine::Object;
using platform::engine::Vector2;
using platform::ui::EnsureRect;

inline std::string Titled(const std::string& slug, const std::string& title,
                          const std::string& extra = "") {
    return R"({"id": "id-)" + slug + R"(", "slug": ")" + slug + R"(", "title": ")" + title +
           R"(", "rudevavs": [])" + (extra.empty() ? "" : ", " + extra) + "}";
}

inline std::vector<std::string> Titles(const GameInfoList& list) {
    std::vector<std::string> titles;
    for (const auto& entry : list) {
        titles.push_back(entry->GameData()->Name());
    }
    return titles;
}

class SearchTest : public gamelisttest::GameListTest {
protected:
    static constexpr double TileSize = 100;
    static constexpr double Pitch = 110;  // tile and spacing

    // The catalogue and the cluster "all", slugs "g0", "g1" ... in this order.
    void Games(const std::vector<std::string>& titles) {
        std::vector<std::string> entries;
        std::vector<std::string> slugs;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            slugs.push_back("g" + std::to_string(i));
            entries.push_back(Titled(slugs.back(), titles[i]));
        }
        Catalogue(entries);
        data->ContentControl().SetClusters(core::network::LobbyClusters{{"all", slugs}});
    }

    // A viewport 320 wide (tiles of 100 with spacing 10) and `height` high.
    GameList2& MakeSearchList(double height = 330, double range = 2) {
        Object& canvas = Object::Create("Canvas");
        canvas.AddComponent<platform::ui::Canvas>();
        Object& results = Object::Create("Results", &canvas);
        EnsureRect(results).SetPlacement({0.5, 0.5}, {0.5, 0.5}, {0, 0}, {320, height});
        resultsScroll = &results.AddComponent<platform::ui::ScrollRect>();
        resultsScroll->SetHorizontal(false);
        resultsScroll->SetInertia(false);
        resultsScroll->SetMovementType(platform::ui::MovementType::Clamped);
        viewport = &Object::Create("Viewport", &results);
        EnsureRect(*viewport).StretchToParent();
        viewportCanvas = &viewport->AddComponent<platform::ui::Canvas>();
        contentObject = &Object::Create("Content", viewport);
        auto& contentRect = EnsureRect(*contentObject);
        contentRect.SetPivot({0.5, 1});
        contentRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
        grid = &contentObject->AddComponent<SearchGameGrid>();
        grid->goldenRatio = 1;
        resultsScroll->SetViewport(&EnsureRect(*viewport));
        resultsScroll->SetContent(&contentRect);
        parking = &Object::Create("Parked", &canvas);
        parking->SetActive(false);
        search = &results.AddComponent<GameList2>();
        search->gameIconPrefab = {"SearchGameIcon", &features::lobby::BuildSearchGameIcon};
        search->content = &contentRect;
        search->offScreenParent = parking;
        search->viewRange = range;
        noResult = &Object::Create("NoResults", &canvas);
        search->noResultMsg = noResult;
        results.GetComponent<GameList2>()->ResultsChanged.Subscribe(
            [this](const std::string& query, const GameInfoList& list) {
                shownQueries.push_back(query);
                shownTitles.push_back(Titles(list));
            });
        loop.RunFrame();
        return *search;
    }

    // Until the list asked for last is laid out and its tiles animate.
    void Settle() { loop.RunFrames(GameList2::ShowDelayFrames + 3); }

    // The titles of the active tiles under the content, in sibling order.
    std::vector<std::string> ShownTiles() const {
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < contentObject->ChildCount(); ++i) {
            const Object& child = contentObject->Child(i);
            auto* tile = child.GetComponent<features::lobby::LobbyGameSearch::RectGameIcon>();
            if (child.ActiveSelf() && tile && tile->Game()) {
                titles.push_back(tile->Game()->Name());
            }
        }
        return titles;
    }

    std::size_t TilesMade() const {
        return contentObject
                   ->GetComponentsInChildren<features::lobby::LobbyGameSearch::RectGameIcon>(true)
                   .size() +
               parking
                   ->GetComponentsInChildren<features::lobby::LobbyGameSearch::RectGameIcon>(true)
                   .size();
    }

    GameList2* search = nullptr;
    SearchGameGrid* grid = nullptr;
    platform::ui::ScrollRect* resultsScroll = nullptr;
    platform::ui::Canvas* viewportCanvas = nullptr;
    Object* viewport = nullptr;
    Object* contentObject = nullptr;
    Object* parking = nullptr;
    Object* noResult = nullptr;
    std::vector<std::string> shownQueries;
    std::vector<std::vector<std::string>> shownTitles;
};

}  // namespace searchtest
