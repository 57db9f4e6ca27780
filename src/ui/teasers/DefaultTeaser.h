#pragma once
// DefaultTeaser: the component at the root of every teaser view, the object template a
// teaser names (namespace ui). Features derive their views from it or from one of its
// subclasses (CountDownTeaser, DefaultProgressTeaser, DefaultFeatureTeaser, DefaultGameTeaser).
//
//   class ShopLobbyTeaser : public DefaultTeaser {
//   protected:
//       void Clicked() override { SceneHelper::ShowShop(""); }
//   };
//   Teaser::SetViewInitializer(&DefaultTeaser::InitializeView);   // the app's wiring, once
//
// A tap on the view's button runs PreClicked: with a teaserAction the action of the teaser
// actions table (TeaserActionClicked) and nothing else; otherwise the breadcrumb
// "Teaser clicked", then ClickedInPlayScene or ClickedInLobbyScene for the active base scene,
// then Clicked in every case.
//
// Rules: main thread only. The view keeps its teaser alive; the teaserable is held weakly.

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace core::Teasers {
class Teaser;
}
namespace core::feature {
class BaseTeaserable;
}

namespace ui {

class DefaultTeaser : public platform::engine::Component {
public:
    // --- Set in the template
    // An action key of TeaserActionsManager, and its parameter.
    std::string teaserAction;
    std::string teaserParam;
    // Whether a locked feature's view blocks its action (DefaultFeatureTeaser).
    bool teaserActionLockBlock = true;

    // The teaser view initializer: Initialize of the view's DefaultTeaser, when it has one.
    static void InitializeView(platform::engine::Object& view, core::Teasers::Teaser& teaser);
    // The Clicked event of the object's DefaultButton; nullptr without one.
    static platform::engine::Event<>* ButtonClicked(platform::engine::Object& object);

    core::Teasers::Teaser* AssociatedTeaser() const { return _teaser.get(); }
    core::feature::BaseTeaserable* AssociatedTeaserable() const { return _teaserable.Get(); }
    bool TeaserActionBlockedWhileLocked() const { return teaserActionLockBlock; }

    // Keeps the teaser and its teaserable; follows the button's clicks.
    virtual void Initialize(core::Teasers::Teaser& teaser);
    void PreClicked();
    // Breadcrumb "Teaser clicked with action", then the action with teaserParam.
    virtual void TeaserActionClicked();

protected:
    virtual void Clicked() {}
    virtual void ClickedInLobbyScene() {}
    virtual void ClickedInPlayScene() {}

    // The teaserable's FeatureName; "" when it is gone or no feature.
    std::string FeatureName() const;
    std::string KindName() const;

private:
    std::shared_ptr<core::Teasers::Teaser> _teaser;
    platform::engine::Ref<core::feature::BaseTeaserable> _teaserable;
    platform::engine::Subscription _click;
};

}  // namespace ui
