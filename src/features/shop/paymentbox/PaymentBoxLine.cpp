/*
 * Writes the payment box's state as text lines, by comparing what is on screen and in the feature
 * with what was last written. Update is the entry point and polls the list scene, the opening
 * scene and then the feature itself. Each of the three shown texts has its own LastLine, so a
 * change in one does not repeat the others; collects are tracked by a counter instead.
 */
#include "features/shop/paymentbox/PaymentBoxLine.h"

#include <string>

#include "features/shop/paymentbox/AllBoxesView.h"
#include "features/shop/paymentbox/BoxItem.h"
#include "features/shop/paymentbox/BoxReward.h"
#include "features/shop/paymentbox/BoxesList.h"
#include "features/shop/paymentbox/MainLayer.h"
#include "features/shop/paymentbox/OpenPaymentBoxLayer.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RichText.h"
#include "ui/player/Join.h"
#include "ui/player/RunningScene.h"

namespace features::shop::PaymentBox {

void PaymentBoxLine::UpdateList() {
    auto* scene = ui::player::RunningScene(Feature::MainLayerAddress);
    const auto layers = scene ? scene->FindComponents<MainLayer>(true) : std::vector<MainLayer*>{};
    const auto* layer = layers.empty() ? nullptr : layers.front();
    // A closed scene or an empty list clears the remembered text, so the next opening is compared
    // afresh.
    if (!layer || layer->Items().empty()) {
        _list.Clear();
        return;
    }
    std::string text;
    const auto* grid = layer->allBoxesView.Get();
    const auto* list = layer->boxesList.Get();
    // The grid wins while it is visible; otherwise the paged list is described. With neither, text
    // stays empty and the remembered line is kept.
    if (grid && grid->GetObject().ActiveInHierarchy()) {
        text = "Payment box list: all " + std::to_string(layer->Items().size()) + " chests";
    } else if (list) {
        std::string types;
        for (auto* object : list->DisplayedItems()) {
            // Displayed objects without a BoxItem, or whose item has no data yet, are left out of
            // the page's types.
            if (const auto* item = object->GetComponent<BoxItem>(); item && item->Data()) {
                ui::player::Append(types, item->Data()->Type, ", ");
            }
        }
        text = "Payment box list: page " + std::to_string(list->CurrentPageIndex()) + " of " +
               std::to_string(list->PageCount()) + ": " + types;
    }
    if (!text.empty() && _list.Changed(text)) {
        WriteLine(text);
    }
}

void PaymentBoxLine::UpdateRewards() {
    auto* scene = ui::player::RunningScene(Feature::OpenPaymentBoxLayerAddress);
    const auto layers = scene ? scene->FindComponents<OpenPaymentBoxLayer>(true)
                              : std::vector<OpenPaymentBoxLayer*>{};
    if (layers.empty()) {
        _rewards.Clear();
        return;
    }
    std::string shown;
    for (const auto& display : layers.front()->rewards) {
        const auto* reward = display.Get();
        // Only displays active in the scene count, so the text grows as rewards appear and is
        // written again with each addition.
        if (!reward || !reward->GetObject().ActiveInHierarchy() || !reward->Reward()) {
            continue;
        }
        // AmountText and Name may carry rich-text markup, which is stripped to keep the line
        // plain.
        ui::player::Append(shown,
                           platform::ui::RichText::Strip(reward->Reward()->AmountText() + " " +
                                                         reward->Reward()->Name()),
                           ", ");
    }
    if (!shown.empty() && _rewards.Changed(shown)) {
        WriteLine("Payment box rewards: " + shown);
    }
}

void PaymentBoxLine::Update() {
    UpdateList();
    UpdateRewards();
    const auto* feature = Feature::Instance();
    if (!feature) {
        _active.Clear();
        // A new feature counts its collects from 0, so the remembered count goes back to 0 too.
        _collected = 0;
        return;
    }
    // The counter is compared, not the number of rewards, because two chests in a row may hold
    // equally many. This check stands before the one for a missing chest, so collecting the last
    // chest is still reported: with three rewards, "Payment box collected: 3 rewards" is written
    // and then _active is cleared.
    if (feature->CollectedCount() != _collected) {
        _collected = feature->CollectedCount();
        WriteLine("Payment box collected: " + std::to_string(feature->LastCollectedRewards()) +
                  " rewards");
    }
    const BoxData* box = feature->ActiveBox();
    if (!box) {
        _active.Clear();
        return;
    }
    const std::string text = "Payment box: " + box->Type + " " + std::to_string(box->Progress) +
                             "% (" + box->StatusString + ")";
    if (_active.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::shop::PaymentBox
