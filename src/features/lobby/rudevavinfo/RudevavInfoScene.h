#pragma once
// RudevavInfoScene: the overlay "rudevavinfo/scenes/RudevavInfo" that lists a game's last
// rudevav winners (namespace features::lobby::RudevavInfo); opened by a tap on a rudevav bar
// row with the scene parameter "game" (std::shared_ptr<Data::Game>).
//
// Initialize: without a game the scene closes. A game with a joker rudevav hides the rudevav
// background, any other the joker background; the joker text, the last-winner row, the
// show-more button and the no-winner label are hidden; the game icon loads the round icon and
// "rudevav/score" {"gameId"} is sent. A failed request is dropped (the loader stays).
//
// Winners received: the loader goes. With winners: the last-winner row shows the first, the
// show-more button shows, and the list gets one row per winner (the first included), each
// row's object named user name + win amount. Without: the last-winner row, the list and the
// show-more button are hidden.
//
// OnTapExpandButton: expanded, the list content moves to y -287.1, else to y -8 (0.5 seconds,
// out-back); then the flag flips.
//
// Rules: main thread only. An answer after the scene is gone does nothing.

#include <memory>
#include <string_view>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Template.h"

namespace core::network {
struct RudevavWinnerScore;
}
namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
}
namespace ui {
class DefaultButton;
class RemoteImage;
}  // namespace ui

namespace features::lobby::RudevavInfo {

class WinnerRowComponent;

class RudevavInfoScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "rudevavinfo/scenes/RudevavInfo";
    static constexpr double ExpandedY = -287.1;
    static constexpr double CollapsedY = -8;
    static constexpr double MoveSeconds = 0.5;

    // --- Set in the scene
    platform::engine::Object* loader = nullptr;
    platform::engine::Object* jokerThemeBg = nullptr;
    platform::engine::Object* rudevavThemeBg = nullptr;
    platform::engine::Object* jokerText = nullptr;
    platform::engine::Object* winnerList = nullptr;
    platform::ui::RectTransform* winnerContent = nullptr;
    WinnerRowComponent* lastWinnerRow = nullptr;
    foundation::SkinableText* noWinnerLabel = nullptr;
    // Builds one winner row (a WinnerRowComponent at its root).
    platform::engine::TemplateBuilder winnerRowTemplate;
    ui::RemoteImage* gameIcon = nullptr;
    ui::DefaultButton* showMoreButton = nullptr;

    void OnTapExpandButton();
    void ShowWinners(const std::vector<core::network::RudevavWinnerScore>& scores);

    bool Expanded() const { return _expanded; }
    bool Loaded() const { return _loaded; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    bool _expanded = false;
    bool _loaded = false;
};

}  // namespace features::lobby::RudevavInfo
