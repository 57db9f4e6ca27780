/*
 * Fills a ranking row from its player object: Initialize stores the player, shows the avatar data
 * and then the numbers, and UpdatePlayer can run again whenever the numbers change. Labels and
 * avatar are checked before use, so a template may leave some of them out.
 */
#include "features/competitions/spincup/UserEntry.h"

#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/spincup/TrophyLabel.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"

namespace features::competitions::SpinCup {

void UserEntry::Initialize(Competition2Shared::PlayerPtr player, std::string entryName) {
    _player = std::move(player);
    _entryName = std::move(entryName);
    if (_player && _player->Avatar) {
        SetAvatarData(_player->Avatar);
    }
    UpdatePlayer();
}

void UserEntry::UpdatePlayer() {
    if (!_player) {
        return;
    }
    if (auto* label = scoreLabel.Get()) {
        label->SetText(core::l10n::CoreExtensionMethods::ToChipString(_player->Progress));
    }
    if (auto* label = placeLabel.Get()) {
        label->SetText(std::to_string(_player->Place));
    }
    if (auto* label = rewardAmountLabel.Get()) {
        label->SetText(TrophyText(_player->Reward));
    }
}

void UserEntry::SetAvatarData(const std::shared_ptr<core::data::Avatar::AvatarData>& data) {
    if (!data) {
        return;
    }
    // Written back to the player object, so a row initialized with it later starts with this
    // avatar.
    if (_player) {
        _player->Avatar = data;
    }
    if (auto* label = userNameLabel.Get()) {
        label->SetText(data->Name);
    }
    // A widget that shows the user's own avatar keeps its picture; only the name label changes.
    if (auto* widget = avatar.Get(); widget && !widget->IsUserAvatar()) {
        widget->SetAvatarImage(data->AvatarUrl);
        widget->SetAvatarCosmetics(data->Cosmetics);
    }
}

void UserEntry::MoveToParentCenter() {
    if (_isDoomed) {
        return;
    }
    auto& transform = GetObject().GetTransform();
    // Ends an earlier move, so that two tweens never drive the same transform.
    platform::tween::Tweens::Kill(transform);
    platform::tween::Move(transform, {0, 0, 0}, MoveSeconds);
}

void UserEntry::Doom() {
    // From here on MoveToParentCenter returns at once, so no new tween starts on the row once the
    // running one is killed.
    _isDoomed = true;
    platform::tween::Tweens::Kill(GetObject().GetTransform());
    platform::engine::Object::Destroy(GetObject());
}

}  // namespace features::competitions::SpinCup
