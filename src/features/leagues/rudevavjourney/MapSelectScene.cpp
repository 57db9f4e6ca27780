/*
 * Builds the selection in one coroutine and then reacts to presses. Initialize shows the loader
 * and gets the map list from the parameter or a request; SetupSceneAsync loads packs and sprites,
 * makes the buttons and reveals the scene at the end. Button clicks come back through MapSelected,
 * which updates _selectedMap and the preview; the start and purchase methods act on _selectedMap.
 * After each wait the scene is reached again through a Ref, because it may have been destroyed
 * meanwhile.
 */
#include "features/leagues/rudevavjourney/MapSelectScene.h"

#include <algorithm>
#include <memory>

#include "features/leagues/rudevavjourney/MapPreview.h"
#include "features/leagues/rudevavjourney/MapSelectButton.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLogChannel.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"

namespace features::leagues::RudevavJourney {

namespace {

using Status = GetMapsResponse::SelectableMap::MapStatus;

// Collectable counts as underway too: a finished journey whose reward is still waiting blocks a
// direct start just as a running one does. A null feature gives false.
bool IsUnderway(const Feature* feature) {
    return feature && (feature->Status() == Enums::JourneyStatus::Running ||
                       feature->Status() == Enums::JourneyStatus::Collectable);
}

void SetAlpha(const platform::engine::Ref<platform::ui::CanvasGroup>& group, double alpha) {
    if (auto* g = group.Get()) {
        g->SetAlpha(alpha);
    }
}

}  // namespace

void MapSelectScene::Initialize(const core::scenes::SceneParameter& parameter) {
    SetAlpha(chooseAmap, 0);
    if (auto* preview = mapPreview.Get()) {
        preview->GetObject().SetActive(false);
    }
    if (auto* list = mapSelection.Get()) {
        list->SetActive(false);
    }
    SetAlpha(loader, 1);
    GetMapsResponse maps;
    if (foundation::ExtensionMethods::TryGetValueAs(parameter, std::string(Feature::MapsListKey),
                                                    maps)) {
        SetupSceneAsync(std::move(maps)).Forget(LogChannelName);
        return;
    }
    const platform::engine::Ref<MapSelectScene> self(this);
    std::make_shared<GetMapsRequest>()->Request([self](const std::shared_ptr<GetMapsResponse>& r) {
        if (auto* scene = self.Get(); scene && r) {
            // The response is copied into the coroutine's by-value parameter, so building does not
            // depend on the request's shared pointer staying alive.
            scene->SetupSceneAsync(*r).Forget(LogChannelName);
        }
    });
}

platform::engine::Task<void> MapSelectScene::SetupSceneAsync(GetMapsResponse maps) {
    const platform::engine::Ref<MapSelectScene> self(this);
    std::vector<MapData> list =
        maps.Data && maps.Data->Maps ? *maps.Data->Maps : std::vector<MapData>();
    std::vector<MapBundle::PackRef> packs;
    // No co_await inside a conditional expression: GCC destroys its temporary twice.
    for (const auto& map : list) {
        MapBundle::PackRef pack;
        if (!map.Slug.empty()) {
            pack = co_await MapBundle::Load(map.Slug);
        }
        // Pushed even when empty, so that packs[i] belongs to list[i]; the rotation and the build
        // loop below depend on these equal indexes.
        packs.push_back(pack);
    }
    auto* scene = self.Get();
    // The scene does not own the packs yet, so its OnDestroy would not release them; that has to
    // happen here.
    if (!scene || scene->IsClosing()) {
        for (const auto& pack : packs) {
            MapBundle::Release(pack);
        }
        co_return;
    }
    // From here on the scene owns the packs and OnDestroy releases them, which is why the later
    // exit for a destroyed scene releases nothing.
    for (const auto& pack : packs) {
        if (pack) {
            scene->_mapBundles.push_back(pack);
        }
    }
    const auto* feature = Feature::Instance();
    if (feature && !feature->CurrentMap().empty()) {
        const auto current = std::find_if(list.begin(), list.end(), [&](const MapData& m) {
            return m.Slug == feature->CurrentMap();
        });
        if (current != list.end()) {
            // The index is taken before the list is rotated, and packs gets the same rotation.
            // With A, B, C and C current, at is 2 and both become C, A, B; the others keep their
            // order.
            const auto at = static_cast<std::size_t>(current - list.begin());
            std::rotate(list.begin(), current, current + 1);
            std::rotate(packs.begin(), packs.begin() + static_cast<std::ptrdiff_t>(at),
                        packs.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        }
    }
    int counted = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& map = list[i];
        if (map.Slug.empty() || !packs[i]) {
            continue;
        }
        // Counted before the Blocked test, so four loadable maps with one blocked give three
        // buttons but still show the arrows.
        ++counted;
        if (map.StatusValue() == Status::Blocked) {
            continue;
        }
        map.Thumbnail = co_await MapBundle::LoadSprite(*packs[i], "thumbnail");
        // The pack ref is tested again because the pack may have been released while the thumbnail
        // was loading.
        if (packs[i]) {
            map.Preview = co_await MapBundle::LoadSprite(*packs[i], "map");
        }
        scene = self.Get();
        if (!scene) {
            co_return;
        }
        if (!packs[i]) {
            continue;
        }
        auto* parent = scene->mapSelectionList.Get();
        if (!parent || !scene->mapButtonPrefab) {
            continue;
        }
        auto& button = scene->mapButtonPrefab(*parent);
        // The map already carries both sprites, and the button stores a copy of it. A later click
        // therefore hands the picture to the preview without another load.
        button.SetMap(map);
        scene->_buttonClicks.push_back(
            button.OnMapSelected.SubscribeScoped([self](const MapData& m) {
                if (auto* s = self.Get()) {
                    s->MapSelected(m);
                }
            }));
        // Read before the button is added. If the journey's current map is blocked or its pack is
        // missing, the next map that gets a button is selected instead.
        const bool first = scene->_mapSelectButtons.empty();
        scene->_mapSelectButtons.emplace_back(button);
        button.SetSelected(first);
        if (first) {
            scene->SetSelectedMap(map);
        }
    }
    // Using scene without a new test is fine here: it was checked after the last wait, and there
    // is no co_await between that check and the end.
    if (counted > 3) {
        for (const auto& arrow : scene->scrollArrows) {
            SetAlpha(arrow, 1);
        }
    }
    SetAlpha(scene->loader, 0);
    SetAlpha(scene->chooseAmap, 1);
    if (auto* preview = scene->mapPreview.Get()) {
        preview->GetObject().SetActive(true);
    }
    if (auto* selection = scene->mapSelection.Get()) {
        selection->SetActive(true);
    }
    scene->_built = true;
}

void MapSelectScene::MapSelected(const MapData& map) {
    for (const auto& ref : _mapSelectButtons) {
        auto* button = ref.Get();
        // The clicked button has already selected itself, so only buttons with another slug are
        // cleared.
        if (button && button->Map() && button->Map()->Slug != map.Slug) {
            button->SetSelected(false);
        }
    }
    SetSelectedMap(map);
}

void MapSelectScene::SetSelectedMap(const MapData& map) {
    _selectedMap = map;
    if (auto* preview = mapPreview.Get()) {
        preview->SetMap(&map);
    }
}

// Dereferences _selectedMap, so callers must check it first, as StartMap and OnPressPurchase do.
// The popup reads the map back under the same DataKey.
void MapSelectScene::OpenNewStart() {
    Feature::ShowPopup(std::string(Feature::NewStartAddress),
                       foundation::SceneParameter(std::string(Feature::DataKey), *_selectedMap));
}

void MapSelectScene::StartMap() {
    auto* feature = Feature::Instance();
    if (!_selectedMap || !feature) {
        return;
    }
    // Tested before the general underway case; otherwise the journey's own map would open the
    // new-start popup instead of continuing.
    if (IsUnderway(feature) && feature->CurrentMap() == _selectedMap->Slug) {
        feature->ContinueJourney();
        return;
    }
    if (IsUnderway(feature)) {
        OpenNewStart();
        return;
    }
    auto* preview = mapPreview.Get();
    // The first press on a Buyable map only switches the preview to the price; a second press
    // finds JokerBuyMode and goes on to ActivateMap. Without a preview the map is activated at
    // once.
    if (_selectedMap->StatusValue() == Status::Buyable && preview &&
        preview->DisplayMode() != MapPreview::Mode::JokerBuyMode) {
        preview->SetDisplayMode(MapPreview::Mode::JokerBuyMode);
        return;
    }
    ActivateMap(_selectedMap->Slug, _selectedMap->JokerPrice).Forget(LogChannelName);
}

void MapSelectScene::BuyByJokerMap() {
    auto* feature = Feature::Instance();
    if (!_selectedMap || !feature) {
        return;
    }
    // A true result ends this attempt without activating the map, and the buy button is made
    // pressable again for another try.
    if (feature->TryJokerBailout(_selectedMap->JokerPrice)) {
        if (auto* button = buyButton.Get()) {
            button->SetInteractable(true);
        }
        return;
    }
    ActivateMap(_selectedMap->Slug, _selectedMap->JokerPrice).Forget(LogChannelName);
}

void MapSelectScene::OnPressPurchase() {
    auto* feature = Feature::Instance();
    if (!_selectedMap || !feature) {
        return;
    }
    if (IsUnderway(feature)) {
        OpenNewStart();
        return;
    }
    feature->PurchaseMap(&*_selectedMap);
}

// The slug is taken by value, so a change of _selectedMap during the wait cannot affect the
// running call. When the start fails, the scene stays open.
platform::engine::Task<void> MapSelectScene::ActivateMap(std::string slug,
                                                         std::int32_t jokerPrice) {
    const platform::engine::Ref<MapSelectScene> self(this);
    auto* feature = Feature::Instance();
    if (!feature) {
        co_return;
    }
    const bool started = co_await feature->ActivateMap(std::move(slug), jokerPrice);
    if (auto* scene = self.Get(); scene && started) {
        scene->CloseScene();
    }
}

void MapSelectScene::OnDestroy() {
    for (const auto& pack : _mapBundles) {
        MapBundle::Release(pack);
    }
    _mapBundles.clear();
    _buttonClicks.clear();
    SceneController::OnDestroy();
}

}  // namespace features::leagues::RudevavJourney
