/*
 * Maps a game's publisher key to a logo address and puts that logo on the game's lobby tile.
 * Initialize takes the game from the parent icon, asks PublisherLogo for the address and hands it
 * to the image wired in the template. The lookup reads a constant table and keeps no state between
 * calls.
 */
#include "features/lobby/locks/PublisherOverlay.h"

#include <array>
#include <string>
#include <utility>

#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/SkinableImage.h"

namespace features::lobby {

namespace {

using Row = std::pair<std::string_view, std::string_view>;

// Publisher keys of the catalogue and their logos; studios that were renamed or merged keep
// their old keys next to the new ones.
constexpr std::array<Row, 20> PublisherLogos = {{
    {"gamomat", "lobby/publisher/gamomat"},
    {"gamomat-classic", "lobby/publisher/gamomat"},
    {"netent", "lobby/publisher/netent"},
    {"netent-live", "lobby/publisher/netent"},
    {"spinomenal", "lobby/publisher/spinomenal"},
    {"studio-one", "lobby/publisher/studio-one"},
    {"studio-one-mobile", "lobby/publisher/studio-one"},
    {"studio-two", "lobby/publisher/studio-two"},
    {"studio-two-html5", "lobby/publisher/studio-two"},
    {"vantaro", "lobby/publisher/vantaro"},
    {"vantaro-originals", "lobby/publisher/vantaro"},
    {"vantaro-studios", "lobby/publisher/vantaro"},
    {"reelworks", "lobby/publisher/reelworks"},
    {"reelworks-legacy", "lobby/publisher/reelworks"},
    {"brightplay", "lobby/publisher/brightplay"},
    {"lunaris", "lobby/publisher/lunaris"},
    {"lunaris-games", "lobby/publisher/lunaris"},
    {"northlight", "lobby/publisher/northlight"},
    {"kestrel", "lobby/publisher/kestrel"},
    {"oakfield", "lobby/publisher/oakfield"},
}};

}  // namespace

// Scans the table row by row and compares whole keys, so a variant needs a row of its own:
// "gamomat-classic" finds "lobby/publisher/gamomat" through its own entry, not through its prefix.
// The returned view points at a string literal and stays valid for the whole run.
std::optional<std::string_view> PublisherOverlay::PublisherLogo(std::string_view publisher) {
    for (const auto& [key, logo] : PublisherLogos) {
        if (key == publisher) {
            return logo;
        }
    }
    return std::nullopt;
}

void PublisherOverlay::Initialize(GameIcons::GameIcon& parentGameIcon) {
    const auto& game = parentGameIcon.Game();
    if (!game) {
        return;
    }
    const auto logo = PublisherLogo(game->Publisher());
    if (!logo) {
        // Logged before the image is checked, so an unlisted key is reported even when the
        // template has no logo image.
        foundation::Log::Unicorn(
            "Missing GameLogo: " + game->Publisher() + " GAME: " + game->Name(),
            foundation::LogChannel::Lobby);
        return;
    }
    if (publisherLogo) {
        publisherLogo->SetAddress(std::string(*logo));
    }
}

}  // namespace features::lobby
