/*
 * Fills one ladder entry from separate setters and builds its player rows. The setters write to
 * the labels at once and also keep their values, because SetRankingUsers reads the stored ranks
 * and amounts to place the dividers and fill in bonuses. Thresholds and amounts therefore have to
 * be set before the users; setting them later does not touch rows that exist. Labels and objects
 * not set in the scene are skipped, while the values are still stored.
 */
#include "features/leagues/league/DivisionListEntry.h"

#include <string>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/TextReplacement.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/LeagueScene.h"
#include "features/leagues/league/LeagueUser.h"
#include "features/leagues/league/TranslatedText.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"

namespace features::leagues::League {

namespace {

using core::l10n::CoreExtensionMethods;
using platform::engine::Object;

constexpr std::int32_t LowestDivision = 11;

// Fills the "amount" placeholder of the LocalizedText on the label's own object; without that
// component the label stays unchanged.
void SetAmountReplacement(const platform::engine::Ref<foundation::SkinableText>& label,
                          std::int32_t amount) {
    auto* text = label.Get();
    auto* localized = text ? text->GetObject().GetComponent<ui::LocalizedText>() : nullptr;
    if (localized) {
        localized->AddReplacement("amount", std::to_string(amount));
    }
}

void SetActive(const platform::engine::Ref<Object>& object, bool active) {
    if (auto* o = object.Get()) {
        o->SetActive(active);
    }
}

// A full address is used as it is, and the prefix test covers both http and https; anything else
// is taken as a path below the CDN root.
std::string AvatarAddress(const std::string& url) {
    return url.starts_with("http") ? url : Feature::WebCdn() + url;
}

}  // namespace

void DivisionListEntry::Awake() {
    if (auto* headline = promotionHeadline.Get()) {
        headline->SetText(foundation::TextIcons::LeagueUp() + Translated("league.promotion"));
    }
    if (auto* headline = relegationHeadline.Get()) {
        headline->SetText(foundation::TextIcons::LeagueDown() + Translated("league.relegation"));
    }
}

void DivisionListEntry::SetDivisionId(std::int32_t id) {
    _divisionId = id;
    const std::string number = std::to_string(id);
    if (auto* icon = divisionIcon.Get()) {
        icon->SetAddress("league/icons/division_" + number);
    }
    CoreExtensionMethods::SetSlug(nameText.Get(), "league.division_" + number);
    // The lowest division hides the parent of the maintaining amount, so whatever else sits under
    // that parent disappears with the number.
    if (id == LowestDivision) {
        if (auto* parent =
                maintainingAmountText ? maintainingAmountText->GetObject().Parent() : nullptr) {
            parent->SetActive(false);
        }
    }
    if (auto* text = promotionRewardText.Get()) {
        // Divisions count down towards the top: entry 8 names division 7 as the promotion target,
        // while division 1 has none above it and shows the first place reward instead.
        text->SetText(id > 1 ? Translated("league.promotion_reward_next",
                                          core::l10n::TextReplacement(
                                              "league", Feature::TranslatedDivisionName(id - 1)))
                             : Translated("league.first_place_reward"));
    }
}

void DivisionListEntry::SetPromotionAmount(std::int64_t chips) {
    // Kept for the rows too: SetRankingUsers hands it to users with Promotion status.
    _promotionAmount = chips;
    if (auto* text = promotionAmountText.Get()) {
        text->SetText(CoreExtensionMethods::ToChipString(chips, true));
    }
}

void DivisionListEntry::SetMaintainingAmount(std::int64_t chips) {
    _maintainingAmount = chips;
    if (auto* text = maintainingAmountText.Get()) {
        text->SetText(CoreExtensionMethods::ToChipString(chips, true));
    }
}

void DivisionListEntry::SetDivisionActive(bool active) {
    // Disables just the image component, so the frame's object itself stays active, unlike the
    // section and the rows below.
    if (auto* frame = frameImage.Get()) {
        frame->SetEnabled(active);
    }
    SetActive(promotionSection, active);
    SetActive(rowContainer, active);
    SetLayoutDirty();
}

// No rank means the division has no promotion, so the alternative object takes the place of the
// normal one. With a rank only the number is filled in and both objects stay as they are.
void DivisionListEntry::SetPromotionAtRank(std::optional<std::int32_t> rank) {
    _promotionAtRank = rank;
    if (rank) {
        SetAmountReplacement(promotionAtRank, *rank);
    } else {
        SetActive(promotion, false);
        SetActive(noPromotion, true);
    }
}

void DivisionListEntry::SetScoreNeededForPromotion(std::optional<std::int32_t> score) {
    _scoreNeeded = score;
    if (score) {
        SetAmountReplacement(leaguePoints, *score);
    }
}

void DivisionListEntry::SetRelegationAtRank(std::optional<std::int32_t> rank) {
    _relegationAtRank = rank;
    if (rank) {
        SetAmountReplacement(relegationAtRank, *rank);
    } else {
        SetActive(relegation, false);
        SetActive(noRelegation, true);
    }
}

// Creates the child under the row container, or under the entry itself when there is none. An
// empty builder leaves a bare object that has just its name.
Object& DivisionListEntry::AddChild(const platform::engine::TemplateBuilder& builder,
                                    std::string name) {
    Object& child =
        Object::Create(std::move(name), rowContainer ? rowContainer.Get() : &GetObject());
    if (builder) {
        builder(child);
    }
    return child;
}

void DivisionListEntry::SetRankingUsers(std::vector<RankingUser> users) {
    _rankingUsers = std::move(users);
    const std::string userId = Feature::UserId();
    for (const auto& user : _rankingUsers) {
        // The promotion rank is the last one promoted, so its divider goes before the rank after
        // it; the relegation rank is itself the first one relegated, hence no + 1 there. Ranks are
        // compared, not list positions, and adding the divider before the row puts it ahead of
        // that row.
        if (_promotionAtRank && user.Rank == *_promotionAtRank + 1) {
            AddChild(promotionZoneDivider, std::string(PromotionDividerName));
        } else if (_relegationAtRank && user.Rank == *_relegationAtRank) {
            AddChild(relegationZoneDivider, std::string(RelegationDividerName));
        }
        Object& object = AddChild(rowTemplate, "Rank " + std::to_string(user.Rank));
        auto* row = object.GetComponent<LeagueUser>();
        // A template without a LeagueUser still leaves its object in the container, but there is
        // nothing to fill in.
        if (!row) {
            continue;
        }
        row->SetRank(user.Rank);
        if (!user.AvatarUrl.empty()) {
            row->SetAvatarImage(AvatarAddress(user.AvatarUrl));
        }
        row->SetAvatarCosmetics(user.Cosmetics);
        row->SetUserName(user.Name);
        row->SetLevel(user.Level);
        row->SetLeaguePoints(user.Score);
        // The check for an empty id keeps a missing player id from matching a user whose id is
        // empty as well.
        if (!userId.empty() && user.UserId == userId) {
            if (auto* image = row->background.Get()) {
                image->SetColor({0, 0, 0, 1});
            }
            if (auto* scene =
                    CoreExtensionMethods::GetSceneController<LeagueScene>(GetObject().GetScene())) {
                scene->SetPlayerRank(&object);
            }
        }
        // Other statuses get no call here, so the row keeps the bonus its template came with.
        if (user.Status == RankingStatus::Retaining) {
            row->SetBonus(_maintainingAmount);
        } else if (user.Status == RankingStatus::Promotion) {
            row->SetBonus(_promotionAmount);
        }
    }
    // Done once after the loop, so the layout is not rebuilt for each added row.
    SetLayoutDirty();
}

void DivisionListEntry::SetLayoutDirty() {
    // Starts at the parent because a change in this entry's size also moves its neighbors.
    if (auto* parent = GetObject().Parent()) {
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
            platform::ui::EnsureRect(*parent));
    }
}

}  // namespace features::leagues::League
