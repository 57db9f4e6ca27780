#pragma once
// MapPreview: the large preview of the selected map (namespace
// features::leagues::RudevavJourney): name, picture, reward and difficulty stars, running time
// and the start offer. The journey's running map offers "continue"; a buyable map with a shop
// item the store's buy button; any other map the select button, with a lock and the joker
// price for a joker map. JokerBuyMode shows the joker price's buy part; every new map returns
// to PreviewMode.
//
// Rules: main thread only.

#include <optional>
#include <string_view>

#include "features/leagues/rudevavjourney/JourneyRequests.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace ui {
class BuyButton;
class DefaultButton;
class LocalizedText;
}  // namespace ui

namespace features::leagues::RudevavJourney {

class StarBar;

class MapPreview : public platform::engine::Component {
public:
    enum class Mode { PreviewMode = 0, JokerBuyMode = 1 };

    static constexpr std::string_view PlayNowSlug = "rudevavjourney.mapselection_playnow";
    static constexpr std::string_view ContinueSlug = "rudevavjourney.mapselection_continue";

    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> mapName;
    platform::engine::Ref<platform::ui::Image> mapPreview;
    platform::engine::Ref<StarBar> reward;
    platform::engine::Ref<StarBar> difficulty;
    platform::engine::Ref<ui::LocalizedText> runtime;
    platform::engine::Ref<ui::LocalizedText> jokerPrice;
    platform::engine::Ref<platform::engine::Object> unlockIcon;
    platform::engine::Ref<platform::engine::Object> playNow;
    platform::engine::Ref<ui::LocalizedText> buttonText;
    platform::engine::Ref<ui::DefaultButton> selectButton;
    platform::engine::Ref<ui::BuyButton> realBuyButton;
    platform::engine::Ref<platform::engine::Object> previewMode;
    platform::engine::Ref<platform::engine::Object> buyMode;
    platform::engine::Ref<platform::engine::Object> newMap;
    platform::engine::Ref<platform::engine::Object> timeLimited;

    const std::optional<GetMapsResponse::SelectableMap>& Map() const { return _map; }
    void SetMap(const GetMapsResponse::SelectableMap* map);
    Mode DisplayMode() const { return _displayMode; }
    void SetDisplayMode(Mode mode);

private:
    Mode _displayMode = Mode::PreviewMode;
    std::optional<GetMapsResponse::SelectableMap> _map;
};

}  // namespace features::leagues::RudevavJourney
