#pragma once
// PlayerAvatar: one duellist's avatar beside the race (namespace
// features::competitions::HighrollerDuel): picture and name from the avatar data, and the
// background and rank plates of the player's place, changed only when the place changes.
//
//   avatar.Initialize(player);          // asks the event for the avatar data
//   avatar.UpdateAppearance(1);         // "highrollerduel/Images/duels/rank_1"
//
// Rules: main thread only. A lookup that yields no data leaves the default picture and no
// name.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/base/Avatar.h"
#include "features/competitions/highrollerduel/HighrollerDuelPlayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class Avatar;
}

namespace features::competitions::HighrollerDuel {

// The avatar data in the widget (SetFromAvatarData).
void ShowAvatar(ui::Avatar& widget, const core::data::Avatar::AvatarData& data);

class PlayerAvatar : public platform::engine::Component {
public:
    static constexpr std::string_view BackgroundAddress =
        "highrollerduel/Images/duels/uf_duell_player{0}_avatar";
    static constexpr std::string_view RankImageAddress = "highrollerduel/Images/duels/rank_{0}";

    // --- Set in the template
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<foundation::SkinableText> userName;
    platform::engine::Ref<foundation::SkinableImage> background;
    platform::engine::Ref<foundation::SkinableImage> rankImage;

    void Initialize(const Service::PlayerPtr& player);
    void UpdateAppearance(std::int32_t rank);
    void ResetRank() { _previousRank = -1; }

    const std::shared_ptr<core::data::Avatar::AvatarData>& AvatarData() const {
        return _avatarData;
    }
    std::int32_t PreviousRank() const { return _previousRank; }

private:
    void Show();

    std::int32_t _previousRank = -1;
    std::shared_ptr<core::data::Avatar::AvatarData> _avatarData;
};

}  // namespace features::competitions::HighrollerDuel
