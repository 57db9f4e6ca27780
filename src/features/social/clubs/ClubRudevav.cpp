/*
 * Draws the club's current Rudevav and, on request, a past one in a second panel. Enabling the tab
 * subscribes to the clubs feature, fills the figures and builds the pages of user shares; later
 * updates refresh the figures only, and disabling destroys the pages. The past one arrives in the
 * answer to a request, which fills its panel before the two are swapped. Rows look up the club's
 * members for names, avatars and bets, and history rows load the avatar data they lack. A small
 * summary card follows the same updates.
 */
#include "features/social/clubs/ClubRudevav.h"

#include <string>
#include <vector>

#include "core/data/AvatarDataCache.h"
#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsRequests.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "features/social/clubs/MemberCard.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "foundation/extensions/Text.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/SetShown.h"

namespace features::social::Clubs {

namespace {

using core::l10n::CoreExtensionMethods;

// A chip amount behind the skin's chip icon.
std::string ChipsWithIcon(std::int64_t amount) {
    return foundation::TextIcons::Chip(foundation::SkinManager::ActiveSkin().value_or("")) + " " +
           CoreExtensionMethods::ToChipString(amount);
}

void LoadThumbnail(ui::RemoteImage* image, const GamePtr& game) {
    // Without an image or a game the picture stays as it is. The load is started and not waited
    // for.
    if (image && game) {
        image->LoadUrl(game->RoundThumbnailUrl()).Forget(LogChannelName);
    }
}

void ShowPlainName(platform::ui::Text* text, const std::string& name) {
    if (text) {
        // Player names are free text; with rich text off, a tag inside a name is shown as typed
        // and does not format the label.
        text->SetRichTextEnabled(false);
        text->SetText(name);
    }
}

}  // namespace

// --- RudevavUser

void RudevavUser::SetUserID(const std::string& userId) {
    // Setting the same id again is ignored, so it does not refresh the row.
    if (userId == _userID) {
        return;
    }
    _userID = userId;
    const auto* feature = Feature::Instance();
    const auto member = feature ? feature->GetClubMember(userId) : nullptr;
    // For someone who is no longer a member the row keeps its present name, avatar and bet. The
    // amount is independent of this and comes through SetShare.
    if (!member) {
        return;
    }
    if (betSize) {
        betSize->SetReplacements(
            "amount", CoreExtensionMethods::ToChipString(member->LastMaxBet.value_or(0)), "", "");
    }
    // Avatar data that are not there yet are not loaded here; the bet above is shown all the same.
    if (const auto data = member->AvatarData()) {
        if (avatar) {
            avatar->SetFromAvatarData(AvatarView(*data));
        }
        ShowPlainName(username, data->Name);
    }
}

void RudevavUser::SetShare(std::int64_t amount) {
    if (share) {
        share->SetText(ChipsWithIcon(amount));
    }
}

// --- RudevavHistoryWinner

void RudevavHistoryWinner::SetShare(const Rudevav::UserShare& userShare) {
    // Stored first because Display takes the chip amount from this copy, possibly only after the
    // avatar data have arrived.
    _share = userShare;
    const auto* feature = Feature::Instance();
    const auto member = feature ? feature->GetClubMember(userShare.userId) : nullptr;
    if (member && member->AvatarData()) {
        Display(*member->AvatarData(), member->LastMaxBet.value_or(0));
        return;
    }
    // A non-member, or a member whose avatar is not cached yet: loaded like a non-member.
    const std::string id = userShare.userId;
    // Until the answer comes the row shows its template's content. The Ref covers a row destroyed
    // meanwhile, as happens when the history is drawn again, and an answer without this id changes
    // nothing. The bet is passed as 0 because this path has no member's bet at hand.
    core::data::AvatarDataCache::Load(
        {id}, [self = platform::engine::Ref<RudevavHistoryWinner>(this),
               id](const core::data::AvatarDataCache::AvatarMap& answer) {
            auto* row = self.Get();
            const auto found = answer.find(id);
            if (row && row->avatar && found != answer.end() && found->second) {
                row->Display(*found->second, 0);
            }
        });
}

void RudevavHistoryWinner::Display(const core::data::Avatar::AvatarData& data, std::int64_t bet) {
    if (avatar) {
        avatar->SetFromAvatarData(AvatarView(data));
    }
    ShowPlainName(userName, data.Name);
    if (betSize) {
        betSize->SetReplacements(
            "amount", ViewRules::HistoryBetText(bet, CoreExtensionMethods::ToChipString(bet)), "",
            "");
    }
    if (share) {
        share->SetText(ChipsWithIcon(_share.chipAmount));
    }
}

// --- ClubRudevav

void ClubRudevav::OnEnable() {
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { OnDataUpdated(); });
    }
    OnDataUpdated();
    const auto* feature = Feature::Instance();
    const auto& club = feature ? feature->ClubRudevav() : nullptr;
    // The shares are drawn here and not in OnDataUpdated because DisplayUserShares only adds
    // pages: a second call without DestroyUsers in between would show each user twice.
    DisplayUserShares(club ? club->payout.UserShares() : std::vector<Rudevav::UserShare>{});
    // Each enabling starts on the current panel, even if the past one was open when the tab was
    // left.
    ShowCurrentRudevav();
}

void ClubRudevav::OnDisable() {
    _updated.Reset();
    DestroyUsers();
}

void ClubRudevav::OnDestroy() {
    _countTween.Kill();
}

void ClubRudevav::OnDataUpdated() {
    const auto* feature = Feature::Instance();
    const auto club = feature ? feature->ClubRudevav() : nullptr;
    if (!club) {
        return;
    }
    // The block is worked out against the server time at the moment of the call. No timer here
    // repeats the check, so the button changes with the next refresh.
    const bool blocked = ViewRules::IsRudevavBlocked(*club, Feature::ServerTimeSeconds());
    if (playSlotButton) {
        playSlotButton->SetDisabled(blocked);
    }
    ui::SetShown(rudevavBlocked, blocked);
    ui::SetShown(winningShare, !blocked);
    // The running count is stopped before the label is read, otherwise two counts would write to
    // the same text.
    _countTween.Kill();
    if (rudevav) {
        // The start value is read back from the label, so the count goes on from what the player
        // sees. If the label reads as 1200 and the new amount is 1500, it runs from 1200 to 1500,
        // even when an earlier count was cut short.
        const std::int64_t shown = foundation::ExtensionMethods::ToLong(rudevav->PlainText());
        const platform::engine::Ref<platform::ui::Text> label(rudevav);
        _countTween = foundation::GelvUtils::NumberStreamEffect(
            shown, club->amount, CountSeconds, [label](std::int64_t value) {
                if (auto* text = label.Get()) {
                    text->SetText(ChipsWithIcon(value));
                }
            });
    }
    const auto game = club->Game();
    LoadThumbnail(slotIcon, game);
    if (noUserShares) {
        // The replacement is set even without a game; the name is then empty.
        noUserShares->SetReplacements("slotname", game ? game->Name() : std::string(), "", "");
    }
    if (winnerBonus) {
        winnerBonus->SetText(ChipsWithIcon(club->payout.winnerBonus));
    }
    if (share) {
        share->SetText(ChipsWithIcon(club->MyShare()));
    }
    if (historyButton) {
        historyButton->GetObject().SetActive(club->historyLength >= 1);
    }
}

void ClubRudevav::DisplayUserShares(const std::vector<Rudevav::UserShare>& shares) {
    const bool any = !shares.empty();
    // The pages and the "no shares" text exclude each other, and both are switched before the test
    // for missing prefabs.
    ui::SetShown(scrollSnap, any);
    if (noUserShares) {
        noUserShares->GetObject().SetActive(!any);
    }
    if (!any || !pages || !holderPrefab || !rudevavUserPrefab) {
        return;
    }
    platform::engine::Object* page = nullptr;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        // The page pointer is null until the first page starts, so ShareStartsPage has to be true
        // for index 0. Each page adds one indicator, which keeps the two counts equal when
        // pagination is set up.
        if (ViewRules::ShareStartsPage(i)) {
            page = &platform::engine::Instantiate(holderPrefab, "Page", pages);
            if (pagination && paginationIndicatorPrefab) {
                platform::engine::Instantiate(paginationIndicatorPrefab, "Indicator", pagination);
            }
        }
        auto& object = platform::engine::Instantiate(rudevavUserPrefab, "RudevavUser", page);
        if (auto* user = object.GetComponent<RudevavUser>()) {
            // A share without a user id still takes a place and shows its amount, with the
            // template's name and avatar.
            if (!shares[i].userId.empty()) {
                user->SetUserID(shares[i].userId);
            }
            user->SetShare(shares[i].chipAmount);
        }
    }
}

// Everything below both holders is removed, so nothing permanent can be placed there in the scene.
void ClubRudevav::DestroyUsers() {
    for (auto* holder : {pages, pagination}) {
        if (holder) {
            for (auto* child : holder->Children()) {
                platform::engine::Object::Destroy(*child);
            }
        }
    }
}

void ClubRudevav::ShowPanel(platform::engine::Object* shown, platform::engine::Object* hidden) {
    // Both panels share one scroll rect, so its content has to change with the panel. The jump to
    // the top takes 0 seconds and comes before the panel is shown, so no old scroll position
    // carries over.
    if (scrollRect && shown) {
        scrollRect->SetContent(&platform::ui::EnsureRect(*shown));
        foundation::ExtensionMethods::ScrollToTop(*scrollRect, 0, platform::tween::Ease::Linear);
    }
    ui::SetShown(shown, true);
    ui::SetShown(hidden, false);
}

void ClubRudevav::ShowCurrentRudevav() {
    ShowPanel(currentRudevav, lastRudevav);
}

void ClubRudevav::ShowLastRudevav() {
    // The tab may be destroyed before the answer comes, hence the Ref. A missing or empty answer
    // leaves the current panel in place.
    std::make_shared<RudevavHistoryRequest>(1)->Request(
        [self = platform::engine::Ref<ClubRudevav>(this)](
            const std::shared_ptr<RudevavHistoryResponse>& answer) {
            auto* tab = self.Get();
            if (!tab || !answer || !answer->Data || !*answer->Data) {
                return;
            }
            tab->DisplayHistoryRudevav(**answer->Data);
            tab->ShowPanel(tab->lastRudevav, tab->currentRudevav);
        });
}

void ClubRudevav::DisplayHistoryRudevav(const Rudevav& past) {
    // The old rows are removed first, so opening the history twice does not stack two lists.
    if (lastWinners) {
        for (auto* child : lastWinners->Children()) {
            platform::engine::Object::Destroy(*child);
        }
    }
    LoadThumbnail(h_slotIcon, past.Game());
    if (h_rudevav) {
        h_rudevav->SetText(ChipsWithIcon(past.amount));
    }
    // Tested again only here, so that the thumbnail and the amount are shown even without a list
    // for the rows.
    if (!lastWinners) {
        return;
    }
    for (const auto& userShare : past.payout.UserShares()) {
        // A share without the winner flag counts as a sharer. If one of the two prefabs is
        // missing, only its kind of row is left out.
        const bool winner = userShare.Winner.value_or(false);
        const auto& prefab = winner ? historyWinnerPrefab : historySharerPrefab;
        if (!prefab) {
            continue;
        }
        auto& object =
            platform::engine::Instantiate(prefab, winner ? "Winner" : "Sharer", lastWinners);
        if (auto* row = object.GetComponent<RudevavHistoryWinner>()) {
            row->SetShare(userShare);
        }
    }
}

void ClubRudevav::PlayRudevav() {
    const auto* feature = Feature::Instance();
    const auto club = feature ? feature->ClubRudevav() : nullptr;
    // Without a Rudevav or its game the button press has no effect.
    if (const auto game = club ? club->Game() : nullptr) {
        game->Play();
    }
}

// --- RudevavOverviewCard

void RudevavOverviewCard::OnEnable() {
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { OnFeatureUpdated(); });
    }
    OnFeatureUpdated();
}

void RudevavOverviewCard::OnDisable() {
    _updated.Reset();
}

void RudevavOverviewCard::OnFeatureUpdated() {
    const auto* feature = Feature::Instance();
    const auto club = feature ? feature->ClubRudevav() : nullptr;
    // Without a Rudevav the card keeps its last figures.
    if (!club) {
        return;
    }
    LoadThumbnail(slotIcon, club->Game());
    // Unlike the tab, the summary sets the new amount at once, without counting up to it.
    if (rudevav) {
        rudevav->SetText(ChipsWithIcon(club->amount));
    }
    if (rudevavShare) {
        rudevavShare->SetText(ChipsWithIcon(club->MyShare()));
    }
}

}  // namespace features::social::Clubs
