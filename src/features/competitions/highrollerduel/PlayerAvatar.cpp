/*
 * Fills a duellist's avatar from two independent inputs: the avatar data, which a callback
 * delivers, and the rank, which RaceTrack passes in every frame. Show may run from either side and
 * does nothing until the data is there.
 */
#include "features/competitions/highrollerduel/PlayerAvatar.h"

#include <string>

#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "ui/Avatar.h"

namespace features::competitions::HighrollerDuel {

namespace {

// With rank 2, "rank_{0}" becomes "rank_2". The pattern must contain "{0}", since replace throws
// when find returns npos.
std::string WithRank(std::string_view pattern, std::int32_t rank) {
    std::string text(pattern);
    const auto at = text.find("{0}");
    return text.replace(at, 3, std::to_string(rank));
}

}  // namespace

void ShowAvatar(ui::Avatar& widget, const core::data::Avatar::AvatarData& data) {
    // The widget has its own AvatarData type, so fields are copied one by one; a field not listed
    // here keeps its default.
    ui::Avatar::AvatarData shown;
    shown.Id = data.Id;
    shown.Cosmetics = data.Cosmetics;
    shown.AvatarUrl = data.AvatarUrl;
    shown.Name = data.Name;
    shown.League.Division = data.League.Division;
    widget.SetFromAvatarData(shown);
}

void PlayerAvatar::Initialize(const Service::PlayerPtr& player) {
    _previousRank = -1;
    if (!player) {
        return;
    }
    const platform::engine::Ref<PlayerAvatar> self(*this);
    // Held weakly so that a pending lookup does not keep a dropped player alive; the view still
    // shows the data if the player is gone.
    const std::weak_ptr<Service::Player> weakPlayer = player;
    Event::GetAvatar(
        player->UserId,
        [self, weakPlayer](const std::shared_ptr<core::data::Avatar::AvatarData>& data) {
            auto* view = self.Get();
            if (!view || !data) {
                return;
            }
            view->_avatarData = data;
            if (auto p = weakPlayer.lock()) {
                p->Avatar = data;
            }
            view->Show();
            if (auto* name = view->userName.Get()) {
                name->SetText(data->Name);
            }
        });
}

void PlayerAvatar::Show() {
    if (auto* widget = avatar.Get(); widget && _avatarData) {
        ShowAvatar(*widget, *_avatarData);
    }
}

void PlayerAvatar::UpdateAppearance(std::int32_t rank) {
    // The addresses are set only on a new rank. As -1 stands for no rank yet, the first real rank
    // after a reset gets through.
    if (rank == _previousRank) {
        return;
    }
    _previousRank = rank;
    Show();
    if (auto* image = background.Get()) {
        image->SetAddress(WithRank(BackgroundAddress, rank));
    }
    if (auto* image = rankImage.Get()) {
        image->SetAddress(WithRank(RankImageAddress, rank));
    }
}

}  // namespace features::competitions::HighrollerDuel
