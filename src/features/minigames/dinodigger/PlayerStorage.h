#pragma once
// DinoDigger::Player and PlayerStorage: the avatars of the other players who dig on the map.
// A player's object is made under the holder on first use; its avatar is asked for once
// through the event. Show places and activates it; Hide deactivates it.
//
// Rules: main thread only. Destroy removes every player object.

#include <map>
#include <string>

#include "core/data/AvatarDataCache.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}

namespace features::minigames::DinoDigger {

class Player : public platform::engine::Component {
public:
    // Once per object (again after ResetPlayer): asks for the avatar and activates.
    void Initialize(const std::string& userId);
    void Show(platform::engine::Vector2 at);
    void Hide();
    void ResetPlayer() { _initialized = false; }

    const std::string& UserId() const { return _userId; }
    platform::engine::Vector2 Position() const { return _position; }
    const core::data::AvatarDataCache::AvatarPtr& Avatar() const { return _avatar; }

private:
    std::string _userId;
    bool _initialized = false;
    platform::engine::Vector2 _position;
    core::data::AvatarDataCache::AvatarPtr _avatar;
};

class PlayerStorage {
public:
    explicit PlayerStorage(platform::engine::Object& holder) : _holder(holder) {}

    Player& GetPlayer(const std::string& userId);
    void Destroy();
    std::size_t Count() const { return _players.size(); }

private:
    platform::engine::Object& _holder;
    std::map<std::string, platform::engine::Ref<Player>> _players;
};

}  // namespace features::minigames::DinoDigger
