/*
 * Keeps one avatar object per user id, made when GetPlayer first needs it. The storage holds Refs,
 * so an object destroyed elsewhere is noticed and replaced on the next request.
 */
#include "features/minigames/dinodigger/PlayerStorage.h"

#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "platform/engine/Object.h"

namespace features::minigames::DinoDigger {

void Player::Initialize(const std::string& userId) {
    if (_initialized) {
        return;
    }
    _initialized = true;
    _userId = userId;
    // The avatar may arrive after the player object is gone; the callback then finds an empty Ref
    // and drops it.
    const platform::engine::Ref<Player> self(this);
    Event::GetAvatar(userId, [self](const core::data::AvatarDataCache::AvatarPtr& avatar) {
        if (auto* player = self.Get()) {
            player->_avatar = avatar;
        }
    });
    GetObject().SetActive(true);
}

void Player::Show(platform::engine::Vector2 at) {
    GetObject().SetActive(true);
    _position = at;
}

void Player::Hide() {
    GetObject().SetActive(false);
}

Player& PlayerStorage::GetPlayer(const std::string& userId) {
    auto it = _players.find(userId);
    if (it != _players.end()) {
        if (auto* player = it->second.Get()) {
            return *player;
        }
    }
    auto& player =
        platform::engine::Object::Create("Player " + userId, &_holder).AddComponent<Player>();
    player.Initialize(userId);
    // Also overwrites an entry whose object no longer exists, so an id never has two entries.
    _players[userId] = platform::engine::Ref<Player>(player);
    return player;
}

void PlayerStorage::Destroy() {
    for (auto& [id, ref] : _players) {
        if (auto* player = ref.Get()) {
            platform::engine::Object::Destroy(player->GetObject());
        }
    }
    // Without this the ids would keep pointing at destroyed objects and Count would still include
    // them.
    _players.clear();
}

}  // namespace features::minigames::DinoDigger
