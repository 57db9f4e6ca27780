/*
 * Spreads one ranking over three fixed sets of rows, one set per period, and passes period taps on
 * to the main scene with this view's slug. Rows are reused, never created, so a filled list cannot
 * show more entries than the scene gave it rows.
 */
#include "features/social/halloffame/OverviewView.h"

#include <algorithm>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/halloffame/HallOfFameMainScene.h"
#include "features/social/halloffame/RankingRow.h"
#include "platform/engine/Object.h"

namespace features::social::HallOfFame {

void OverviewView::Activate(const RankingOverviewResponse::Ranking& ranking) {
    // The bool selects the base class overload, which stays visible here only through the header's
    // using declaration.
    Activate(false);
    const std::pair<const char*, std::vector<RankingRow*>*> periods[] = {
        {"month", &monthRows}, {"week", &weekRows}, {"year", &yearRows}};
    for (const auto& [period, rows] : periods) {
        const auto found = std::find_if(ranking.Rankings.begin(), ranking.Rankings.end(),
                                        [p = period](const auto& r) { return r.Period == p; });
        for (std::size_t i = 0; i < rows->size(); ++i) {
            auto* row = (*rows)[i];
            if (!row) {
                continue;
            }
            // Row i takes item i. With 5 rows and 3 items, rows 0 to 2 are filled and rows 3 and 4
            // hidden; a missing period hides its whole set.
            const bool shown = found != ranking.Rankings.end() && found->Items.size() > i;
            row->GetObject().SetActive(shown);
            if (shown) {
                row->Set(found->Items[i], static_cast<int>(i));
            }
        }
    }
}

int OverviewView::ShownRows() const {
    int shown = 0;
    for (const auto* rows : {&monthRows, &weekRows, &yearRows}) {
        shown += static_cast<int>(std::count_if(rows->begin(), rows->end(), [](const auto* row) {
            return row && row->GetObject().ActiveSelf();
        }));
    }
    return shown;
}

void OverviewView::ShowDetails(const std::string& period) {
    if (auto* scene = core::l10n::CoreExtensionMethods::GetSceneController<MainScene>(
            GetObject().GetScene())) {
        scene->ShowDetails(slug, period);
    }
}

}  // namespace features::social::HallOfFame
