#pragma once
// MapSelectButton: one map of the map selection's list (namespace
// features::leagues::RudevavJourney): name and thumbnail; a buyable map that is not the
// journey's current one shows a lock (jokers) or its store price (real money, loaded from the
// store by its price point). A click marks it selected and raises OnMapSelected.
//
// Rules: main thread only. A price that arrives after the button is gone does nothing.

#include <optional>
#include <string_view>

#include "features/leagues/rudevavjourney/JourneyRequests.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableImage;
}
namespace platform::device {
struct StoreProduct;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace features::leagues::RudevavJourney {

class MapSelectButton : public ui::DefaultButton {
public:
    using MapData = GetMapsResponse::SelectableMap;

    static constexpr std::string_view SelectedAddress = "rudevavjourney/map-selector/box-select_bg";
    static constexpr std::string_view UnselectedAddress =
        "rudevavjourney/map-selector/box-small_bg";

    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> mapName;
    platform::engine::Ref<platform::engine::Object> lockedIcon;
    platform::engine::Ref<platform::ui::Image> mapTeaser;
    platform::engine::Ref<foundation::SkinableImage> buttonImage;
    platform::engine::Ref<platform::ui::Text> priceText;

    platform::engine::Event<const MapData&> OnMapSelected;

    const std::optional<MapData>& Map() const { return _map; }
    void SetMap(const MapData& map);
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    void SetPrizeLabel(const std::string& productIdentifier);

protected:
    void Awake() override;

private:
    void OnClicked();

    bool _selected = false;
    std::optional<MapData> _map;
    platform::engine::Subscription _click;
};

}  // namespace features::leagues::RudevavJourney
