#pragma once
// KalvoLoginBgScene: the controller of the group sign-on's popup "login/kalvologinbgscene".
// The popup lies under the sign-in page: when it opens it starts the sign-on package's sign-in
// with the page's top margin at a tenth of the screen height (the popup's own bar with its
// close button stays free) and an opaque page, without waiting for it.
//
//   scenes.ShowPopupScene(std::string(services::signin::KalvoSSO::PopupAddress));
//
// Close (the close button, or any close request) removes the page (the package raises
// SignInRemoved) and closes the popup; that sign-in then never ends. A popup that goes
// another way (an app reload) takes a page still shown with it.
//
// Rules: main thread only. Kalvo::Init has run (KalvoSSO opens the popup).

#include "core/scenes/SceneController.h"

namespace screens::account {

class KalvoLoginBgScene : public core::scenes::SceneController {
public:
    static constexpr double PageTopShare = 0.1;

    // --- Bound to the close button by the scene template
    void Close();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;
};

}  // namespace screens::account
