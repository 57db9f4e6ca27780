/*
 * Slides and fades a tab's holder between its resting place at y = 0 and a place off screen.
 * Initialize must come first: it stores the transition settings that Show and Hide need and leaves
 * the tab hidden. Show and Hide each stop the running tweens and start new ones, kept in the two
 * handles, so the latest call decides where the holder ends. Tween callbacks reach the view and
 * its group through Refs, which read as null once the object is gone.
 */
#include "features/profile/profile/View.h"

#include <utility>

#include "features/profile/profile/ProfileLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::profile::ProfileV2 {

namespace {

constexpr std::string_view NotInitialized = "Transition data is not initialized";

}  // namespace

void View::Initialize(const ViewTransitionData& transitionData) {
    _transition = transitionData;
    // Makes the drawing order among siblings follow the tab order.
    GetObject().SetSiblingIndex(static_cast<std::size_t>(Order()));
    HideImmediately();
}

void View::UpdateView(const DataResponse& data) {
    _data = data;
}

platform::engine::Object* View::Holder() const {
    return GetObject().ChildCount() > 0 ? &GetObject().Child(0) : nullptr;
}

platform::ui::CanvasGroup* View::HolderGroup() const {
    auto* holder = Holder();
    if (!holder) {
        return nullptr;
    }
    // Looked up at each call and added on first need, so callers have to check only for a missing
    // holder.
    auto* group = holder->GetComponent<platform::ui::CanvasGroup>();
    return group ? group : &holder->AddComponent<platform::ui::CanvasGroup>();
}

void View::HideImmediately() {
    if (auto* group = HolderGroup()) {
        group->SetAlpha(0);
    }
    if (auto* holder = Holder()) {
        holder->SetActive(false);
    }
}

double View::OffScreenY(int otherOrder) const {
    const double distance = _transition ? _transition->moveDistance : 0;
    const bool higher = Order() > otherOrder;
    const bool reverse = _transition ? _transition->reverseScrollDirection : true;
    // With moveDistance 1000 and reverseScrollDirection true, going from tab 0 to tab 2 gives
    // -1000 for the entering tab 2 and +1000 for the leaving tab 0. Both therefore move towards
    // larger y, like one scrolling page; going back turns both round.
    return higher == reverse ? -distance : distance;
}

double View::HolderY() const {
    auto* holder = Holder();
    return holder ? platform::ui::EnsureRect(*holder).AnchoredPosition().y : 0;
}

void View::SetHolderY(double y) {
    if (auto* holder = Holder()) {
        auto& rect = platform::ui::EnsureRect(*holder);
        // Writes x as 0 too, so a horizontal offset set in the scene is lost at the first slide.
        rect.SetAnchoredPosition({0, y});
    }
}

void View::KillTweens() {
    _move.Kill();
    _fade.Kill();
}

// Without a holder or before Initialize it returns early and onShown isn't called, so nothing
// essential should depend on that callback alone.
void View::Show(int lastOrder, std::function<void()> onShown) {
    if (!_transition) {
        foundation::Log::Error(NotInitialized, LogChannelName);
        return;
    }
    auto* holder = Holder();
    if (!holder) {
        return;
    }
    holder->SetActive(true);
    // Must come before the tween is made, because the tween takes its start value from HolderY.
    SetHolderY(OffScreenY(lastOrder));
    auto* group = HolderGroup();
    if (_transition->fade) {
        group->SetAlpha(0);
    }
    KillTweens();
    const platform::engine::Ref<View> self(this);
    _move = platform::tween::Tweens::Float(HolderY(), 0, _transition->moveDuration,
                                           [self](double y) {
                                               if (auto* view = self.Get()) {
                                                   view->SetHolderY(y);
                                               }
                                           })
                .SetEase(_transition->easeIn)
                .SetTarget(*this)
                .OnComplete([onShown = std::move(onShown)] {
                    // Called at the end of the slide, not of the fade, which has its own duration
                    // and may still be running.
                    if (onShown) {
                        onShown();
                    }
                });
    if (_transition->fade) {
        const platform::engine::Ref<platform::ui::CanvasGroup> fade(*group);
        _fade =
            platform::tween::Tweens::Float(0, 1, _transition->fadeDuration, [fade](double alpha) {
                if (auto* g = fade.Get()) {
                    g->SetAlpha(alpha);
                }
            }).SetTarget(*this);
    }
}

// Starts from the holder's current position, unlike Show, so a tab hidden halfway through its
// entrance turns from where it is.
void View::Hide(int nextOrder) {
    if (!_transition) {
        foundation::Log::Error(NotInitialized, LogChannelName);
        return;
    }
    KillTweens();
    auto* holder = Holder();
    if (!holder) {
        return;
    }
    const platform::engine::Ref<View> self(this);
    _move =
        platform::tween::Tweens::Float(HolderY(), OffScreenY(nextOrder), _transition->moveDuration,
                                       [self](double y) {
                                           if (auto* view = self.Get()) {
                                               view->SetHolderY(y);
                                           }
                                       })
            .SetEase(_transition->easeOut)
            .SetTarget(*this)
            .OnComplete([self] {
                // The holder is switched off only once the slide has ended, as doing it earlier
                // would cut the animation short.
                if (auto* view = self.Get(); view && view->Holder()) {
                    view->Holder()->SetActive(false);
                }
            });
    if (_transition->fade) {
        auto* group = HolderGroup();
        const platform::engine::Ref<platform::ui::CanvasGroup> fade(*group);
        // Begins at the current alpha: hiding a tab that has faded in to 0.6 runs from 0.6 to 0
        // without a flash.
        _fade = platform::tween::Tweens::Float(group->Alpha(), 0, _transition->fadeDuration,
                                               [fade](double alpha) {
                                                   if (auto* g = fade.Get()) {
                                                       g->SetAlpha(alpha);
                                                   }
                                               })
                    .SetTarget(*this);
    }
}

void View::OnDestroy() {
    KillTweens();
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
