/*
 * Draws the ranks known to the clubs feature as a list of cards, and the club's own rank as a
 * compact summary. In the list, OnEnable hands each rank to a new card, whose SetRankData stores
 * it and calls Display. Display picks the progress bar first and then the section for the rank's
 * status; the order matters because the past and current sections write to the bar just picked.
 * The summary card reads the club itself, when enabled and on each feature update, and shares the
 * badge and reward views with the list cards.
 */
#include "features/social/clubs/ClubRanks.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/device/effects/ParticleSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/SetShown.h"

namespace features::social::Clubs {

namespace {

void ShowBar(ui::ProgressBar* bar, bool shown) {
    if (bar) {
        bar->GetObject().SetActive(shown);
    }
}

// Gives 0 without a feature or a club, so callers can compare rank numbers without a null check.
int CurrentRankNumber() {
    const auto* feature = Feature::Instance();
    return feature && feature->MyClub() ? feature->MyClub()->rank : 0;
}

}  // namespace

// --- RankBadge

void RankBadge::SetRank(const ClubRank& rank) {
    if (rankIcon) {
        rankIcon->SetAddress(rank.RankIconAddress());
    }
    // Each rank gets its icon, but only the rank held by the club goes on to the particles.
    if (rank.rank != CurrentRankNumber() || !particles) {
        return;
    }
    // The rank number is used directly as the index: with five colours, ranks 0 to 4 find one and
    // rank 5 takes the warning branch. The particles play in both cases.
    if (rank.rank >= 0 && static_cast<std::size_t>(rank.rank) < rankParticleColors.size()) {
        particles->SetStartColor(rankParticleColors[static_cast<std::size_t>(rank.rank)]);
    } else {
        foundation::Log::Warning("Rank badge: no particle colour for rank " +
                                     std::to_string(rank.rank) + ", the template's stays",
                                 LogChannelName);
    }
    // The effect is held through a Ref and looked up again when the action runs, since it may be
    // destroyed before then.
    foundation::ExtensionMethods::DelayAction(
        *this,
        [system = platform::engine::Ref<platform::device::ParticleSystem>(particles)] {
            if (auto* effect = system.Get()) {
                effect->Play();
            }
        },
        0);
}

// --- RankRewards

void RankRewards::SetUnlockRewards(const std::optional<UnlockFeature>& unlock) {
    // Hiding is one-way: a later call with an unlock does not switch the object back on, so the
    // caller has to do that, as RankOverviewCard does.
    if (!unlock) {
        GetObject().SetActive(false);
        return;
    }
    const std::string description = unlock->RewardDescription();
    if (unlockDescription) {
        unlockDescription->SetText(description);
        // Text and icon are hidden separately, so a reward with a description but no icon address
        // shows the text alone.
        unlockDescription->GetObject().SetActive(!description.empty());
    }
    const std::string icon = unlock->RewardIconAddress();
    if (unlockIcon) {
        unlockIcon->SetAddress(icon);
        unlockIcon->GetObject().SetActive(!icon.empty());
    }
}

// --- RankCard

void RankCard::SetRankData(std::shared_ptr<ClubRank> rank) {
    _rankData = std::move(rank);
    Display();
}

void RankCard::SetCurrentProgressBar(ui::ProgressBar* bar) {
    // The bar is remembered for DisplayPast and DisplayCurrent, which set its fill. Null is
    // accepted; they then skip that step.
    _currentProgressBar = bar;
    ShowBar(bar, true);
}

void RankCard::Display() {
    if (!_rankData) {
        return;
    }
    const ClubRank& rank = *_rankData;
    if (rankBadge) {
        rankBadge->SetRank(rank);
    }
    if (rankName) {
        rankName->SetText(rank.RankName());
    }
    if (level) {
        level->SetReplacements("number", ViewRules::RankLevelText(rank), "", "");
    }
    switch (ViewRules::RankProgressLine(rank)) {
        case ViewRules::ProgressLine::Start:
            SetCurrentProgressBar(startP);
            break;
        case ViewRules::ProgressLine::Middle:
            SetCurrentProgressBar(midP);
            break;
        case ViewRules::ProgressLine::End:
            SetCurrentProgressBar(endP);
            break;
    }
    switch (rank.RankStatus()) {
        case ClubRank::Status::Past:
            DisplayPast();
            break;
        case ClubRank::Status::Current:
            DisplayCurrent();
            break;
        case ClubRank::Status::Future:
            DisplayFuture();
            break;
    }
}

void RankCard::DisplayPast() {
    // The line is filled before the section test below, so a past rank whose section is not shown
    // still has a full line.
    if (_currentProgressBar) {
        _currentProgressBar->SetProgress(1);
    }
    if (!_rankData || !ViewRules::ShowsPastSection(*_rankData, ClubRank::Status::Past)) {
        return;
    }
    ui::SetShown(pastRank, true);
    if (achievedOn) {
        const auto achieved = _rankData->Achieved();
        // An unknown date clears the label, so no earlier text stays in it.
        achievedOn->SetText(achieved
                                ? core::l10n::CoreExtensionMethods::DateTimeFormatted(*achieved)
                                : std::string());
    }
}

void RankCard::DisplayCurrent() {
    ui::SetShown(currentRank, true);
    if (background) {
        background->SetAddress(std::string(ActiveBackground));
    }
    const auto* feature = Feature::Instance();
    const auto club = feature ? feature->MyClub() : nullptr;
    // The section and the active background need no club and are already set here; only the
    // figures below depend on it.
    if (!club) {
        return;
    }
    if (currentLevel) {
        currentLevel->SetReplacements("number", std::to_string(club->rankLevel), "", "");
    }
    // Two separate measures: this bar takes the progress within the club's level, while the card's
    // line below takes the progress within the rank.
    if (xpBar) {
        xpBar->SetProgress(club->RankLevelProgress());
    }
    if (_currentProgressBar) {
        _currentProgressBar->SetProgress(club->RankProgress());
    }
}

// Unlike the other two sections, this one leaves the card's progress bar at the fill it already
// has.
void RankCard::DisplayFuture() {
    if (!_rankData || !ViewRules::ShowsFutureSection(*_rankData, ClubRank::Status::Future)) {
        return;
    }
    ui::SetShown(futureRank, true);
    if (rankRewards) {
        // front() needs a non-empty list, and the ShowsFutureSection test above is the only check
        // before it. That rule must therefore be false for a rank without unlocks.
        rankRewards->SetUnlockRewards(_rankData->unlockFeatures.front());
    }
}

// --- ClubRanks

void ClubRanks::OnEnable() {
    // Old cards go before the early return below, so a missing feature or prefab leaves an empty
    // list and not outdated cards.
    for (auto* card : _rankCardInstances) {
        platform::engine::Object::Destroy(card->GetObject());
    }
    _rankCardInstances.clear();
    const auto* feature = Feature::Instance();
    auto* content = scrollRect ? scrollRect->Content() : nullptr;
    if (!feature || !content || !rankCardPrefab) {
        return;
    }
    RankCard* current = nullptr;
    for (const auto& rank : feature->AllRanks()) {
        auto& object =
            platform::engine::Instantiate(rankCardPrefab, "RankCard", &content->GetObject());
        auto* card = object.GetComponent<RankCard>();
        // An instance without a RankCard is not tracked in the list, so the cleanup on the next
        // enabling does not reach it.
        if (!card) {
            continue;
        }
        card->SetRankData(rank);
        _rankCardInstances.push_back(card);
        // Should two ranks carry the same number, the last one becomes the scroll target.
        if (rank && rank->rank == CurrentRankNumber()) {
            current = card;
        }
    }
    if (!current) {
        foundation::Log::Warning("Club ranks: no card for the current rank, no scroll",
                                 LogChannelName);
        return;
    }
    // Both ends are Refs because the list may be enabled again during the delay, which destroys
    // the old cards. The earlier action then finds no target and does nothing.
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self = platform::engine::Ref<ClubRanks>(this),
         card = platform::engine::Ref<RankCard>(current)] {
            auto* ranks = self.Get();
            auto* target = card.Get();
            if (!ranks || !target || !ranks->scrollRect) {
                return;
            }
            foundation::ExtensionMethods::ScrollToChild(
                *ranks->scrollRect, &platform::ui::EnsureRect(target->GetObject()), ScrollSeconds,
                platform::tween::Ease::InOutQuad, platform::ui::TextAnchor::MiddleLeft);
        },
        ScrollDelay);
}

// --- RankOverviewCard

void RankOverviewCard::OnEnable() {
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { OnFeatureUpdated(); });
    }
    // The subscription reports later changes only, so the present state is drawn by this direct
    // call.
    OnFeatureUpdated();
}

void RankOverviewCard::OnDisable() {
    _updated.Reset();
}

void RankOverviewCard::OnFeatureUpdated() {
    const auto* feature = Feature::Instance();
    if (!feature || feature->MyStatus() != Member::UserStatus::Confirmed || !feature->MyClub()) {
        return;
    }
    const auto& club = *feature->MyClub();
    const auto current = club.Rank();
    if (rank) {
        // A club may have no rank object. The title then switches to the slug that takes no
        // number, and the badge keeps what it showed before.
        if (current) {
            rank->SetTranslationSlug("clubs.rank_title");
            rank->SetReplacements("number", std::to_string(current->rank), "", "");
        } else {
            rank->SetTranslationSlug("clubs.rank_title_none");
        }
    }
    if (current && rankBadge) {
        rankBadge->SetRank(*current);
    }
    if (level) {
        level->SetReplacements("number", std::to_string(club.rankLevel), "", "");
    }
    if (rankProgress) {
        rankProgress->SetProgress(club.RankLevelProgress());
    }
    if (nextUnlocks) {
        // Activated here first because SetUnlockRewards does not do it. Without a next unlock the
        // object is simply hidden and the call is skipped.
        nextUnlocks->GetObject().SetActive(club.rankUnlockNext.has_value());
        if (club.rankUnlockNext) {
            nextUnlocks->SetUnlockRewards(club.rankUnlockNext);
        }
    }
}

}  // namespace features::social::Clubs
