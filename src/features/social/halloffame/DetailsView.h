#pragma once
// DetailsView: one ranking type and period in full (namespace features::social::HallOfFame):
// the reward groups' headers, the entries (the first ten fade in, the rest follow after 1 s),
// the player's own row, the period selector and further pages when the list reaches its end.
// A page that brings nothing ends paging for this view; a failed page leaves the view loading
// (no further page while the scene stays open).
//
// Rules: main thread only. The data is the main scene's cached answer, which pages extend.

#include <string>

#include "features/social/halloffame/HallOfFameData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class ScrollRect;
}
namespace ui {
class LocalizedText;
}

namespace features::social::HallOfFame {

class RankingRow;
class MainScene;

class DetailsView : public ui::SwitchViewController {
public:
    using SwitchViewController::Activate;

    static constexpr double RestDelay = 1.0;
    static constexpr double EndReached = 0.1;

    // --- Set in the scene
    platform::engine::TemplateBuilder rowPrefab;
    platform::engine::TemplateBuilder rewardsHeaderPrefab;
    platform::engine::TemplateBuilder rowSpacer;
    platform::engine::Object* periodSelectorOverlay = nullptr;
    platform::engine::Object* content = nullptr;
    platform::ui::ScrollRect* scrollRect = nullptr;
    ui::LocalizedText* periodSelector = nullptr;
    RankingRow* playerRow = nullptr;

    void Activate(RankingDetailResponse::RankingData& data);
    void ToggleNextPeriod();
    void TogglePeriod(const std::string& period);
    void OnScroll(platform::engine::Vector2 position);

    const RankingDetailResponse::RankingData* Data() const { return _data; }
    // The entry rows in the list (headers and the spacer not counted).
    int RowCount() const;
    bool LazyLoading() const { return _lazyLoading; }

private:
    void AddRows(std::size_t from, std::size_t to);
    void AddHeader(std::size_t group);
    void AddSpacer();
    platform::engine::Routine AddRestLater();
    MainScene* Scene() const;

    RankingDetailResponse::RankingData* _data = nullptr;
    bool _lazyLoading = false;
    bool _pagingEnded = false;
    int _build = 0;
    platform::engine::Subscription _scrolled;
};

}  // namespace features::social::HallOfFame
