#pragma once
// SpinCup::UserEntry: one competitor's row of the cup's ranking (namespace
// features::competitions::SpinCup): avatar and name, score, place and the trophies of the
// place. EntryName is the template the row was made from; a row that is being destroyed no
// longer moves.
//
// Rules: main thread only.

#include <memory>
#include <string>

#include "features/competitions/shared/Competition2Player.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}
namespace ui {
class Avatar;
}

namespace features::competitions::SpinCup {

class UserEntry : public platform::engine::Component {
public:
    static constexpr double MoveSeconds = 0.5;

    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> rewardAmountLabel;
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<platform::ui::Text> userNameLabel;
    platform::engine::Ref<platform::ui::Text> scoreLabel;
    platform::engine::Ref<platform::ui::Text> placeLabel;

    void Initialize(Competition2Shared::PlayerPtr player, std::string entryName);
    void UpdatePlayer();
    void SetAvatarData(const std::shared_ptr<core::data::Avatar::AvatarData>& data);
    void MoveToParentCenter();
    // Marks the row and destroys its object.
    void Doom();

    const Competition2Shared::PlayerPtr& Player() const { return _player; }
    const std::string& EntryName() const { return _entryName; }
    int LastPlace() const { return _lastPlace; }
    void SetLastPlace(int place) { _lastPlace = place; }
    bool IsDoomed() const { return _isDoomed; }

private:
    Competition2Shared::PlayerPtr _player;
    std::string _entryName;
    int _lastPlace = 0;
    bool _isDoomed = false;
};

}  // namespace features::competitions::SpinCup
