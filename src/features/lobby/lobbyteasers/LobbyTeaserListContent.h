#pragma once
// The compiled-in pieces of the lobby's teaser lists (namespace features::lobby): the banner's
// page dot and loading placeholder, and builders that put the rotating banner and the teaser
// strip under a parent of the lobby scene.
//
//   features::lobby::RegisterLobbyTeaserListContent({"default"});   // before the skin index
//   auto& banner = BuildRotationTeaserStrip(*lobbyCanvas);          // in the lobby's builder
//   auto& strip = BuildLobbyTeaserStrip(*lobbyCanvas);
//
// The banner: "TeaserRotation" (BannerSize, masked) with a horizontal ScrollRect and a
// ScrollSnap whose page changes reach the list's SetPagination; its "Content" carries the
// RotationTeaserList (kind Rotation, a page a teaser, dots under "Pagination", a turn every
// 5 seconds). The strip: "LobbyTeasers" with a horizontal ScrollRect whose "Content" carries
// the LobbyTeaserList (kind Lobby) and the horizontal layout group it refreshes. Both contents
// grow with their teasers; the objects' placement is the caller's.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}

namespace features::lobby {

class LobbyTeaserList;
class RotationTeaserList;

// Registry addresses (content addresses are lower-case).
inline constexpr std::string_view PaginationDotAddress = "lobby/prefabs/paginationdot";
inline constexpr std::string_view RotationTeaserLoaderAddress =
    "lobby/prefabs/rotationteaserloader";

inline constexpr platform::engine::Vector2 BannerSize{600, 260};
inline constexpr double StripHeight = 220;

void RegisterLobbyTeaserListContent(std::vector<std::string> skinLabels);

RotationTeaserList& BuildRotationTeaserStrip(platform::engine::Object& parent);
LobbyTeaserList& BuildLobbyTeaserStrip(platform::engine::Object& parent);

}  // namespace features::lobby
