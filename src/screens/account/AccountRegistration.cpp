// The account screens' own additions: the group sign-on's popup, its app reload, and the
// player-view lines of the sign-in page and the login popup's error.

#include <string>
#include <vector>

#include "core/feature/FeatureRegistry.h"
#include "screens/account/KalvoLoginBgSceneContent.h"
#include "screens/account/LoginErrorLine.h"
#include "screens/account/LoginScene.h"
#include "screens/account/SignInPageLine.h"
#include "services/signin/KalvoSSO.h"

CASINO_FEATURE_REGISTRATION(screens, account) {
    using services::signin::KalvoSSO;
    registration.AddContent(&screens::account::RegisterKalvoLoginBgSceneContent);
    registration.AddPlayerLine<screens::account::SignInPageLine>();
    registration.AddPlayerLine<screens::account::LoginErrorLine>();
    registration.AddHooks([] { KalvoSSO::SetReloadHook(&screens::account::LoginScene::ReloadApp); },
                          [] {
                              return KalvoSSO::GetReloadHook()
                                         ? std::vector<std::string>{}
                                         : std::vector<std::string>{"KalvoSSO.reload"};
                          });
}
