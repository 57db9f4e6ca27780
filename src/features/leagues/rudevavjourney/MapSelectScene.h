#pragma once
// MapSelectScene: the overlay "rudevavjourney/scenes/JourneyMapSelection" in which the player
// picks the next journey's map (namespace features::leagues::RudevavJourney).
//
//   parameters {"mapsList": GetMapsResponse}   (optional: without it the maps are asked for)
//
// Building: every map's pack is loaded (kept until the scene goes); maps without a slug or a
// loadable pack are left out, the rest counted; blocked maps get no button. The journey's
// current map comes first; the first button is selected and previewed. More than three
// counted maps show the scroll arrows.
//
// Starting (StartMap, the preview's select button): the journey's own running map continues;
// with no journey underway a joker map first shows its price (JokerBuyMode), any other map
// starts; with a journey underway on another map the new-start popup asks first. BuyByJokerMap
// and OnPressPurchase pay with jokers or real money; a successful start closes the scene.
//
// Rules: main thread only. Answers and packs that arrive after the scene is gone do nothing
// (the packs are released at once).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/leagues/rudevavjourney/JourneyRequests.h"
#include "features/leagues/rudevavjourney/MapBundle.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class DefaultButton;
}

namespace features::leagues::RudevavJourney {

class MapPreview;
class MapSelectButton;

class MapSelectScene : public core::scenes::SceneController {
public:
    using MapData = GetMapsResponse::SelectableMap;

    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> loader;
    platform::engine::Ref<platform::ui::CanvasGroup> chooseAmap;
    // Makes one map button under the list's content parent.
    std::function<MapSelectButton&(platform::engine::Object& parent)> mapButtonPrefab;
    platform::engine::Ref<platform::engine::Object> mapSelectionList;
    platform::engine::Ref<MapPreview> mapPreview;
    platform::engine::Ref<platform::engine::Object> mapSelection;
    platform::engine::Ref<ui::DefaultButton> buyButton;
    std::vector<platform::engine::Ref<platform::ui::CanvasGroup>> scrollArrows;

    platform::engine::Task<void> SetupSceneAsync(GetMapsResponse maps);
    void MapSelected(const MapData& map);
    const std::optional<MapData>& SelectedMap() const { return _selectedMap; }
    void SetSelectedMap(const MapData& map);
    void StartMap();
    void BuyByJokerMap();
    void OnPressPurchase();
    platform::engine::Task<void> ActivateMap(std::string slug, std::int32_t jokerPrice);

    const std::vector<platform::engine::Ref<MapSelectButton>>& Buttons() const {
        return _mapSelectButtons;
    }
    bool IsBuilt() const { return _built; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void OpenNewStart();

    std::vector<platform::engine::Ref<MapSelectButton>> _mapSelectButtons;
    std::vector<platform::engine::Subscription> _buttonClicks;
    std::vector<MapBundle::PackRef> _mapBundles;
    std::optional<MapData> _selectedMap;
    bool _built = false;
};

}  // namespace features::leagues::RudevavJourney
