/*
 * Shows and hides a view either at once or by fading the alpha of its canvas group. Show and Hide
 * share one tween handle and kill its tween first, so two fades never write the alpha together.
 * Subclasses hook in through OnVisible, called before the view is activated, and OnFullyVisible,
 * called at full alpha. The tween callbacks hold a Ref to the view and check it on each call.
 */
#include "features/minigames/xmaslottery/SceneView.h"

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace features::minigames::XmasLottery {

platform::ui::CanvasGroup* SceneView::Group() {
    // Found or added on first use and then cached, so a template need not supply the canvas group.
    if (!_group) {
        _group = GetObject().GetComponent<platform::ui::CanvasGroup>();
        if (!_group) {
            _group = &GetObject().AddComponent<platform::ui::CanvasGroup>();
        }
    }
    return _group;
}

void SceneView::Initialize(bool startHidden) {
    if (startHidden) {
        Hide(true);
    } else {
        Show(true);
    }
}

void SceneView::Show(bool atOnce) {
    OnVisible();
    GetObject().SetActive(true);
    // Ends a running fade-out, whose completion would otherwise deactivate the view just shown.
    _tweener.Kill();
    if (atOnce) {
        Group()->SetAlpha(1);
        OnFullyVisible();
        return;
    }
    const platform::engine::Ref<SceneView> self(this);
    _tweener = platform::tween::Tweens::Float(0, 1, transitionSpeed,
                                              [self](double alpha) {
                                                  if (auto* view = self.Get()) {
                                                      view->Group()->SetAlpha(alpha);
                                                  }
                                              })
                   .SetTarget(*this)
                   .OnComplete([self] {
                       if (auto* view = self.Get()) {
                           view->OnFullyVisible();
                       }
                   });
}

void SceneView::Hide(bool atOnce) {
    // A fade-in left running would go on raising the alpha of a view that is being hidden.
    _tweener.Kill();
    if (atOnce) {
        Group()->SetAlpha(0);
        GetObject().SetActive(false);
        return;
    }
    const platform::engine::Ref<SceneView> self(this);
    _tweener = platform::tween::Tweens::Float(1, 0, transitionSpeed,
                                              [self](double alpha) {
                                                  if (auto* view = self.Get()) {
                                                      view->Group()->SetAlpha(alpha);
                                                  }
                                              })
                   .SetTarget(*this)
                   .OnComplete([self] {
                       // Deactivated only at the end, since an inactive view would not be seen
                       // fading.
                       if (auto* view = self.Get()) {
                           view->GetObject().SetActive(false);
                       }
                   });
}

void SceneView::OnDestroy() {
    _tweener.Kill();
}

}  // namespace features::minigames::XmasLottery
