/*
 * Keeps the divisions of a race and draws one of them at a time. SetDivisions stores a new set and
 * asks the avatar cache for the users in it; the drawing follows in the cache's callback. Stepping
 * to another division calls Display directly and uses the stored data, with no new load. Display
 * writes the title, bet texts and rows, and does nothing while there are no divisions or after the
 * view is destroyed.
 */
#include "features/collection/symbols/RaceOverview.h"

#include <utility>

#include "core/data/AvatarDataCache.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/symbols/RaceUser.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols {

namespace {

constexpr std::size_t DivisionCount = 3;

// Leaves the entry untouched when the cache has no avatar for the id, so data it already carries
// is kept.
void FillFromCache(RankingUser& entry, const std::string& userId) {
    core::data::AvatarDataCache::AvatarPtr cached;
    if (core::data::AvatarDataCache::TryGet(userId, cached) && cached) {
        entry.AvatarData = cached;
    }
}

}  // namespace

void RaceOverview::SetDivisions(std::vector<Division> divisions) {
    // The count matters because ActiveDivision uses the RaceDivision value as an index into this
    // list.
    if (divisions.size() != DivisionCount) {
        foundation::Log::Warning("Race answer without three divisions (" +
                                     std::to_string(divisions.size()) + ") is not shown.",
                                 LogChannelName);
        return;
    }
    _divisions = std::move(divisions);
    FillAvatarDataAndDisplay();
}

void RaceOverview::FillAvatarDataAndDisplay() {
    // The player's own id is always included, because the own row needs an avatar even when the
    // player is not among the ranked entries.
    core::data::AvatarDataCache::IdSet ids{Feature::OwnUserId()};
    for (const auto& division : _divisions) {
        for (const auto& entry : division.Ranking) {
            ids.insert(entry.UserId);
        }
    }
    const platform::engine::Ref<RaceOverview> self(this);
    core::data::AvatarDataCache::Load(std::move(ids), [self](const auto&) {
        auto* view = self.Get();
        // OnDestroy only sets a flag, so a view that can still be reached is also tested for
        // _destroyed.
        if (!view || view->_destroyed) {
            return;
        }
        // Works on the divisions held when the answer arrives, not those held at the request. If
        // SetDivisions ran again in between, the newer set is filled and drawn.
        for (auto& division : view->_divisions) {
            for (auto& entry : division.Ranking) {
                FillFromCache(entry, entry.UserId);
            }
        }
        view->Display();
    });
}

void RaceOverview::SetDivisionToDisplay(RaceDivision division) {
    // The choice is stored even when Display has nothing to draw yet, so it applies once divisions
    // arrive.
    _divisionToDisplay = division;
    Display();
}

const Division* RaceOverview::ActiveDivision() const {
    const auto index = static_cast<std::size_t>(_divisionToDisplay);
    // Gives null before the first valid SetDivisions, as the list is then empty.
    return index < _divisions.size() ? &_divisions[index] : nullptr;
}

void RaceOverview::NextDivision() {
    // The namespace is needed here: the member of the same name hides the free function that works
    // out the next division.
    SetDivisionToDisplay(Symbols::NextDivision(_divisionToDisplay));
}

void RaceOverview::PreviousDivision() {
    SetDivisionToDisplay(Symbols::PreviousDivision(_divisionToDisplay));
}

void RaceOverview::Display() {
    const Division* division = ActiveDivision();
    if (_destroyed || !division) {
        return;
    }
    const std::string name = DivisionName(_divisionToDisplay);
    const std::string title = "symbols.ranking_division_" + DivisionKey(_divisionToDisplay);
    if (auto* text = raceTitle.Get()) {
        core::l10n::CoreExtensionMethods::SetSlug(text, title);
        text->SetColorAddress("symbols/materials/Race" + name);
    }
    if (auto* image = crown.Get()) {
        image->SetAddress("symbols/ranking/crown-" + name);
    }
    // Read back after SetSlug above, so the info text below names the division just as the title
    // does; empty without a title.
    const std::string titleText = raceTitle ? raceTitle->GetText() : std::string();
    // A division without a minimum bet takes other slugs, and its info text gets no bet size.
    if (division->BetSizeMin) {
        const auto chips = core::l10n::CoreExtensionMethods::ToChipString(*division->BetSizeMin);
        if (auto* text = minBet.Get()) {
            text->SetTranslationSlug("symbols.ranking_betsize_amount");
            text->SetReplacements("amount", chips, "", "");
        }
        if (auto* text = qualifyInfo.Get()) {
            text->SetTranslationSlug("symbols.ranking_desc");
            text->SetReplacements("division", titleText, "betsize", chips);
        }
    } else {
        if (auto* text = minBet.Get()) {
            text->SetTranslationSlug("symbols.ranking_betsize_not_need");
        }
        if (auto* text = qualifyInfo.Get()) {
            text->SetTranslationSlug("symbols.ranking_desc_wihout_betsize");
            text->SetReplacements("division", titleText, "", "");
        }
    }
    // Runs over the rows, not the entries. With 5 entries and 8 rows, rows 5 to 7 get no user and
    // clear themselves; entries beyond the last row are not shown.
    for (std::size_t i = 0; i < raceUsers.size(); ++i) {
        if (auto* row = raceUsers[i].Get()) {
            row->SetDivision(_divisionToDisplay);
            row->SetUserData(i < division->Ranking.size()
                                 ? std::optional<RankingUser>(division->Ranking[i])
                                 : std::nullopt);
        }
    }
    if (auto* row = playerUser.Get()) {
        row->SetDivision(_divisionToDisplay);
        std::optional<RankingUser> own;
        if (division->IsUserCluster && division->User) {
            // A copy, since the division is const here. The load callback fills only the Ranking
            // entries, so the own entry takes its avatar from the cache at each draw.
            own = division->User;
            FillFromCache(*own, Feature::OwnUserId());
        }
        row->SetUserData(std::move(own));
    }
}

std::string RaceOverview::RaceText() const {
    const Division* division = ActiveDivision();
    if (!division) {
        return "-";
    }
    // The same condition as for the own row in Display, so text and row agree on whether the
    // player is ranked.
    const bool ranked = division->IsUserCluster && division->User;
    return DivisionKey(_divisionToDisplay) + ": " + std::to_string(division->Ranking.size()) +
           " ranked, you " + (ranked ? std::to_string(division->User->Rank) : std::string("-"));
}

}  // namespace features::collection::Symbols
