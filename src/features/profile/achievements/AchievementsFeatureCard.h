#pragma once
// AchievementsFeature: the achievements' card in the newer profile's overview tab (namespace
// features::profile::Achievements; a ProfileV2Feature). Available (unlocked for the player and
// with the controller's user data) it shows the rank icon and "<points> / <next rank points>";
// otherwise only the rank-5 default icon. A tap opens the overlay, or the help popup while it
// is not available. The file is named for the card: AchievementsFeature.h holds the feature.
//
//   card.Initialize();      // the profile view calls it once; the card follows Updated
//
// Rules: main thread only. It follows the feature's Updated while it is enabled.

#include <string>
#include <string_view>

#include "features/profile/profile/ProfileV2Feature.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}

namespace features::profile::Achievements {

class AchievementsFeature : public ProfileV2::ProfileV2Feature {
public:
    static constexpr std::string_view HelpSceneAddress = "achievements/Scenes/HelpScene";
    static constexpr std::string_view RankIconFormat = "achievements/images/icons/ranks/ico_rank_";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> defaultIcon;

    void Initialize() override;
    void OpenFeature() override;
    void UpdateUI();

    // The progress text of the cards: "<points> / <next rank points>" in chip-amount form.
    static std::string ProgressText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::profile::Achievements
