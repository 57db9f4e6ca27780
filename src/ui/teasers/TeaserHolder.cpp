/*
 * Builds one place of a teaser list from two nested objects and drives what is shown in it. The
 * outer object carries the size that the list's layout works with, while the inner one is faded
 * and slid, so the animation does not disturb the list's spacing. A loader sits under the inner
 * object first, then the teaser's view, which is either stretched or scaled to fit. The scene owns
 * these objects and may destroy them at any time, so each step looks them up again through a Ref
 * and does nothing when they are gone.
 */
#include "ui/teasers/TeaserHolder.h"

#include <algorithm>
#include <utility>

#include "foundation/assets/AssetPreloader.h"
#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/teasers/DefaultTeaser.h"

namespace ui {

using platform::engine::Object;
using platform::engine::Ref;
using platform::tween::Tweens;
using platform::ui::RectTransform;

namespace {

// A new object under parent with neutral local values.
RectTransform& CreateUnder(std::string name, Object& parent) {
    Object& object = Object::Create(std::move(name), &parent);
    auto& rect = platform::ui::EnsureRect(object);
    object.GetTransform().SetLocalScale({1, 1, 1});
    object.GetTransform().SetLocalEulerAngles({0, 0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace

TeaserHolder::TeaserHolder(const std::string& name, std::shared_ptr<core::Teasers::Teaser> teaser,
                           Object& parent)
    : _teaser(std::move(teaser)), _teaserName("TeaserHolder [" + name + "]") {
    auto& holder = CreateUnder(_teaserName, parent);
    // No size until a loader, a layout cell or the view gives it one.
    holder.SetSizeDelta({0, 0});
    _holder = &holder.GetObject();
    auto& animated = CreateUnder("Animated", holder.GetObject());
    animated.SetSizeDelta({0, 0});
    _animated = &animated.GetObject();
}

RectTransform* TeaserHolder::Holder() const {
    auto* object = _holder.Get();
    return object ? &platform::ui::EnsureRect(*object) : nullptr;
}

RectTransform* TeaserHolder::Animated() const {
    auto* object = _animated.Get();
    return object ? &platform::ui::EnsureRect(*object) : nullptr;
}

RectTransform* TeaserHolder::Loader() const {
    auto* object = _loader.Get();
    return object ? &platform::ui::EnsureRect(*object) : nullptr;
}

// The holder takes the loader's size, and keeps it after DestroyLoader, so a later FitView scales
// the view into that room instead of resizing the holder.
void TeaserHolder::AddLoader(RectTransform& loader) {
    auto* animated = _animated.Get();
    auto* holder = Holder();
    if (!animated || !holder) {
        return;
    }
    Object& object = loader.GetObject();
    object.SetName("Loader");
    object.SetParent(animated, false);
    holder->SetSizeDelta(loader.SizeDelta());
    object.SetActive(false);
    _loader = &object;
    const Ref<Object> shown(&object);
    // The callback ignores its result, so the loader appears whether or not preloading succeeded.
    // It holds only a Ref because DestroyLoader may run before the preload ends.
    foundation::AssetPreloader::PreloadChildren(object, true, false, [shown](bool) {
        if (auto* target = shown.Get()) {
            target->SetActive(true);
        }
    }).Forget();
}

// Must come before StretchToParent and FitView, which work on the view recorded here.
void TeaserHolder::AddTeaser(DefaultTeaser& view) {
    auto* animated = _animated.Get();
    if (!animated) {
        return;
    }
    _defaultTeaser = &view;
    view.GetObject().SetName(_teaserName);
    view.GetObject().SetParent(animated, false);
}

void TeaserHolder::StretchToParent() {
    if (auto* animated = Animated()) {
        foundation::ExtensionMethods::StretchToParent(*animated);
    }
    if (auto* view = _defaultTeaser.Get()) {
        foundation::ExtensionMethods::StretchToParent(platform::ui::EnsureRect(view->GetObject()));
    }
}

// With no room of its own and maxHeight 220, a holder given a 400 x 440 view becomes 200 x 220 and
// the view gets scale 0.5. A holder already 300 x 100 keeps its size and scales a 600 x 100 view
// by 0.5.
void TeaserHolder::FitView(double maxHeight) {
    auto* holder = Holder();
    auto* view = _defaultTeaser.Get();
    if (!holder || !view) {
        return;
    }
    const auto size = platform::ui::EnsureRect(view->GetObject()).GetRect();
    // A view without a size would make the divisions below meaningless, so it keeps its scale.
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    auto room = holder->GetRect();
    if (room.width <= 0 || room.height <= 0) {
        const double shrink = maxHeight > 0 ? std::min(1.0, maxHeight / size.height) : 1.0;
        room.width = size.width * shrink;
        room.height = size.height * shrink;
        holder->SetSizeDelta({room.width, room.height});
        platform::ui::LayoutRebuilder::MarkLayoutForRebuild(*holder);
    }
    // The smaller ratio decides, so both sides fit; the cap of 1 keeps a small view from being
    // enlarged.
    const double scale = std::min({1.0, room.width / size.width, room.height / size.height});
    view->GetObject().GetTransform().SetLocalScale({scale, scale, 1});
}

void TeaserHolder::DestroyLoader() {
    if (auto* loader = _loader.Get()) {
        Object::Destroy(*loader);
    }
}

// The tweens are stopped first, so neither goes on driving an object that is about to go.
void TeaserHolder::DestroyHolder() {
    _fadeTweener.Kill();
    _positionTweener.Kill();
    if (auto* holder = _holder.Get()) {
        Object::Destroy(*holder);
    }
}

// Looks the group up once and then reuses it; a group already on the object is taken over before a
// new one is added.
platform::ui::CanvasGroup* TeaserHolder::CGroup() {
    auto* animated = _animated.Get();
    if (!_animatedCg && animated) {
        auto* group = animated->GetComponent<platform::ui::CanvasGroup>();
        _animatedCg = group ? group : &animated->AddComponent<platform::ui::CanvasGroup>();
    }
    return _animatedCg.Get();
}

void TeaserHolder::PlaySlideAnimation(float duration, float delay) {
    auto* animated = Animated();
    auto* group = CGroup();
    if (!animated || !group) {
        return;
    }
    // The start state is applied at once, so the content is already invisible and shifted while
    // the delay runs.
    group->SetAlpha(0);
    animated->SetAnchoredPosition({SlideFromX, animated->AnchoredPosition().y});
    // A repeated call replaces the running tweens; otherwise two of them would write the same
    // alpha and position.
    _fadeTweener.Kill();
    _positionTweener.Kill();
    const Ref<platform::ui::CanvasGroup> fading(group);
    _fadeTweener = Tweens::Float(0, 1, duration,
                                 [fading](double alpha) {
                                     if (auto* target = fading.Get()) {
                                         target->SetAlpha(alpha);
                                     }
                                 })
                       .SetDelay(delay)
                       .SetTarget(*group);
    const Ref<Object> sliding(&animated->GetObject());
    _positionTweener =
        Tweens::To<double>(
            [sliding] {
                auto* target = sliding.Get();
                return target ? platform::ui::EnsureRect(*target).AnchoredPosition().x : 0.0;
            },
            [sliding](double x) {
                if (auto* target = sliding.Get()) {
                    auto& rect = platform::ui::EnsureRect(*target);
                    // Only x is driven; y is read again at each step, so a vertical change made
                    // during the slide survives. OutBack carries x a little past 0 before it
                    // settles.
                    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
                }
            },
            0.0, duration)
            .SetEase(platform::tween::Ease::OutBack)
            .SetDelay(delay)
            .SetTarget(*animated);
}

}  // namespace ui
