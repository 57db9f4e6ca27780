// The account screens' own additions: the group sign-on's popup, its app reload, the e-mail
// registration's and the support's scenes, the app's quit, and the player-view lines of the sign-in
// page, the login popup's error and the registration.

#include <string>
#include <vector>

#include "core/feature/FeatureRegistry.h"
#include "platform/engine/Application.h"
#include "screens/account/AccountLogChannel.h"
#include "screens/account/DeleteAccountScene.h"
#include "screens/account/EmailRegistrationContent.h"
#include "screens/account/KalvoLoginBgSceneContent.h"
#include "screens/account/LoginErrorLine.h"
#include "screens/account/LoginScene.h"
#include "screens/account/SignInPageLine.h"
#include "screens/account/SignUpLine.h"
#include "screens/account/SupportContent.h"
#include "services/signin/KalvoSSO.h"

CASINO_FEATURE_REGISTRATION(screens, account) {
    using services::signin::KalvoSSO;
    registration.AddContent(&screens::account::RegisterKalvoLoginBgSceneContent);
    registration.AddPlayerLine<screens::account::SignInPageLine>();
    registration.AddContent(&screens::account::RegisterEmailRegistrationContent);
    registration.AddContent(&screens::account::RegisterSupportContent);
    registration.AddLogChannel(screens::account::LogChannelName);
    registration.AddPlayerLine<screens::account::LoginErrorLine>();
    registration.AddPlayerLine<screens::account::SignUpLine>();
    using screens::account::DeleteAccountScene;
    registration.AddHooks(
        [] {
            KalvoSSO::SetReloadHook(&screens::account::LoginScene::ReloadApp);
            DeleteAccountScene::SetQuitHook(&platform::engine::Application::Quit);
        },
        [] {
            std::vector<std::string> unset;
            if (!KalvoSSO::GetReloadHook()) {
                unset.emplace_back("KalvoSSO.reload");
            }
            if (!DeleteAccountScene::GetQuitHook()) {
                unset.emplace_back("DeleteAccountScene.quit");
            }
            return unset;
        });
}
