#pragma once
// HallOfFame::MainScene: the overlay "halloffame/scenes/halloffame scene" (namespace
// features::social::HallOfFame). One tab per ranking type shows its overview; a period opens
// its details. Each overview and details answer is asked for once per visit and kept; pages
// extend the kept details. While an answer is awaited the switcher's initial view shows; a
// failed answer leaves it there, and choosing again asks again. Answers that arrive after the
// scene closed are dropped.
//
// Rules: main thread only; at most one open at a time (Current).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/social/halloffame/HallOfFameData.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace ui {
class SwapButtonGroup;
class SwitchViewManager;
}  // namespace ui

namespace features::social::HallOfFame {

class Feature;

class MainScene : public core::scenes::SceneController {
public:
    static constexpr double HighlighterOffset = 13;
    static constexpr double HighlighterSeconds = 0.6;

    // --- Set in the scene
    ui::SwitchViewManager* switchViewManager = nullptr;
    ui::SwapButtonGroup* menuButtons = nullptr;
    platform::engine::Object* menuHighlighter = nullptr;
    std::vector<platform::engine::Object*> badges;

    static MainScene* Current();
    static std::string GetOverviewCacheKey(const std::string& type) { return type + "_overview"; }
    static std::string GetDetailCacheKey(const std::string& typeAndPeriod) {
        return typeAndPeriod + "_detail";
    }

    void OnTabMenuOption(const std::string& type);
    void ShowDetails(const std::string& type, const std::string& period);
    // The completion gets whether the page brought no entries.
    void LoadMoreItems(const std::string& type, const std::string& period, int skipAmount,
                       std::function<void(bool empty)> completion);
    // "<type> overview | <n> rows" or "<type> <period> | <n> rows | you: <place>."; "" while
    // waiting.
    std::string ShownSummary() const;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void ShowOverview(const RankingOverviewResponse::Ranking& ranking);
    void ShowDetailsData(const RankingDetailResponse::RankingData& data);
    void ShowWaiting();
    void UpdateBadges();

    std::map<std::string, RankingOverviewResponse::Ranking> _dataOverviewCache;
    std::map<std::string, RankingDetailResponse::RankingData> _dataDetailCache;
    platform::engine::Subscription _updated;
    platform::tween::TweenHandle _highlight;
};

}  // namespace features::social::HallOfFame
