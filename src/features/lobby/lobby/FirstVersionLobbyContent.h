#pragma once
// The compiled-in first-version lobby (namespace features::lobby): the base-scene frame with
// the LobbyScene controller; under its backdrop the lobby content (the horizontal list), the
// rotating teaser strip at the left, a top bar per screen shape (title and home button), the
// bottom bar with the teaser strip and the feature bar's open button, and the side menu over all of
// them. The bars and the strip start outside the screen; the controller slides them in.
//
//   BuiltInContent::RegisterScene(address, labels, &BuildFirstVersionLobbyScene);
//
// Rules: main thread only; call from a scene builder.

namespace platform::engine {
class Scene;
}

namespace features::lobby {

void BuildFirstVersionLobbyScene(platform::engine::Scene& scene);

}  // namespace features::lobby
