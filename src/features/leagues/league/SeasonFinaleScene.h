#pragma once
// SeasonFinaleScene: the overlay "league/scenes/LeagueSeasonFinale" that the league opens while
// the previous season's reward waits (namespace features::leagues::League): the outcome
// (promoted, relegated or held, by the feature's division against the previous one; held when
// there is no previous division), the new season's division, rank and points, and the reward.
//
//   Reward 0: only the OK button. Otherwise the win shows after 1 second, counts up for 2
//   seconds, and the collect button shows 2 seconds later (5 seconds after opening).
//
// Collect (both buttons) sends "league2/season/reward/collect" unless the reward is already
// collected (a warning then), and closes the scene at once; the call ends in the background.
//
// Rules: main thread only. The waits and the count-up are the scene's own and end with it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class Image;
}

namespace features::leagues::League {

class Feature;

class SeasonFinaleScene : public core::scenes::SceneController {
public:
    enum class Outcome { Promoted, Relegated, Held };

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> headlineText;
    std::string maintainMaterial;
    std::string promotionMaterial;
    std::string relegationMaterial;
    platform::engine::Ref<foundation::SkinableImage> previousDivisionImage;
    platform::engine::Ref<foundation::SkinableImage> newDivisionImage;
    platform::engine::Ref<foundation::SkinableText> previousDivisionText;
    platform::engine::Ref<foundation::SkinableText> newDivisionText;
    platform::engine::Ref<platform::engine::Object> directionIndicator;
    std::vector<platform::engine::Ref<platform::ui::Image>> directionArrows;
    platform::engine::Ref<foundation::SkinableText> description;
    platform::engine::Ref<foundation::SkinableText> currentDivisionText;
    platform::engine::Ref<foundation::SkinableText> currentRankText;
    platform::engine::Ref<foundation::SkinableText> currentPointsText;
    platform::engine::Ref<platform::engine::Object> winObjects;
    platform::engine::Ref<foundation::SkinableText> chipAmountText;
    platform::engine::Ref<platform::engine::Object> collectButton;
    platform::engine::Ref<platform::engine::Object> okButton;

    static Outcome OutcomeOf(const Feature& feature);
    // "<size=70%>" + "league.league" + "<size=100%>\n" + the division's name.
    static std::string DivisionText(std::int32_t division);

    void SetupUI(const Feature& feature);
    void Collect();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Routine DisplayReward(std::int64_t amount);

    platform::tween::TweenHandle _count;
};

}  // namespace features::leagues::League
