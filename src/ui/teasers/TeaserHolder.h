#pragma once
// TeaserHolder: one place of a teaser list (namespace ui), owned by its TeaserList. A holder
// object "TeaserHolder [<name>]" under the list carries the child "Animated", under which the
// loader shows until the teaser's view has loaded, and then the view.
//
//   auto holder = std::make_shared<TeaserHolder>("shop", teaser, listObject);
//   holder->AddLoader(loaderRect);        // hidden until its own skinned content has loaded
//   holder->AddTeaser(view);              // later, when the view arrives
//   holder->FitView(220);                 // a list's places, not a stretched big teaser
//   holder->DestroyLoader();
//   holder->PlaySlideAnimation(0.3f, 0.1f);
//
// Rules: main thread only. The objects belong to the scene: every accessor reads null once
// they are destroyed.

#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui
namespace core::Teasers {
class Teaser;
}

namespace ui {

class DefaultTeaser;

class TeaserHolder {
public:
    static constexpr double SlideFromX = 250;

    TeaserHolder(const std::string& name, std::shared_ptr<core::Teasers::Teaser> teaser,
                 platform::engine::Object& parent);
    TeaserHolder(const TeaserHolder&) = delete;
    TeaserHolder& operator=(const TeaserHolder&) = delete;

    void AddLoader(platform::ui::RectTransform& loader);
    void AddTeaser(DefaultTeaser& view);
    void StretchToParent();
    // A holder without a size of its own (no loader, no layout cell) takes the view's size, so
    // the list's layout spaces its places, shrunk to maxHeight where one is given (not 0); a
    // view larger than its holder is scaled down to fit. Either keeps the view's proportions.
    void FitView(double maxHeight = 0);
    void DestroyLoader();
    void DestroyHolder();

    const std::shared_ptr<core::Teasers::Teaser>& Teaser() const { return _teaser; }
    // The rectangles; nullptr once their objects are gone.
    platform::ui::RectTransform* Holder() const;
    platform::ui::RectTransform* Animated() const;
    platform::ui::RectTransform* Loader() const;
    DefaultTeaser* View() const { return _defaultTeaser.Get(); }
    const std::string& Name() const { return _teaserName; }
    // The canvas group of "Animated", added when missing; nullptr once it is gone.
    platform::ui::CanvasGroup* CGroup();

    // Fades "Animated" in from alpha 0 and slides its anchored x from 250 to 0 (OutBack),
    // both over duration after delay.
    void PlaySlideAnimation(float duration, float delay);

private:
    std::shared_ptr<core::Teasers::Teaser> _teaser;
    std::string _teaserName;
    platform::engine::Ref<platform::engine::Object> _holder;
    platform::engine::Ref<platform::engine::Object> _animated;
    platform::engine::Ref<platform::engine::Object> _loader;
    platform::engine::Ref<DefaultTeaser> _defaultTeaser;
    platform::engine::Ref<platform::ui::CanvasGroup> _animatedCg;
    platform::tween::TweenHandle _fadeTweener;
    platform::tween::TweenHandle _positionTweener;
};

}  // namespace ui
