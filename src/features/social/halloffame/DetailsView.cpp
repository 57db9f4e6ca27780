/*
 * Builds the list for one ranking and period in stages. Activate clears the content and adds up to
 * ten rows at once; a routine adds the rest after a delay and only then starts listening for
 * scrolling. Scrolling near the end asks the main scene for another page, and the answer's
 * callback appends the new rows. Rows are built from the data behind _data, which this view does
 * not own, and the number of rows already in the content serves as the index of the next entry to
 * add.
 */
#include "features/social/halloffame/DetailsView.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/halloffame/HallOfFameLogChannel.h"
#include "features/social/halloffame/HallOfFameMainScene.h"
#include "features/social/halloffame/RankingRow.h"
#include "features/social/halloffame/RewardDetailHeader.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "ui/LocalizedText.h"

namespace features::social::HallOfFame {

namespace {

constexpr std::size_t FirstRows = 4;
constexpr std::size_t AnimatedRows = 10;

}  // namespace

MainScene* DetailsView::Scene() const {
    return core::l10n::CoreExtensionMethods::GetSceneController<MainScene>(GetObject().GetScene());
}

void DetailsView::Activate(RankingDetailResponse::RankingData& data) {
    _data = &data;
    // Makes an AddRestLater still waiting from an earlier activation stop, as its saved number no
    // longer matches; otherwise it would add a second set of rows to the new list.
    ++_build;
    // Ends scroll handling during the rebuild; AddRestLater subscribes again once the remaining
    // rows stand.
    _scrolled.Reset();
    // Calls the base class overload, which the using-declaration in the header keeps visible
    // beside this one.
    Activate(false);
    const auto& ranking = data.Ranking;
    if (periodSelector) {
        periodSelector->SetTranslationSlug("halloffame.period_" + ranking.Period);
    }
    if (playerRow) {
        playerRow->GetObject().SetActive(data.CurrentItem.has_value());
        if (data.CurrentItem) {
            playerRow->Set(*data.CurrentItem, 0);
        }
    }
    if (periodSelectorOverlay) {
        periodSelectorOverlay->SetActive(false);
    }
    if (content) {
        for (auto* child : content->Children()) {
            platform::engine::Object::DestroyImmediate(*child);
        }
    }
    // With rewards and 25 entries the order is header 0, rows 0 to 3, header 1, rows 4 to 9,
    // spacer, then rows 10 to 24 later. With 3 entries both headers still appear, but no spacer,
    // and no routine starts.
    const std::size_t count = ranking.Items.size();
    if (ranking.HasRewards) {
        AddHeader(0);
    }
    AddRows(0, FirstRows);
    if (ranking.HasRewards) {
        AddHeader(1);
    }
    if (count <= FirstRows) {
        return;
    }
    AddRows(FirstRows, AnimatedRows);
    if (ranking.HasRewards) {
        AddSpacer();
    }
    if (count <= AnimatedRows) {
        return;
    }
    if (scrollRect) {
        scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1});
    }
    StartRoutine(AddRestLater());
}

platform::engine::Routine DetailsView::AddRestLater() {
    const int build = _build;
    co_await platform::engine::WaitForSeconds{RestDelay};
    // The wait may outlast the list it was started for: a newer activation or an inactive view
    // ends the routine before it touches the content.
    if (build != _build || !IsActive() || !_data) {
        co_return;
    }
    // The size is read after the wait, so entries that joined the data meanwhile are included.
    AddRows(AnimatedRows, _data->Ranking.Items.size());
    if (scrollRect) {
        _scrolled = scrollRect->OnValueChanged.SubscribeScoped(
            [this](platform::engine::Vector2 position) { OnScroll(position); });
    }
}

// Adds entries from "from" up to but excluding "to", cut off at the end of the data, so callers
// may pass fixed limits: AddRows(4, 10) with 7 entries adds rows 4, 5 and 6.
void DetailsView::AddRows(std::size_t from, std::size_t to) {
    if (!_data || !rowPrefab || !content) {
        return;
    }
    const auto& items = _data->Ranking.Items;
    for (std::size_t i = from; i < to && i < items.size(); ++i) {
        auto& object = platform::engine::Instantiate(rowPrefab, "Row", content);
        if (auto* row = object.GetComponent<RankingRow>()) {
            row->Set(items[i], static_cast<int>(i));
        }
    }
}

void DetailsView::AddHeader(std::size_t group) {
    if (!_data || !rewardsHeaderPrefab || !content) {
        return;
    }
    // A missing group costs only its header; the rows around it are still built. The log counts
    // groups from 1, the index from 0.
    if (group >= _data->RewardGroups.size()) {
        foundation::Log::Warning("Details of " + _data->Ranking.Type + " " + _data->Ranking.Period +
                                     " lack reward group " + std::to_string(group + 1),
                                 LogChannelName);
        return;
    }
    auto& object = platform::engine::Instantiate(rewardsHeaderPrefab, "RewardHeader", content);
    if (auto* header = object.GetComponent<RewardDetailHeader>()) {
        header->Set(_data->RewardGroups[group]);
    }
}

void DetailsView::AddSpacer() {
    if (rowSpacer && content) {
        platform::engine::Instantiate(rowSpacer, "RowSpacer", content);
    }
}

int DetailsView::RowCount() const {
    int rows = 0;
    if (content) {
        for (const auto* child : content->Children()) {
            rows += child->GetComponent<RankingRow>() ? 1 : 0;
        }
    }
    return rows;
}

void DetailsView::ToggleNextPeriod() {
    if (periodSelectorOverlay) {
        periodSelectorOverlay->SetActive(!periodSelectorOverlay->ActiveSelf());
    }
}

// Keeps the ranking type and changes only the period; the overlay closes even when no scene or
// data is available.
void DetailsView::TogglePeriod(const std::string& period) {
    if (auto* scene = Scene(); scene && _data) {
        scene->ShowDetails(_data->Ranking.Type, period);
    }
    if (periodSelectorOverlay) {
        periodSelectorOverlay->SetActive(false);
    }
}

void DetailsView::OnScroll(platform::engine::Vector2 position) {
    // The vertical position runs from 1 at the top to 0 at the bottom, so 0.5 is ignored while
    // 0.05 goes on to the paging checks.
    if (position.y > EndReached || !_data) {
        return;
    }
    foundation::Log::Print("end reached: " + std::to_string(position.y), LogChannelName);
    auto* scene = Scene();
    if (_lazyLoading || _pagingEnded || !scene) {
        return;
    }
    // Scroll events keep arriving while a page is loading; the flag lets only the first of them
    // send a request.
    _lazyLoading = true;
    scene->LoadMoreItems(_data->Ranking.Type, _data->Ranking.Period, RowCount(),
                         [self = platform::engine::Ref<DetailsView>(this)](bool empty) {
                             auto* view = self.Get();
                             if (!view) {
                                 return;
                             }
                             if (view->IsActive()) {
                                 // The loaded page is already part of the data here, so the row
                                 // count marks where it begins: with 20 rows shown and 40 entries
                                 // held, rows 20 to 39 are added.
                                 view->AddRows(static_cast<std::size_t>(view->RowCount()),
                                               view->_data->Ranking.Items.size());
                             }
                             view->_pagingEnded = empty;
                             view->_lazyLoading = false;
                         });
}

}  // namespace features::social::HallOfFame
