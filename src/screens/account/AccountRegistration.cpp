// The account screens' own additions: the group sign-on's popup, its app reload, the e-mail
// registration's scenes, and the player-view lines of the sign-in page, the login popup's error
// and the registration.

#include <string>
#include <vector>

#include "core/feature/FeatureRegistry.h"
#include "screens/account/EmailRegistrationContent.h"
#include "screens/account/KalvoLoginBgSceneContent.h"
#include "screens/account/LoginErrorLine.h"
#include "screens/account/LoginScene.h"
#include "screens/account/SignInPageLine.h"
#include "screens/account/SignUpLine.h"
#include "services/signin/KalvoSSO.h"

CASINO_FEATURE_REGISTRATION(screens, account) {
    using services::signin::KalvoSSO;
    registration.AddContent(&screens::account::RegisterKalvoLoginBgSceneContent);
    registration.AddPlayerLine<screens::account::SignInPageLine>();
    registration.AddContent(&screens::account::RegisterEmailRegistrationContent);
    registration.AddPlayerLine<screens::account::LoginErrorLine>();
    registration.AddPlayerLine<screens::account::SignUpLine>();
    registration.AddHooks([] { KalvoSSO::SetReloadHook(&screens::account::LoginScene::ReloadApp); },
                          [] {
                              return KalvoSSO::GetReloadHook()
                                         ? std::vector<std::string>{}
                                         : std::vector<std::string>{"KalvoSSO.reload"};
                          });
}
