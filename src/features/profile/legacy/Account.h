#pragma once
// Account: the account block of the older profile overlay (namespace
// features::profile::Profile): the player's name, "USER-ID: <id>", the level with its progress
// and, in an expandable details area, one row per level-up reward card (five a line, 120 units
// a line).
//
//   account.ToggleDetails();    // opens or closes the details; without cards the arrow shakes
//
// The block follows UserData::Updated while it is enabled. The details area is 180 units when
// closed and the grid's height + 180 when open; the block grows with it.
//
// Rules: main thread only.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace core::data::Data {
class UserData;
}
namespace foundation {
class SkinableText;
}
namespace features::profile::ProfileV2 {
class LevelReward;
}
namespace ui {
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::profile::Profile {

class Account : public platform::engine::Component {
public:
    static constexpr double RetractedHeight = 180;
    static constexpr std::size_t CardsPerLine = 5;
    static constexpr double LineHeight = 120;
    static constexpr double AnimationSeconds = 0.5;

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> username;
    platform::engine::Ref<foundation::SkinableText> userId;
    platform::engine::Ref<ui::LocalizedText> levelLabel;
    platform::engine::Ref<ui::ProgressBar> progressBar;
    platform::tween::Ease extendEase = platform::tween::Ease::OutQuad;
    platform::engine::Ref<platform::engine::Object> contentExtender;
    platform::engine::Ref<platform::engine::Object> contentMask;
    platform::engine::Ref<platform::engine::Object> additionalInfoGrid;
    platform::engine::Ref<platform::engine::Object> extendArrow;
    // Makes one reward row in the grid.
    std::function<ProfileV2::LevelReward*(platform::engine::Object& grid)> rewardPrefab;

    void UpdateUI(const core::data::Data::UserData& user);
    void ToggleDetails();
    bool ShowDetails() const { return _showDetails; }
    void SetShowDetails(bool show);
    void CopyUserIdToClipboard();

    double ExtendedHeight() const { return _extendedHeight; }
    std::size_t RewardRows() const { return _rewards.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DisplayDetails(bool show);
    void ApplyHeight(double height);

    double _prefabStandardHeight = 0;
    double _extendedHeight = RetractedHeight;
    bool _showDetails = false;
    std::vector<platform::engine::Ref<ProfileV2::LevelReward>> _rewards;
    platform::engine::Subscription _userUpdated;
};

}  // namespace features::profile::Profile
