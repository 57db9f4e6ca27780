/*
 * Turns the scene parameter into a filled popup: the prize is read once, stored for Prize(), and
 * its slug decides which pages get data and which one shows first. Pages are filled before one is
 * activated, so a page has its prize by the time it appears.
 */
#include "features/bonuses/prizetool/PrizeToolScene.h"

#include <string>

#include "features/bonuses/prizetool/AddressMask.h"
#include "features/bonuses/prizetool/PrizeToolFeature.h"
#include "features/bonuses/prizetool/PrizeToolLogChannel.h"
#include "features/bonuses/prizetool/PrizeViews.h"
#include "foundation/Log.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "ui/SwitchViewController.h"

namespace features::bonuses::PrizeTool {

namespace {

// A page that is not set in the scene, or that lacks the wanted view, is skipped, and the other
// pages still fill.
template <class View>
void Fill(ui::SwitchViewController* page, const OpenPrize& prize) {
    if (auto* view = page ? page->GetObject().GetComponent<View>() : nullptr) {
        view->Initialize(prize);
    }
}

}  // namespace

void PrizeToolScene::Initialize(const core::scenes::SceneParameter& parameter) {
    OpenPrize prize;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, Feature::PrizeParameter, prize)) {
        foundation::Log::Error("openPrize parameter missing, closing!", LogChannelName);
        CloseScene();
        return;
    }
    _prize = prize;
    if (prize.IsChips()) {
        Fill<WonChips>(wonChips, prize);
        if (wonChips) {
            wonChips->Activate(false);
        }
        return;
    }
    Fill<SelectMask>(selectMask, prize);
    Fill<AddressMask>(addressMask, prize);
    Fill<WonPrize>(takePrize, prize);
    // The same view type as for a chips prize, here offering AltChips in place of the physical
    // prize.
    Fill<WonChips>(takeChips, prize);
    if (selectMask) {
        selectMask->Activate(false);
    }
}

}  // namespace features::bonuses::PrizeTool
