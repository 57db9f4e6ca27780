#pragma once
// LeagueScene: the league overlay "league/scenes/League" (namespace features::leagues::League):
// the time left in the season with its bar, and the division ladder, one DivisionListEntry per
// division, scrolled to the player's own row.
//
//   Opening: the list hides behind the loading indicator, "league2/division/get/path" is
//   sent, and the time display updates at once and every second.
//
// An answer with as many divisions as the scene has entries fills them in order (a division
// without RankingDetails collapsed) and, 0.5 seconds later, scrolls the own row to the middle
// of the view; any other count logs an error and keeps the loading indicator. A failed
// answer keeps it too. The bar shows the feature's SeasonProgress.
//
// Rules: main thread only. An answer after the scene is gone does nothing; the timers are the
// scene's own.

#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class ScrollRect;
}
namespace ui {
class ProgressBar;
}

namespace features::leagues::League {

class DivisionListEntry;
struct DetailsResponse;

class LeagueScene : public core::scenes::SceneController {
public:
    static const platform::engine::Color PromotionColor;
    static const platform::engine::Color RelegationColor;

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> timeLeftText;
    platform::engine::Ref<ui::ProgressBar> progressBar;
    platform::engine::Ref<platform::engine::Object> loadingIndicator;
    platform::engine::Ref<platform::ui::ScrollRect> scrollRect;
    std::vector<platform::engine::Ref<DivisionListEntry>> divisions;

    void UpdateProgressBar();
    void OnDivisionDataChanged(const DetailsResponse& response);
    void FocusPlayer();
    void ScrollToTop();

    platform::engine::Object* PlayerRank() const { return _playerRank.Get(); }
    void SetPlayerRank(platform::engine::Object* row);
    // The list shows (the ladder answer was taken).
    bool IsListShown() const;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Ref<platform::engine::Object> _playerRank;
};

}  // namespace features::leagues::League
