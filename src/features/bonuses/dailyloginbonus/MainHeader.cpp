/*
 * Keeps the header's status text and its two buttons in line with the bonus state. Initialize
 * shows the information button and subscribes to the feature, whose updates then choose the text
 * through UpdateMessage. ShowBackBtn and ShowInfoBtn are the same cross-fade with the two groups
 * exchanged.
 */
#include "features/bonuses/dailyloginbonus/MainHeader.h"

#include <string>

#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/LocalizedText.h"

namespace features::bonuses::DailyLoginBonus {

namespace {

// Sets the state at once, without a fade, for the starting layout.
void Set(platform::ui::CanvasGroup* group, bool shown) {
    if (group) {
        group->GetObject().SetActive(shown);
        group->SetAlpha(shown ? 1 : 0);
    }
}

}  // namespace

void MainHeader::Initialize() {
    Set(backBtnCg, false);
    Set(infoBtnCg, true);
    const platform::engine::Ref<MainHeader> self(*this);
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([self](Feature&) {
            if (auto* header = self.Get()) {
                header->UpdateMessage();
            }
        });
    }
}

void MainHeader::UpdateMessage() {
    auto* feature = Feature::Instance();
    if (!subTitleTxt || !feature) {
        return;
    }
    const auto& data = feature->Data();
    // The order decides: a collectable reward wins even when a day was missed. The data test also
    // guards the dereferences in the later branches.
    if (feature->HasCollectableReward()) {
        subTitleTxt->SetTranslationSlug(std::string(CollectableMessageSlug));
    } else if (!data || !data->DayMissed) {
        subTitleTxt->SetTranslationSlug(std::string(GenericMessageSlug));
    } else if (data->JokerUnlockCosts) {
        // The price is filled in before the slug is set; without a price the same slug is used and
        // no replacement is set.
        subTitleTxt->SetReplacements("amount", std::to_string(*data->JokerUnlockCosts), "", "");
        subTitleTxt->SetTranslationSlug(std::string(MissedDayMessageSlug));
    } else {
        subTitleTxt->SetTranslationSlug(std::string(MissedDayMessageSlug));
    }
}

void MainHeader::Switch(platform::ui::CanvasGroup* shown, platform::ui::CanvasGroup* hidden) {
    if (!shown || !hidden) {
        return;
    }
    // Activated first, since an inactive object would not show the fade. Both fades start at the
    // group's present alpha: one at 0.4 runs from 0.4 to 1, not from 0.
    shown->GetObject().SetActive(true);
    platform::tween::Tweens::Float(shown->Alpha(), 1, transitionSpeed, [shown](double v) {
        shown->SetAlpha(v);
    }).SetTarget(*shown);
    const platform::engine::Ref<platform::ui::CanvasGroup> gone(*hidden);
    platform::tween::Tweens::Float(hidden->Alpha(), 0, transitionSpeed,
                                   [hidden](double v) { hidden->SetAlpha(v); })
        .SetTarget(*hidden)
        .OnComplete([gone] {
            // The hidden group is switched off only after its fade, and by then it may have been
            // destroyed.
            if (auto* group = gone.Get()) {
                group->GetObject().SetActive(false);
            }
        });
}

void MainHeader::ShowBackBtn() {
    Switch(backBtnCg, infoBtnCg);
}

void MainHeader::ShowInfoBtn() {
    Switch(infoBtnCg, backBtnCg);
}

void MainHeader::OnDestroy() {
    _updated.Reset();
}

}  // namespace features::bonuses::DailyLoginBonus
