#pragma once
// LobbyGameSearch::RectGameIcon: the game search's own rectangular tile (namespace
// features::lobby::LobbyGameSearch). Its artwork is the game's RectThumbnailUrl; holding it
// runs the tiles' registered hold actions (the favourites popup); hiding it stops its
// animation at once.
//
// Overlays, in order: for a game with exactly one rudevav the search variant of its kind's
// overlay, with rudevavHeader showing that kind's header image (a game without rudevavs hides
// the header, one with several leaves it as it is and gets no rudevav overlay); then the
// overlays registered for rectangular tiles (GameIconRegistry: the golden-slot frame, open
// special spins, category "flash", the level lock, the loyalty lock, the publisher logo).
//
// Rules: main thread only. The tile carries a RectIconAnimation on its object.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Rudevav.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/search/RectIconAnimation.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}

namespace features::lobby {
class GameInfo;
}

namespace features::lobby::LobbyGameSearch {

class RectGameIcon : public GameIcons::GameIcon {
public:
    struct RudevavLook {
        std::string_view overlay;
        std::string_view header;
    };
    // The search overlay and header image of a single rudevav of that kind.
    static std::optional<RudevavLook> RudevavLookOf(core::data::RudevavType type);

    // --- Set in the template
    foundation::SkinableImage* rudevavHeader = nullptr;

    // The entry the tile shows.
    std::weak_ptr<GameInfo> Info;

    void PlayAnimation(RectIconAnimations kind, std::function<void()> onComplete);
    // Looked up on first use.
    RectIconAnimation* Animation();

    // Public for the tests: what the tile places over its artwork.
    std::vector<std::string> GetOverlaysTemplateAddresses(
        const core::data::Data::Game& game) override;

protected:
    std::string IconUrl() const override;
    void OnGameHoldDown() override;
    void OnHide() override;

private:
    platform::engine::Ref<RectIconAnimation> _animation;
};

}  // namespace features::lobby::LobbyGameSearch
