#pragma once
// PublisherOverlay: the logo of the studio that made the tile's game (namespace
// features::lobby). The game's publisher key is looked up in PublisherLogos (exact, case
// sensitive); several keys may share one logo. An unlisted or empty key logs "Missing GameLogo:
// <publisher> GAME: <name>" as a should-not-happen line and the image keeps what the template
// shows. A tap does nothing.
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "features/lobby/gameicons/GameIconOverlayBase.h"

namespace foundation {
class SkinableImage;
}

namespace features::lobby {

class PublisherOverlay : public GameIcons::GameIconOverlayBase {
public:
    // --- Set in the template
    foundation::SkinableImage* publisherLogo = nullptr;

    // The logo address of a publisher key ("lobby/publisher/..."), none when unlisted.
    static std::optional<std::string_view> PublisherLogo(std::string_view publisher);

    void Initialize(GameIcons::GameIcon& parentGameIcon) override;
};

}  // namespace features::lobby
