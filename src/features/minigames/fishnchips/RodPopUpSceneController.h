#pragma once
// The rod shop "fishnchips/scenes/rod popup" (namespace features::minigames::FishNChips): one
// card per rod level (RodCardController) with its grades, the fish and joker buttons and the
// check mark of the current rod, and the fish total. It refreshes on every StatusUpdate.
//
//   the current rod        both buttons hidden, check mark shown
//   the next rod (r + 1)   joker button in colour; fish button greyed when its price is above
//                          the fish total, else in colour
//   any rod above that     both buttons greyed (pressing does nothing)
//   a rod below r          both buttons hidden
//
// Fish upgrades send "fish-n-chips/user/rod/upgrade" {"fish", price} for the next rod with the
// price paid; joker upgrades open "fishnchips/scenes/JokerPopUpScene" when the player holds the
// jokers. The second shop "fishnchips/scenes/rodshopscene" is the same popup.
//
// Rules: main thread only. The fields are set by the scene template.

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "core/scenes/SceneController.h"
#include "features/minigames/fishnchips/FishNChipsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class LocalizedText;
}

namespace features::minigames::FishNChips {

// One grade row: its caption and points.
class StatusItemController : public platform::engine::Component {
public:
    platform::engine::Ref<ui::LocalizedText> caption;
    platform::engine::Ref<platform::engine::Object> pointList;

    // The caption "fishnchips." + key and the first `grade` points on.
    void Fill(std::string_view key, int grade);
    int PointsOn() const;
};

class RodCardController : public platform::engine::Component {
public:
    static constexpr int GradeRows = 4;

    // What the card's buttons show for a rod.
    struct Buttons {
        bool fishShown = false;
        bool fishInColour = false;
        bool jokerShown = false;
        bool jokerInColour = false;
        bool checkMark = false;
        bool operator==(const Buttons&) const = default;
    };
    static Buttons ButtonsFor(const Rod& rod, int currentRod, std::optional<int> fishTotal);

    platform::engine::Ref<ui::LocalizedText> titleAText;
    platform::engine::Ref<platform::ui::Text> fishBtnText;
    platform::engine::Ref<platform::ui::Text> jokerBtnText;
    platform::engine::Ref<platform::engine::Object> fishBtn;
    platform::engine::Ref<platform::engine::Object> jokerBtn;
    platform::engine::Ref<platform::engine::Object> checkMark;
    std::array<platform::engine::Ref<StatusItemController>, GradeRows> statusRows;

    void Fill(const Rod& rod);
    const Rod& CardRod() const { return _rod; }
    const Buttons& Shown() const { return _buttons; }
    void UpgradeRodWithFish();
    void UpgradeRodWithJokers();

private:
    Rod _rod;
    Buttons _buttons;
};

class RodPopUpSceneController : public core::scenes::SceneController {
public:
    // --- Set in the scene template
    platform::engine::Ref<platform::engine::Object> cardList;
    platform::engine::Ref<platform::ui::Text> fishTotal;
    // Makes one card under the list (the card template).
    std::function<RodCardController&(platform::engine::Object& parent)> rodCard;

    // Fills every filed card again from the held state.
    void Refresh();
    RodCardController* Card(int level) const;
    std::size_t CardCount() const { return _rodCardDictionary.size(); }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> Build();

    std::map<int, platform::engine::Ref<RodCardController>> _rodCardDictionary;
    platform::engine::Subscription _statusUpdate;
};

}  // namespace features::minigames::FishNChips
