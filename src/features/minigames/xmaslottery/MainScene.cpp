/*
 * Fills the home view once on opening and again whenever the event raises Updated, both through
 * OnUpdated, and holds the subscription in _updated until the scene is destroyed.
 */
#include "features/minigames/xmaslottery/MainScene.h"

#include "features/minigames/xmaslottery/HelpView.h"
#include "features/minigames/xmaslottery/HomeView.h"
#include "features/minigames/xmaslottery/XmasLotteryEvent.h"
#include "features/shop/shopv2/ShopV2Feature.h"

namespace features::minigames::XmasLottery {

void MainScene::Initialize(const core::scenes::SceneParameter&) {
    if (auto* view = help.Get()) {
        view->Initialize(true);
    }
    if (auto* view = home.Get()) {
        view->Initialize(false);
    }
    // Called directly so that the amount shows before the first Updated arrives.
    OnUpdated();
    if (auto* event = Event::Instance()) {
        const platform::engine::Ref<MainScene> self(this);
        _updated = event->Updated.SubscribeScoped([self](Event&) {
            if (auto* scene = self.Get()) {
                scene->OnUpdated();
            }
        });
    }
}

void MainScene::OnUpdated() {
    const auto* event = Event::Instance();
    // Without an event the amount label keeps what it shows.
    if (auto* view = home.Get(); view && event) {
        view->UpdateView(event->Amount());
    }
}

void MainScene::ToTheShop() {
    // Nothing after the close reads a member of this scene; without a shop feature the scene just
    // closes.
    CloseScene();
    if (auto* shop = shop::ShopV2::Feature::Instance()) {
        shop->OpenShop();
    }
}

void MainScene::OnDestroy() {
    _updated.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::minigames::XmasLottery
