/*
 * Drives the main scene: choosing a tab or a period looks in a cache first and asks the feature
 * only on a miss. The answer comes back through a callback, is stored under a key built from the
 * type the answer itself names, and then goes to the view named after that type. The callbacks
 * hold a Ref to the scene and stop when it is gone. Badges follow the feature's Updated event from
 * Initialize until OnDestroy.
 */
#include "features/social/halloffame/HallOfFameMainScene.h"

#include <utility>

#include "features/social/halloffame/DetailsView.h"
#include "features/social/halloffame/HallOfFameFeature.h"
#include "features/social/halloffame/HallOfFameLogChannel.h"
#include "features/social/halloffame/OverviewView.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/SwapButton.h"
#include "ui/SwapButtonGroup.h"
#include "ui/SwitchViewManager.h"

namespace features::social::HallOfFame {

namespace {

platform::engine::Ref<MainScene>& CurrentScene() {
    static platform::engine::Ref<MainScene> current;
    return current;
}

}  // namespace

MainScene* MainScene::Current() {
    return CurrentScene().Get();
}

void MainScene::Initialize(const core::scenes::SceneParameter&) {
    CurrentScene() = this;
    OnTabMenuOption(std::string(Feature::RankingTypes::Winnings));
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { UpdateBadges(); });
    }
    // The event reports later changes only, so a status already held is shown here.
    UpdateBadges();
}

void MainScene::UpdateBadges() {
    const auto* feature = Feature::Instance();
    for (auto* badge : badges) {
        if (badge) {
            // The badge finds its ranking type in its parent's name, so a tab has to be named
            // "clubs" for the clubs badge to light up.
            const auto* owner = badge->Parent();
            badge->SetActive(feature && owner && feature->HasOpenReward(owner->Name()));
        }
    }
}

void MainScene::OnTabMenuOption(const std::string& type) {
    auto* button = menuButtons ? menuButtons->GetButtonByName(type) : nullptr;
    // An unknown type and the tab already active stop here, so a repeated tap sends no second
    // request.
    if (!button || button->Active()) {
        return;
    }
    button->SetActive(true);
    if (menuHighlighter) {
        // Two running tweens would both set the marker's height, so the old one ends first.
        _highlight.Kill();
        // Both stand in the tab column: the marker takes the button's height plus the offset.
        auto& marker = platform::ui::EnsureRect(*menuHighlighter);
        const double from = marker.AnchoredPosition().y;
        // For the clubs tab, built at 40, the target is 40 + 13 = 53.
        const double to =
            platform::ui::EnsureRect(button->GetObject()).AnchoredPosition().y + HighlighterOffset;
        _highlight = platform::tween::Tweens::Float(
                         from, to, HighlighterSeconds,
                         [object = platform::engine::Ref<platform::engine::Object>(
                              menuHighlighter)](double y) {
                             // Only y is animated; x is read back at each step, and a marker that
                             // is gone is skipped.
                             if (auto* o = object.Get()) {
                                 auto& rect = platform::ui::EnsureRect(*o);
                                 rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
                             }
                         })
                         .SetEase(platform::tween::Ease::OutExpo);
    }
    if (const auto found = _dataOverviewCache.find(GetOverviewCacheKey(type));
        found != _dataOverviewCache.end()) {
        ShowOverview(found->second);
        return;
    }
    ShowWaiting();
    if (auto* feature = Feature::Instance()) {
        feature->RequestOverview(type, [self = platform::engine::Ref<MainScene>(this)](
                                           const RankingOverviewResponse::Ranking& ranking) {
            if (auto* scene = self.Get()) {
                scene->ShowOverview(ranking);
            }
        });
    }
}

// Goes back to the switcher's initial view; without a switcher or such a view nothing changes.
void MainScene::ShowWaiting() {
    if (!switchViewManager) {
        return;
    }
    if (auto* initial = switchViewManager->InitialActiveView()) {
        switchViewManager->ActivateViewByName(initial->GetObject().Name());
    }
}

void MainScene::ShowOverview(const RankingOverviewResponse::Ranking& ranking) {
    // The type is read from the first preview, so an empty answer can be neither stored nor shown.
    if (ranking.Rankings.empty()) {
        foundation::Log::Warning("Overview answer without previews", LogChannelName);
        return;
    }
    const std::string type = ranking.Rankings.front().Type;
    // The view gets the map's copy, not the answer, which ends with its request. A map entry keeps
    // its address when other types are added.
    auto& kept = _dataOverviewCache[GetOverviewCacheKey(type)] = ranking;
    auto* view = switchViewManager
                     ? dynamic_cast<OverviewView*>(switchViewManager->GetView(type + "_overview"))
                     : nullptr;
    if (!view) {
        foundation::Log::Error("Overview view with type " + type + " not found", LogChannelName);
        return;
    }
    view->Activate(kept);
}

void MainScene::ShowDetails(const std::string& type, const std::string& period) {
    if (const auto found = _dataDetailCache.find(GetDetailCacheKey(type + period));
        found != _dataDetailCache.end()) {
        ShowDetailsData(found->second);
        return;
    }
    ShowWaiting();
    if (auto* feature = Feature::Instance()) {
        feature->RequestDetails(type, period,
                                [self = platform::engine::Ref<MainScene>(this)](
                                    const RankingDetailResponse::RankingData& data) {
                                    if (auto* scene = self.Get()) {
                                        scene->ShowDetailsData(data);
                                    }
                                });
    }
}

void MainScene::ShowDetailsData(const RankingDetailResponse::RankingData& data) {
    const std::string type = data.Ranking.Type;
    const std::string key = GetDetailCacheKey(type + data.Ranking.Period);
    // On a cache hit data is the stored entry itself and needs no copy; a fresh answer is stored
    // or replaces the old one.
    if (const auto found = _dataDetailCache.find(key);
        found == _dataDetailCache.end() || &found->second != &data) {
        _dataDetailCache[key] = data;
    }
    auto* view = switchViewManager
                     ? dynamic_cast<DetailsView*>(switchViewManager->GetView(type + "_details"))
                     : nullptr;
    if (!view) {
        foundation::Log::Error("Details view with type " + type + " not found", LogChannelName);
        return;
    }
    view->Activate(_dataDetailCache[key]);
}

void MainScene::LoadMoreItems(const std::string& type, const std::string& period, int skipAmount,
                              std::function<void(bool empty)> completion) {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // The completion runs only when a page arrives while the scene still exists; a failed request
    // leaves it uncalled.
    feature->RequestMoreRankingItems(
        type, period, skipAmount,
        [self = platform::engine::Ref<MainScene>(this), key = GetDetailCacheKey(type + period),
         completion = std::move(completion)](const std::vector<Item>& items) {
            auto* scene = self.Get();
            if (!scene) {
                return;
            }
            // Appended before the completion runs, so the kept details already hold the new page
            // by then: 20 entries and a page of 10 make 30.
            if (const auto found = scene->_dataDetailCache.find(key);
                found != scene->_dataDetailCache.end()) {
                auto& kept = found->second.Ranking.Items;
                kept.insert(kept.end(), items.begin(), items.end());
            }
            if (completion) {
                completion(items.empty());
            }
        });
}

std::string MainScene::ShownSummary() const {
    auto* active = switchViewManager ? switchViewManager->ActiveView() : nullptr;
    // A dynamic_cast of null gives null, so a missing switcher ends in the empty text below, as
    // the waiting view does.
    if (const auto* overview = dynamic_cast<const OverviewView*>(active)) {
        return overview->slug + " overview | " + std::to_string(overview->ShownRows()) + " rows";
    }
    const auto* details = dynamic_cast<const DetailsView*>(active);
    if (!details || !details->Data()) {
        return {};
    }
    // The clubs list of the week with 23 rows and the player in place 7 reads "clubs week | 23
    // rows | you: 7."; without an own entry the place is "-".
    const auto& data = *details->Data();
    return data.Ranking.Type + " " + data.Ranking.Period + " | " +
           std::to_string(details->RowCount()) + " rows | you: " +
           (data.CurrentItem ? std::to_string(data.CurrentItem->Position) : std::string("-")) + ".";
}

void MainScene::OnDestroy() {
    // The event handler captures a bare this, so the subscription has to end before the scene
    // does.
    _updated.Reset();
    _highlight.Kill();
    SceneController::OnDestroy();
}

}  // namespace features::social::HallOfFame
