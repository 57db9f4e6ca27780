/*
 * Binds a view to its teaser and routes clicks on its button. Initialize stores the teaser and its
 * teaserable and subscribes PreClicked, which runs either the action named in teaserAction or a
 * hook for the active scene followed by Clicked. The name helpers feed the log breadcrumbs and
 * give an empty string when there is nothing to name.
 */
#include "ui/teasers/DefaultTeaser.h"

#include "core/feature/BaseTeaserable.h"
#include "core/feature/IFeature.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserActionsManager.h"
#include "core/feature/TeaserType.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"

namespace ui {

// A view object without a DefaultTeaser component is left as it is.
void DefaultTeaser::InitializeView(platform::engine::Object& view, core::Teasers::Teaser& teaser) {
    if (auto* component = view.GetComponent<DefaultTeaser>()) {
        component->Initialize(teaser);
    }
}

platform::engine::Event<>* DefaultTeaser::ButtonClicked(platform::engine::Object& object) {
    auto* button = object.GetComponent<DefaultButton>();
    return button ? &button->Clicked : nullptr;
}

void DefaultTeaser::Initialize(core::Teasers::Teaser& teaser) {
    // shared_from_this needs a teaser that a shared_ptr already owns; one on the stack would throw
    // std::bad_weak_ptr.
    _teaser = teaser.shared_from_this();
    _teaserable = teaser.AssociatedTeaserable();
    // The button is looked for on the view's own object. Without one the view still gets its
    // teaser but no clicks.
    if (auto* clicked = ButtonClicked(GetObject())) {
        _click = clicked->SubscribeScoped([this] { PreClicked(); });
    }
}

std::string DefaultTeaser::FeatureName() const {
    auto* feature = dynamic_cast<core::feature::IFeature*>(_teaserable.Get());
    return feature ? feature->FeatureName() : std::string();
}

std::string DefaultTeaser::KindName() const {
    return _teaser ? std::string(core::feature::TeaserTypeName(_teaser->Type())) : std::string();
}

void DefaultTeaser::PreClicked() {
    // A configured action replaces the normal click: neither the scene hooks nor Clicked run. The
    // call is virtual, which lets DefaultFeatureTeaser hold the action back while locked; a click
    // without an action does not pass that check.
    if (!teaserAction.empty()) {
        TeaserActionClicked();
        return;
    }
    foundation::Log::Breadcrumb("Teaser clicked", foundation::BreadcrumbMetadata{
                                                      {"Feature-Type", KindName()},
                                                      {"Feature-Name", FeatureName()},
                                                  });
    // The scene hook may destroy this view. The Ref notices that, so Clicked is not called on a
    // dead object, and no member may be touched after the hook without the same test.
    const platform::engine::Ref<DefaultTeaser> self(this);
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        if (scenes->IsPlaySceneActive()) {
            ClickedInPlayScene();
        } else if (scenes->IsLobbySceneActive()) {
            ClickedInLobbyScene();
        }
    }
    // Not tied to a scene: Clicked also runs with no scenes manager, or when neither the play
    // scene nor the lobby is active.
    if (self) {
        Clicked();
    }
}

void DefaultTeaser::TeaserActionClicked() {
    foundation::Log::Breadcrumb("Teaser clicked with action", foundation::BreadcrumbMetadata{
                                                                  {"Feature-Type", KindName()},
                                                                  {"Feature-Name", FeatureName()},
                                                                  {"Teaser-Action", teaserAction},
                                                                  {"Teaser-Param", teaserParam},
                                                              });
    // Two calls in one: GetAction looks up the callable by name, and that is then run with
    // teaserParam.
    core::feature::TeaserActionsManager::GetAction(teaserAction)(teaserParam);
}

}  // namespace ui
