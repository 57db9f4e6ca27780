#pragma once
// The compiled-in popup "login/kalvologinbgscene" (namespace screens::account): a bar across
// the top tenth of the screen with the headline ("login.kalvo_headline") and the close button
// (CloseButton: KalvoLoginBgScene::Close) above the space the sign-in page covers.
//
//   screens::account::RegisterKalvoLoginBgSceneContent({"default"});
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace screens::account {

void RegisterKalvoLoginBgSceneContent(std::vector<std::string> skinLabels);
void BuildKalvoLoginBgScene(platform::engine::Scene& scene);

}  // namespace screens::account
