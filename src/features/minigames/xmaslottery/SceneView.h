#pragma once
// SceneView: a sub-view of the lottery's scenes that fades in and out through its canvas group
// (namespace features::minigames::XmasLottery).
//
//   view.Initialize(true);   // hidden at once
//   view.FadeIn();           // OnVisible, active, alpha 0 -> 1 over transitionSpeed,
//   OnFullyVisible view.FadeOut();          // alpha 1 -> 0, then inactive
//
// A new fade kills the running one.
//
// Rules: main thread only. The fields are set by the scene template.

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::minigames::XmasLottery {

class SceneView : public platform::engine::Component {
public:
    // --- Set in the scene template
    double transitionSpeed = 0.3;

    void Initialize(bool startHidden);
    void Show(bool atOnce);
    void Hide(bool atOnce);
    void FadeIn() { Show(false); }
    void FadeOut() { Hide(false); }

protected:
    virtual void OnFullyVisible() {}
    virtual void OnVisible() {}
    void OnDestroy() override;

private:
    platform::ui::CanvasGroup* Group();

    platform::ui::CanvasGroup* _group = nullptr;
    platform::tween::TweenHandle _tweener;
};

}  // namespace features::minigames::XmasLottery
