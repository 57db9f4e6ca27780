#pragma once
// AvatarLeagueRing: the division ring drawn around an avatar (namespace
// features::leagues::League), on the Avatar's own object. It follows the avatar's data: the
// division -1 (the player's own avatar data) stands for the league's Division; an equipped
// Frame cosmetic replaces the ring (division 0: no ring).
//
//   With a name text (the first LocalizedText on or below the ring image, inactive ones
//   included): ring "league/frame<n>" and the name slug "league.division_<n>"; without one
//   "league/frame_solo_<n>".
//
// Rules: main thread only. Follows the avatar from Start until destroyed; without an Avatar
// on the object it shows nothing.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/Avatar.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class LocalizedText;
}

namespace features::leagues::League {

class AvatarLeagueRing : public platform::engine::Component {
public:
    static constexpr std::int32_t OwnDivisionMark = -1;

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> ringImage;

    void OnAvatarChanged(const ui::Avatar::AvatarData& data);
    std::int32_t LeagueDivisionRing() const { return _division; }
    void SetLeagueDivisionRing(std::int32_t division);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::int32_t _division = 0;
    platform::engine::Ref<ui::LocalizedText> _nameText;
    platform::engine::Ref<ui::Avatar> _avatar;
    platform::engine::Subscription _avatarChanged;
};

}  // namespace features::leagues::League
