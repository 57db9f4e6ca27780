#pragma once
// RudevavWinScene: the popup "clubs/scenes/RudevavWin" of the club rudevav's open win
// (namespace features::social::Clubs). The winning share counts up from 0 in 2 s; the headline
// is the grand title for the player's own win, else the scene's text with the winner's name
// (shown literally; "someone" when the cache has no data). Collect sends the collect request and
// closes at once.
//
// Rules: main thread only; the winner's avatar load resumes only while the scene lives.

#include <cstdint>

#include "core/scenes/SceneController.h"
#include "features/social/clubs/ClubsData.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Text;
}
namespace ui {
class LocalizedText;
}

namespace features::social::Clubs {

class RudevavWinScene : public core::scenes::SceneController {
public:
    static constexpr double CountSeconds = 2.0;

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> headline;
    platform::engine::Ref<platform::ui::Text> winningShare;

    // The chips of the win: the one "chips" reward (any case); with none 0, with several the
    // first (both logged).
    static std::int64_t WinChips(const Rewards& rewards);

    void Collect();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::tween::TweenHandle _count;
};

}  // namespace features::social::Clubs
