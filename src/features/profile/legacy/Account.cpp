/*
 * Shows the user's name, id, level and reward rows, and animates the details area open and closed.
 * UpdateUI fills the block and derives the open height from the number of cards; DisplayDetails
 * animates between that height and the closed one, and each step goes through ApplyHeight, which
 * resizes the area, its mask and the block together. Start does the first fill, since the
 * subscription made in OnEnable only reports later updates.
 */
#include "features/profile/legacy/Account.h"

#include <cmath>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/profile/LevelReward.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/Text.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::profile::Profile {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

// Changes the height only and keeps the width; a null object is skipped, so callers can pass unset
// references.
void SetHeight(Object* object, double height) {
    if (object) {
        auto& rect = platform::ui::EnsureRect(*object);
        rect.SetSizeDelta({rect.SizeDelta().x, height});
    }
}

core::data::Data::UserData* User() {
    auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

}  // namespace

void Account::Awake() {
    // Taken in Awake, before ApplyHeight can resize the block; read any later, it could already
    // include an opened details area.
    _prefabStandardHeight = platform::ui::EnsureRect(GetObject()).SizeDelta().y;
}

void Account::Start() {
    if (auto* user = User()) {
        UpdateUI(*user);
    }
}

void Account::OnEnable() {
    auto* user = User();
    if (!user) {
        return;
    }
    const Ref<Account> self(*this);
    _userUpdated = user->Updated.SubscribeScoped([self](core::data::Data::UserData& updated) {
        if (auto* account = self.Get()) {
            account->UpdateUI(updated);
        }
    });
}

void Account::OnDisable() {
    _userUpdated.Reset();
}

void Account::UpdateUI(const core::data::Data::UserData& user) {
    if (auto* text = username.Get()) {
        text->SetText(user.UserName());
    }
    if (auto* text = userId.Get()) {
        text->SetText("USER-ID: " + user.Id());
    }
    if (auto* label = levelLabel.Get()) {
        label->AddReplacement("level",
                              core::l10n::CoreExtensionMethods::ToChipString(user.Level()));
    }
    if (auto* bar = progressBar.Get()) {
        bar->SetProgress(user.LevelProgress());
    }
    // The rows are rebuilt on each update, so the old ones are destroyed first; otherwise every
    // update would add another full set to the grid.
    for (const auto& reward : _rewards) {
        if (auto* row = reward.Get()) {
            Object::Destroy(row->GetObject());
        }
    }
    _rewards.clear();
    const auto& cards = user.LevelRewardCards();
    if (auto* grid = additionalInfoGrid.Get(); grid && rewardPrefab) {
        for (const auto& card : cards) {
            if (auto* row = rewardPrefab(*grid)) {
                row->DisplayReward(card);
                _rewards.emplace_back(*row);
            }
        }
    }
    // The cast to double keeps the fraction for ceil, so a part-filled line counts as a whole one.
    // Seven cards give 7 / 5 = 1.4, so 2 lines, a grid of 240 and an open height of 420; no cards
    // give 0 and 180.
    const double lines = std::ceil(static_cast<double>(cards.size()) / CardsPerLine);
    const double gridHeight = lines * LineHeight;
    SetHeight(additionalInfoGrid.Get(), gridHeight);
    _extendedHeight = gridHeight + RetractedHeight;
}

void Account::ToggleDetails() {
    SetShowDetails(!_showDetails);
}

void Account::SetShowDetails(bool show) {
    if (show == _showDetails) {
        return;
    }
    _showDetails = show;
    DisplayDetails(show);
}

void Account::DisplayDetails(bool show) {
    auto* arrow = extendArrow.Get();
    // The exact comparison of doubles holds because no cards make the grid height 0, and 0 + 180
    // is exactly 180. There is nothing to open then, so only the arrow moves.
    if (_extendedHeight == RetractedHeight) {
        if (arrow) {
            platform::tween::PunchRotation(arrow->GetTransform(), {5, 5, 5}, AnimationSeconds, 20,
                                           1);
        }
        return;
    }
    const double from = show ? RetractedHeight : _extendedHeight;
    const double to = show ? _extendedHeight : RetractedHeight;
    // The tween calls back over half a second, during which the block may be destroyed; the Ref
    // turns the remaining steps into no-ops.
    const Ref<Account> self(*this);
    platform::tween::Tweens::Float(from, to, AnimationSeconds,
                                   [self](double height) {
                                       if (auto* account = self.Get()) {
                                           account->ApplyHeight(height);
                                       }
                                   })
        .SetEase(extendEase)
        .SetTarget(*this);
    if (arrow) {
        auto& transform = arrow->GetTransform();
        const auto scale = transform.LocalScale();
        // A negative y scale flips the arrow upside down while open; x and z keep their current
        // values.
        platform::tween::Scale(transform, {scale.x, show ? -1.0 : 1.0, scale.z}, AnimationSeconds);
    }
}

// With a height of 420 the mask gets 240 and the block grows by 240 over its standard height; at
// 180 the mask is 0 and the block is back at that standard height.
void Account::ApplyHeight(double height) {
    SetHeight(contentExtender.Get(), height);
    SetHeight(contentMask.Get(), height - RetractedHeight);
    auto& own = platform::ui::EnsureRect(GetObject());
    SetHeight(&GetObject(), height + _prefabStandardHeight - RetractedHeight);
    platform::ui::LayoutRebuilder::MarkLayoutForRebuild(own);
}

void Account::CopyUserIdToClipboard() {
    if (auto* user = User()) {
        foundation::ExtensionMethods::CopyToClipboard(user->Id());
    }
}

}  // namespace features::profile::Profile
