/*
 * Drives the chest list from the moment the scene opens until it is torn down. Opening hides the
 * content and the grid and sends the data request; the answer wires the list and the shop button,
 * then builds one item per listed chest and hands their objects to the list. The handlers hold a
 * Ref to the scene and resolve it when called, so one that fires after the scene has gone does
 * nothing. _items keeps the made items in order, and the two subscriptions last until OnDestroy
 * resets them.
 */
#include "features/shop/paymentbox/MainLayer.h"

#include <algorithm>

#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/paymentbox/AllBoxesView.h"
#include "features/shop/paymentbox/BoxItem.h"
#include "features/shop/paymentbox/BoxesList.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"
#include "ui/SetShown.h"

namespace features::shop::PaymentBox {

// Refs that no longer resolve are left out, so the result can be shorter than _items and a
// position in it need not match one there.
std::vector<BoxItem*> MainLayer::Items() const {
    std::vector<BoxItem*> items;
    for (const auto& item : _items) {
        if (auto* live = item.Get()) {
            items.push_back(live);
        }
    }
    return items;
}

void MainLayer::Initialize(const core::scenes::SceneParameter&) {
    ui::SetShown(content.Get(), false);
    if (auto* grid = allBoxesView.Get()) {
        grid->GetObject().SetActive(false);
    }
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<MainLayer> self(*this);
    feature->SendGetDataRequest([self](const PaymentBoxData&) {
        if (auto* scene = self.Get()) {
            scene->OnAnswer();
        }
    });
}

void MainLayer::OnAnswer() {
    auto* feature = Feature::Instance();
    if (!feature || !feature->IsActive()) {
        CloseScene();
        return;
    }
    ui::SetShown(boxesContainer.Get(), true);
    const platform::engine::Ref<MainLayer> self(*this);
    if (auto* list = boxesList.Get()) {
        // The last-page handler is connected before the list is set up and filled, so no event
        // from either step is missed.
        _lastPage = list->OnReachLastPage.SubscribeScoped([self](const BoxesList::Objects& all) {
            if (auto* scene = self.Get()) {
                scene->ShowAllBoxesInOnePage(all);
            }
        });
        list->Initialize();
    }
    if (auto* shop = shopBtn.Get()) {
        _shop = shop->onClickEvent.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->OpenShop();
            }
        });
    }
    UpdateView(*feature);
}

void MainLayer::UpdateView(const Feature& feature) {
    const auto& data = feature.RequestData();
    if (!data) {
        return;
    }
    if (!feature.HasActiveBox()) {
        // Even with nothing to list, the content must be shown and the spinner removed here, since
        // the return skips the call at the end.
        GenerateCompleted();
        ui::SetShown(boxesContainer.Get(), false);
        return;
    }
    std::vector<platform::engine::Object*> objects;
    const auto add = [&](const BoxData& box) {
        if (auto* item = CreateItem(box)) {
            objects.push_back(&item->GetObject());
        }
    };
    for (const auto& box : data->Active) {
        add(box);
    }
    std::vector<const BoxData*> open;
    for (const auto& box : data->Open) {
        open.push_back(&box);
    }
    // Stable, so each group keeps the order of the data: normal A, Christmas B, normal C,
    // Christmas D becomes B, D, A, C. It sorts pointers because the data is const, and they hold
    // only while data->Open is unchanged.
    std::stable_partition(open.begin(), open.end(),
                          [](const BoxData* box) { return box->IsXMasBox(); });
    for (const auto* box : open) {
        add(*box);
    }
    if (auto* list = boxesList.Get()) {
        list->CreateContent(objects);
    }
    GenerateCompleted();
}

BoxItem* MainLayer::CreateItem(const BoxData& box) {
    auto* holder = boxesContainer.Get();
    if (!boxItemPrefab || !holder) {
        return nullptr;
    }
    BoxItem& item = boxItemPrefab(*holder);
    item.Initialize(box);
    _items.emplace_back(item);
    return &item;
}

void MainLayer::GenerateCompleted() {
    ui::SetShown(content.Get(), true);
    if (auto* loading = spinner.Get()) {
        platform::engine::Object::Destroy(*loading);
    }
}

void MainLayer::ShowAllBoxesInOnePage(const std::vector<platform::engine::Object*>& objects) {
    ui::SetShown(boxesContainer.Get(), false);
    if (auto* grid = allBoxesView.Get()) {
        grid->GetObject().SetActive(true);
        grid->AddChildren(objects);
    }
}

void MainLayer::OpenShop() {
    core::scenes::ScenesManager::Helper().ShowShop();
}

void MainLayer::OnTapHelp() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenInfoLayer();
    }
}

void MainLayer::OnDestroy() {
    _lastPage.Reset();
    _shop.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::shop::PaymentBox
