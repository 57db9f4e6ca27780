/*
 * Handles a missed tile's choice between paying jokers to unlock the day and refusing. A yes goes
 * to the feature as a request, and OnCanUnlock combines the answer with the wallet and the price.
 * A no, tapped directly or reached through the no-joker popup, opens the refuse dialog, whose
 * outcome is either a reload of the scene or a flip of the view. The steps are asynchronous, so
 * each callback checks through a Ref that the view still exists.
 */
#include "features/bonuses/dailyloginbonus/MissedState.h"

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/dailyloginbonus/TileArt.h"
#include "platform/engine/Ref.h"
#include "ui/LocalizedText.h"

namespace features::bonuses::DailyLoginBonus {

namespace {

// Without a running data manager the player counts as having no jokers, so a positive price is not
// met.
std::int32_t Jokers() {
    auto* data = core::data::DataManager::Running();
    return data ? data->User().WalletJoker() : 0;
}

}  // namespace

void MissedState::SetFaceView() {
    _background = TileArt::Missed(Index());
    DoubleFaceState::SetFaceView();
}

void MissedState::SetBackView() {
    _background = TileArt::Missed(Index());
    // Without a price the label keeps the text it had.
    if (_price && missedJokerCost) {
        missedJokerCost->SetReplacements("amount", std::to_string(*_price), "", "");
    }
    DoubleFaceState::SetBackView();
}

void MissedState::OnTapYes() {
    auto* feature = Feature::Instance();
    if (!_price || !feature) {
        return;
    }
    const platform::engine::Ref<MissedState> self(*this);
    feature->SendCanUnlockRequest([self](bool canUnlock) {
        if (auto* view = self.Get()) {
            view->OnCanUnlock(canUnlock);
        }
    });
}

void MissedState::OnCanUnlock(bool canUnlock) {
    // The wallet is read when the answer arrives, not when yes was tapped. A missing price counts
    // as not enough. With price 3 and 2 jokers, a positive answer opens only the popup, while a
    // negative one flips the view first and then opens it.
    const bool enough = _price && Jokers() >= *_price;
    auto* feature = Feature::Instance();
    const platform::engine::Ref<MissedState> self(*this);
    const auto noJoker = [feature, self] {
        if (feature) {
            feature->OpenNoJokerPopup([self] {
                if (auto* view = self.Get()) {
                    view->OnTapNo();
                }
            });
        }
    };
    if (canUnlock && enough) {
        OnUnlock.Raise();
        return;
    }
    if (!canUnlock) {
        FlipFace({}, {});
        if (!enough) {
            noJoker();
        }
        return;
    }
    noJoker();
}

void MissedState::OnTapNo() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<MissedState> self(*this);
    feature->OpenRefuseUnlockLayer(
        [self] {
            // The feature is looked up again because the dialog may be answered long after it was
            // opened.
            auto* bonus = Feature::Instance();
            if (!bonus) {
                return;
            }
            bonus->SendRefuseUnlockRequest([self](const DataResponse& answer) {
                if (auto* view = self.Get()) {
                    view->ReloadAndAutoCollect(answer);
                }
            });
        },
        [self] {
            if (auto* view = self.Get()) {
                view->FlipFace({}, {});
            }
        });
}

void MissedState::ReloadAndAutoCollect(const DataResponse&) {
    // MainLayer::Initialize consumes this flag after the reload, so it has to be set first.
    Feature::SetIsAutoCollect(true);
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ReloadCurrentOverlayScene();
    }
}

}  // namespace features::bonuses::DailyLoginBonus
