/*
 * Ties the sign-in page's life to the popup: opening starts the sign-in, and both closing and
 * destruction remove the page.
 */
#include "screens/account/KalvoLoginBgScene.h"

#include "foundation/LogChannels.h"
#include "platform/ui/Screen.h"
#include "services/signin/kalvo/Authentication.h"
#include "services/signin/kalvo/Kalvo.h"

namespace screens::account {

namespace kalvo = services::signin::kalvo;

void KalvoLoginBgScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    auto* auth = kalvo::Kalvo::Auth();
    if (!auth) {
        return;
    }
    // The cast drops the fraction: a height of 1334 gives 133.4 and so a margin of 133.
    const int top = static_cast<int>(platform::ui::Screen::Height() * PageTopShare);
    kalvo::AuthOptions options;
    options.SignInViewBackgroundTransparent = false;
    options.SignInViewMargins = kalvo::Margins{0, 0, top, 0};
    auth->AuthenticateAsync(options).Forget(foundation::LogChannel::Sso);
}

void KalvoLoginBgScene::Close() {
    // Auth is asked for only while the package has an instance, so closing also works without one.
    if (auto* auth = kalvo::Kalvo::Instance() ? kalvo::Kalvo::Auth() : nullptr) {
        auth->DestroySignInOverlay();
    }
    CloseScene();
}

void KalvoLoginBgScene::OnRequestCloseScene() {
    Close();
}

void KalvoLoginBgScene::OnDestroy() {
    auto* auth = kalvo::Kalvo::Instance() ? kalvo::Kalvo::Auth() : nullptr;
    // After Close the page may already be gone, so the overlay is destroyed here only if a web
    // view remains.
    if (auth && auth->Handler().HasWebView()) {
        auth->DestroySignInOverlay();
    }
    SceneController::OnDestroy();
}

}  // namespace screens::account
