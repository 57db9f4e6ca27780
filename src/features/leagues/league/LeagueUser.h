#pragma once
// LeagueUser: one ranked player's row of a division in the league scene (namespace
// features::leagues::League): rank, avatar, name, level, bonus and league points.
//
//   row.SetRank(4);
//   row.SetLeaguePoints(1200);      // "1 200" followed by the league-points sprite
//   row.SetBonus(40000);            // chips, shortened, with the chip icon
//
// Rules: main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/AvatarCosmeticData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class Image;
}
namespace ui {
class Avatar;
}

namespace features::leagues::League {

class LeagueUser : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> rankText;
    platform::engine::Ref<foundation::SkinableText> nameText;
    platform::engine::Ref<foundation::SkinableText> levelText;
    platform::engine::Ref<foundation::SkinableText> bonusText;
    platform::engine::Ref<foundation::SkinableText> leaguePointsText;
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<platform::ui::Image> background;

    void SetRank(std::int32_t rank);
    void SetAvatarImage(const std::string& url);
    void SetAvatarCosmetics(std::vector<core::network::AvatarCosmeticData> cosmetics);
    void SetUserName(const std::string& name);
    void SetLevel(std::int32_t level);
    void SetLeaguePoints(std::int32_t points);
    void SetBonus(std::int64_t chips);
};

}  // namespace features::leagues::League
