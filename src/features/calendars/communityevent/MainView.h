#pragma once
// MainView: the overview half of the community event's main scene (namespace
// features::calendars::CommunityEvent): three milestone cards (previous, current, next), the
// community's progress, the most diligent players and the join button.
//
// Cards by the active milestone A of N: A = 1 hides the first card and shows 1 "running" and
// 2 "locked"; A = N (N > 1) shows A-1 with its own status and A "running" and hides the third;
// otherwise A-1 (own status), A "running", A+1 "locked". Every card shows its gold reward.
//
// Avatars: yesterday's slot shows yesterday's player, else today's (with the "today" text),
// else it hides; the last hour's slot shows its player or hides.
//
// Rules: main thread only. Follows the event's ProgressUpdate from Start until destroyed; the
// join button is checked against the end once, at Start.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class Avatar;
class DefaultButton;
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::calendars::CommunityEvent {

class Milestone;

class MainView : public platform::engine::Component {
public:
    // One card's milestone; an empty status means the player's own status of it.
    struct Card {
        std::int32_t milestone = 0;
        std::string status;
        friend bool operator==(const Card&, const Card&) = default;
    };
    using Cards = std::array<std::optional<Card>, 3>;

    // --- Set in the scene
    Milestone* milestone1 = nullptr;
    Milestone* milestone2 = nullptr;
    Milestone* milestone3 = nullptr;
    ui::ProgressBar* progressBar = nullptr;
    ui::DefaultButton* joinInButton = nullptr;
    ui::LocalizedText* joinInButtonTxt = nullptr;
    ui::Avatar* yesterdayAvatar = nullptr;
    ui::Avatar* lastHourAvatar = nullptr;
    ui::LocalizedText* yesterdayDescText = nullptr;
    platform::ui::Text* yesterdayAvatarName = nullptr;
    platform::ui::Text* lastHourAvatarName = nullptr;

    // The card window of the header note.
    static Cards CardWindow(std::int32_t active, std::int32_t count);

    void UpdateMilestones();
    void UpdateProgress();
    void UpdateAvatars();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _progress;
    bool _started = false;
};

}  // namespace features::calendars::CommunityEvent
