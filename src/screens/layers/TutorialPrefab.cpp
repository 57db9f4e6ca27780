/*
 * Prepares the overlay invisible, ties its two tap sources to one close action, and fades it in on
 * Show. Initialize has to come first, since it subscribes the taps and stretches the overlay.
 * Nothing here destroys the overlay; that is left to the close action.
 */
#include "screens/layers/TutorialPrefab.h"

#include <utility>

#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/layers/DorrikCharacter.h"
#include "ui/DefaultButton.h"
#include "ui/ObjectTutorial.h"
#include "ui/Popup.h"

namespace screens::layers::TutorialStory {

void TutorialPrefab::Initialize(const ui::TutorialData&, std::function<void()> close) {
    if (fadeCanvas) {
        fadeCanvas->SetAlpha(0);
    }
    if (dorrik) {
        dorrik->Initialize();
    }
    GetObject().SetAsLastSibling();
    // Both handlers share one function object, because close can be moved from only once. It must
    // hold a callable, as calling an empty std::function throws.
    auto shared = std::make_shared<std::function<void()>>(std::move(close));
    if (bubble) {
        bubble->OnTap.Subscribe([shared] { (*shared)(); });
    }
    if (auto* button = CloseButton()) {
        button->Clicked.Subscribe([shared] { (*shared)(); });
    }
    if (rectTransform) {
        foundation::ExtensionMethods::StretchToParent(*rectTransform);
    }
}

void TutorialPrefab::Show() {
    if (!fadeCanvas) {
        return;
    }
    // Ends a running fade so that two tweens do not set the alpha in turn. The new one starts at
    // the current alpha: from 0.4 it takes the full second for the remaining 0.6.
    _fade.Kill();
    platform::engine::Ref<platform::ui::CanvasGroup> group = fadeCanvas;
    _fade = platform::tween::Tweens::Float(fadeCanvas->Alpha(), 1.0, FadeSeconds,
                                           [group](double alpha) {
                                               if (auto* shown = group.Get()) {
                                                   shown->SetAlpha(alpha);
                                               }
                                           });
    _fade.SetTarget(*fadeCanvas);
}

ui::DefaultButton* TutorialPrefab::CloseButton() {
    // The flag is separate from the pointer so that a missing button is remembered too. A button
    // added after the first call is therefore not found.
    if (!_closeButtonLookedUp) {
        _closeButtonLookedUp = true;
        _closeButton = GetObject().GetComponent<ui::DefaultButton>();
    }
    return _closeButton;
}

void TutorialPrefab::OnDestroy() {
    _fade.Kill();
}

}  // namespace screens::layers::TutorialStory
