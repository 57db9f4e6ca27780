#pragma once
// LevelUpScene: the popup "levelup/scenes/LevelUp" (namespace features::progression::LevelUp),
// opened by the main socket's level-up block with "level" (int) and "rewardParams" (the cards).
//
//   popup.ShowRewards();            // the content's intro: cards 0.2 s in, then 0.3 s apart
//   popup.TransferChips(1.0);       // the chips text counts up from 0
//   popup.CloseScene();             // roadmap check, heartbeat, close; once
//
// Initialising shows the level (debugLevel without the parameter) and, with a "chips" card
// (any case), "0 " and the chip icon and the loyalty bonus line ("levelup.loyalty_bonus" +
// " +15%" for an ExtraChips benefit of 0.15, hidden at 0). The background closes the popup
// from 1.5 s on; the popup closes itself after 10 s. Closing asks the level roadmap whether
// the level is a milestone and asks for a fresh heartbeat (not forced), exactly once.
//
// Rules: main thread only; the timers and the dealing belong to the popup and end with it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/LevelUpRewardParams.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
class Jukebox;
}  // namespace ui

namespace features::progression::LevelUp {

class LevelUpReward;

class LevelUpScene : public core::scenes::SceneController {
public:
    using Cards = std::vector<core::data::RewardHelper::LevelUpRewardParams>;
    using RewardBuilder = std::function<LevelUpReward&(platform::engine::Object& holder)>;

    static constexpr double CloseAfterSeconds = 10.0;
    static constexpr double ClosableAfterSeconds = 1.5;
    static constexpr double DealDelaySeconds = 0.2;
    static constexpr double DealIntervalSeconds = 0.3;

    // What the popup reaches outside itself; empty members use the running session.
    struct Services {
        std::function<void()> reloadSession;
    };
    static void SetServices(Services services);

    // --- Set in the scene
    foundation::SkinableText* levelText = nullptr;
    foundation::SkinableText* loyaltyBonus = nullptr;
    foundation::SkinableText* chipsAmount = nullptr;
    RewardBuilder rewardPrefab;
    platform::engine::Object* rewardHolder = nullptr;
    ui::DefaultButton* background = nullptr;
    // Plays "reward" as each card is dealt.
    ui::Jukebox* jukebox = nullptr;
    int debugLevel = 1;
    Cards debugParameters;
    // The content's intro: ShowRewards and TransferChips over these seconds once initialised.
    std::optional<double> introChipsSeconds;
    platform::engine::Event<> onRewardsDisplayed;

    // " +15%" for 0.15: the benefit as a whole percentage, half to even.
    static std::string BonusSuffix(float extraChips);
    // The loyalty's ExtraChips benefit; 0 without the loyalty feature.
    static float ExtraChips();

    void ShowRewards();
    void TransferChips(double seconds);
    // The roadmap check, a heartbeat, then the close; later calls do nothing.
    void CloseScene();
    void CloseSceneAndGoBack() override;

    // Set once Initialize has run.
    bool Initialized() const { return _initialized; }
    int Level() const { return _level; }
    const Cards& Shown() const { return _paramsToDisplay; }
    std::int64_t TotalChips() const { return _totalChipsAmount; }
    bool HasChipsCard() const { return _hasChipsCard; }
    const std::vector<LevelUpReward*>& Dealt() const { return _dealt; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Routine Deal();
    void ShowChips(std::int64_t amount);

    Cards _paramsToDisplay;
    std::vector<LevelUpReward*> _dealt;
    std::int64_t _totalChipsAmount = 0;
    int _level = 0;
    bool _hasChipsCard = false;
    bool _initialized = false;
    bool _closed = false;
};

}  // namespace features::progression::LevelUp
