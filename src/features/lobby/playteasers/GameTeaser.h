#pragma once
// GameTeaser: the play scene's slot for one feature's game teaser, the panel beside the
// running game (namespace features::lobby). It loads the panel of the feature the player
// asked for, shows a loader meanwhile, and tells the play scene which area the page keeps.
//
//   auto& slot = BuildGameTeaser(playCanvas);
//   slot.ContentUpdate.Subscribe([&](RectTransform& area) { page.FitInto(area); });
//   slot.Deactivated.Subscribe([&] { page.FitInto(fullArea); tabs.SlideIn(); });
//   slot.Activate(feature);          // the feature's first Game teaser
//   slot.DeactivateCurrent();        // the shown panel plays its exit and goes
//
// States: idle -> loading (Activate; the loader becomes visible after 0.3 s and the page
// makes room for it after 0.3 s) -> shown (the view's DefaultGameTeaser activated, the loader
// gone, ContentUpdate with the view's area) -> closing (DeactivateCurrent) -> idle when the
// teaser is removed (its close animation ended, the loader was swiped away, or the feature
// withdrew it): Deactivated, and the view and the loader are destroyed.
//
// Activate is ignored while loading or closing and for the feature already shown; for another
// feature while one is shown, the shown one closes first and the new one loads once
// Deactivated was raised. A feature without a Game teaser changes nothing.
//
// A view whose activation fails (no DefaultGameTeaser, or its Activate throws) is logged as
// "GameViewTeaser couldn't be loaded.\nException: <what>" on "teasersystem", destroyed, and its
// teaser ends as on a removal, so that the page gets its area back and the next Activate
// loads normally.
//
// Rules: main thread only. The timers are delayed actions of this component.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class RectTransform;
}
namespace core::feature {
class BaseTeaserable;
}
namespace core::Teasers {
class Teaser;
}
namespace ui {
class DefaultGameTeaser;
}

namespace features::lobby {

class GameTeaserLoader;

class GameTeaser : public platform::engine::Component {
public:
    static constexpr double LoaderDelay = 0.3;
    static constexpr std::string_view LoaderActionId = "loader";
    static constexpr std::string_view ViewportActionId = "GameViewTeaserLoader";

    // --- Set in the scene
    // Object-template address of the GameTeaserLoader; empty: no loader.
    std::string gameViewTeaserLoader;

    platform::engine::Event<> Activated;
    platform::engine::Event<> Deactivated;
    platform::engine::Event<platform::ui::RectTransform&> ContentUpdate;

    bool Active() const { return static_cast<bool>(_activeTeaserable); }
    bool IsLoading() const { return _isLoading; }
    core::feature::BaseTeaserable* ActiveTeaserable() const { return _activeTeaserable.Get(); }
    ui::DefaultGameTeaser* ActiveView() const { return _active.Get(); }
    GameTeaserLoader* Loader() const { return _loader.Get(); }

    void Activate(core::feature::BaseTeaserable& teaserable);
    void DeactivateCurrent();

protected:
    void OnDestroy() override;

private:
    void StartLoading(core::feature::BaseTeaserable& teaserable);
    void OnViewLoaded(platform::engine::Object& view);
    void OnTeaserRemoved();

    bool _isLoading = false;
    platform::engine::Ref<ui::DefaultGameTeaser> _active;
    platform::engine::Ref<core::feature::BaseTeaserable> _activeTeaserable;
    platform::engine::Ref<GameTeaserLoader> _loader;
    platform::engine::Ref<platform::engine::Object> _view;
    std::shared_ptr<core::Teasers::Teaser> _teaser;
    std::string _name;
    platform::engine::Subscription _removed;
    platform::engine::Subscription _loaderClosed;
    platform::engine::Subscription _pendingSwitch;
};

}  // namespace features::lobby
