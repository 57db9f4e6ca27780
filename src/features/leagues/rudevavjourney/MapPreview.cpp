/*
 * Fills the template's widgets from one copied map per SetMap call, so nothing here refreshes by
 * itself when the journey's state changes. The panel first returns to PreviewMode, then gets its
 * texts and stars, and last one of three offers, chosen from the journey's state, the map's status
 * and its shop item. Text, star and image refs are tested at each use.
 */
#include "features/leagues/rudevavjourney/MapPreview.h"

#include <chrono>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "features/leagues/rudevavjourney/StarBar.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/SetShown.h"

namespace features::leagues::RudevavJourney {

namespace {

using Status = GetMapsResponse::SelectableMap::MapStatus;

}  // namespace

void MapPreview::SetMap(const GetMapsResponse::SelectableMap* map) {
    // Null drops only the stored map; the widgets and the display mode keep what they last showed.
    if (!map) {
        _map.reset();
        return;
    }
    _map = *map;
    SetDisplayMode(Mode::PreviewMode);
    if (auto* text = mapName.Get()) {
        text->SetText(map->Name);
    }
    if (auto* bar = reward.Get()) {
        bar->SetRating(map->RewardLevel);
    }
    if (auto* bar = difficulty.Get()) {
        bar->SetRating(map->DifficultyLevel);
    }
    if (auto* text = runtime.Get()) {
        text->AddReplacement("time", core::l10n::CoreExtensionMethods::Formatted(
                                         std::chrono::seconds(map->Duration)));
    }
    // The panel is reused from map to map, so the label is reset first; otherwise a map picked
    // after the running one would still read as continue.
    if (auto* text = buttonText.Get()) {
        text->SetTranslationSlug(std::string(PlayNowSlug));
    }
    const auto* feature = Feature::Instance();
    const bool underway = feature && (feature->Status() == Enums::JourneyStatus::Running ||
                                      feature->Status() == Enums::JourneyStatus::Collectable);
    // The running journey wins over the map's own status: even a Buyable map with a shop item gets
    // no price or lock here. A null feature makes underway false, which also guards this
    // dereference.
    if (underway && feature->CurrentMap() == map->Slug) {
        if (auto* text = buttonText.Get()) {
            text->SetTranslationSlug(std::string(ContinueSlug));
        }
        ui::SetShown(selectButton, true);
        ui::SetShown(playNow, true);
        ui::SetShown(realBuyButton, false);
        ui::SetShown(unlockIcon, false);
    } else if (map->ShopItem && map->StatusValue() == Status::Buyable) {
        ui::SetShown(realBuyButton, true);
        ui::SetShown(selectButton, false);
        if (auto* buy = realBuyButton.Get()) {
            buy->SetBaseDataAndRetrievePrice(map->ShopItem->PricePoint(), map->ShopItem->Slug, "");
        }
    } else {
        // A Buyable map that reaches this branch has no shop item, so it costs jokers: the lock
        // shows and playNow hides.
        const bool buyable = map->StatusValue() == Status::Buyable;
        ui::SetShown(realBuyButton, false);
        ui::SetShown(selectButton, true);
        ui::SetShown(playNow, !buyable);
        ui::SetShown(unlockIcon, buyable);
        if (auto* text = jokerPrice.Get()) {
            text->AddReplacement("amount", std::to_string(map->JokerPrice));
        }
    }
    ui::SetShown(newMap, map->NewMap);
    ui::SetShown(timeLimited, map->TimeLimited);
    if (auto* image = mapPreview.Get(); image && map->Preview) {
        // The layout's rect, not the picture's size: a map picture is as tall as its journey.
        image->SetSprite(map->Preview);
    }
}

void MapPreview::SetDisplayMode(Mode mode) {
    _displayMode = mode;
    ui::SetShown(previewMode, mode == Mode::PreviewMode);
    ui::SetShown(buyMode, mode == Mode::JokerBuyMode);
}

}  // namespace features::leagues::RudevavJourney
