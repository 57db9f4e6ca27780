/*
 * Fills the overview tab from the user data and rebuilds its reward cards whenever that data
 * reports an update. Initialize subscribes, fills the tab once by hand and then starts the feature
 * cards. Each refresh ends in GenerateLevelRewards, which also decides whether the tab may scroll.
 */
#include "features/profile/profile/ProfileView.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/profile/LevelReward.h"
#include "features/profile/profile/ProfileV2Feature.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/Text.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::profile::ProfileV2 {

void ProfileView::Initialize(const ViewTransitionData& transitionData) {
    if (auto* mark = copyMark.Get()) {
        mark->SetActive(false);
    }
    View::Initialize(transitionData);
    if (auto* data = core::data::DataManager::Running()) {
        const platform::engine::Ref<ProfileView> self(this);
        _userUpdated = data->User().Updated.SubscribeScoped([self](core::data::Data::UserData& u) {
            if (auto* view = self.Get()) {
                view->UpdateUserData(u);
            }
        });
        // The subscription only reports later changes, so the current data is shown here.
        UpdateUserData(data->User());
    }
    for (const auto& card : features) {
        if (auto* feature = card.Get()) {
            feature->Initialize();
        }
    }
}

void ProfileView::UpdateUserData(const core::data::Data::UserData& user) {
    if (auto* text = usernameText.Get()) {
        text->SetText(user.UserName());
    }
    if (auto* text = userIdText.Get()) {
        text->SetText(user.Id());
    }
    if (auto* text = userLevelText.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(user.Level()));
    }
    GenerateLevelRewards(user.LevelRewardCards());
}

// Grows by 50 for every two cards beyond the first two and stops at 270: 3 cards give 170, 7 or 20
// give 270.
double ProfileView::GetRewardHolderHeight(std::size_t count) {
    if (count <= 2) {
        return 120;
    }
    if (count <= 4) {
        return 170;
    }
    if (count <= 6) {
        return 220;
    }
    return 270;
}

// Rebuilds from scratch: the old cards are destroyed first, so repeated updates do not pile them
// up. An empty list leaves the holder hidden and the tab fixed.
void ProfileView::GenerateLevelRewards(const Cards& cards) {
    for (const auto& reward : _rewards) {
        if (auto* card = reward.Get()) {
            platform::engine::Object::Destroy(card->GetObject());
        }
    }
    _rewards.clear();
    auto* holder = levelRewardHolder.Get();
    if (holder) {
        holder->SetActive(!cards.empty());
    }
    // Set before the early return so that it follows the data even without a holder.
    // ProfileViewsManager reads it when it switches to this tab.
    isScrollable = !cards.empty();
    if (cards.empty() || !holder) {
        return;
    }
    auto& rect = platform::ui::EnsureRect(*holder);
    // Only the height changes; the width is kept.
    rect.SetSizeDelta({rect.SizeDelta().x, GetRewardHolderHeight(cards.size())});
    auto* filler = placeHolder.Get();
    if (filler) {
        filler->SetActive(cards.size() == 1);
    }
    for (const auto& card : cards) {
        LevelReward* reward = levelRewardPrefab ? levelRewardPrefab(*holder) : nullptr;
        // Without a factory, or when it returns null, the card is skipped and _rewards holds only
        // cards that exist.
        if (!reward) {
            continue;
        }
        reward->DisplayReward(card);
        _rewards.emplace_back(*reward);
    }
    if (filler) {
        // The new cards are made inside the holder after the filler was already there, so the
        // filler is moved to the last position, behind them.
        filler->SetSiblingIndex(holder->ChildCount() - 1);
    }
}

void ProfileView::CopyUserIdToClipboard() {
    auto* text = userIdText.Get();
    // With no id text an empty string is copied, and the mark still appears.
    foundation::ExtensionMethods::CopyToClipboard(text ? text->GetText() : std::string());
    if (auto* mark = copyMark.Get()) {
        mark->SetActive(true);
        core::l10n::CoreExtensionMethods::PlayChildrenAnimations(*mark, "", false);
    }
}

void ProfileView::OnDestroy() {
    _userUpdated.Reset();
    View::OnDestroy();
}

}  // namespace features::profile::ProfileV2
