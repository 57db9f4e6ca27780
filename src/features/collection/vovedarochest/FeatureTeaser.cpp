/*
 * Draws the chest's state on a teaser and routes taps to the feature. Initialize subscribes to the
 * feature's updates and paints once itself; from then on each update repaints the view through
 * OnUpdate, which keeps no state of its own. If there is no feature at Initialize, the teaser
 * stays as its base set it up and follows nothing.
 */
#include "features/collection/vovedarochest/FeatureTeaser.h"

#include <algorithm>
#include <string>

#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "foundation/extensions/Numbers.h"
#include "platform/engine/Object.h"
#include "ui/ProgressBar.h"

namespace features::collection::VovedaroChest::Teasers {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // The callback holds a Ref instead of this, so an update that arrives after the view is gone
    // is ignored.
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* view = self.Get()) {
            view->OnUpdate(updated);
        }
    });
    OnUpdate(*feature);
}

void FeatureTeaser::OnUpdate(Feature& feature) {
    SetBadgeVisibility(feature.HasNotification());
    const int finished = feature.Chest().CompletedTasksCount();
    // The four icons stand for zero to three finished tasks: with two finished, only icons[2] is
    // active and the text reads "2/3".
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        if (auto* icon = icons[static_cast<std::size_t>(i)].Get()) {
            icon->SetActive(i == finished);
        }
    }
    if (auto* bar = GetProgressBar()) {
        bar->SetProgress(
            foundation::ExtensionMethods::ToFloatPercent(feature.Chest().ProgressInPercent));
        bar->SetProgressText(std::to_string(finished) + "/3");
    }
}

void FeatureTeaser::ClickedInLobbyScene() {
    auto* feature = Feature::Instance();
    if (feature && feature->IsUnlocked()) {
        feature->OpenMainLayer();
    }
}

void FeatureTeaser::ClickedInPlayScene() {
    auto* feature = Feature::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* play = scenes ? scenes->PlayScene() : nullptr;
        play && feature && feature->IsUnlocked()) {
        play->ShowGameTeaser(*feature);
    }
}

void FeatureTeaser::OnDestroy() {
    DefaultFeatureTeaser::OnDestroy();
    _updated = {};
}

}  // namespace features::collection::VovedaroChest::Teasers
