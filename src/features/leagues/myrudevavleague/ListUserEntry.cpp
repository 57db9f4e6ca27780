/*
 * Shows one user in a row and remembers the displayed rank in _rank. SetEntry fills the whole row
 * at once; UpdateUser later changes only the points and the rank, counting from the remembered
 * rank. Listing reads that rank to choose the sweep's direction before it calls UpdateUser.
 */
#include "features/leagues/myrudevavleague/ListUserEntry.h"

#include <string>

#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/json/JsonMapping.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"

namespace features::leagues::MyRudevavLeague {

namespace {

std::string RankText(std::int64_t rank) {
    return std::to_string(rank) + ".";
}

}  // namespace

void ListUserEntry::SetEntry(const Entry& entry) {
    const auto& user = entry.User;
    if (auto* label = scoreLabel.Get()) {
        label->SetText(user.AmountText);
    }
    if (auto* view = avatar.Get(); view && user.AvatarData) {
        // The data passes from core's avatar type to the view's own by being written as JSON and
        // read back.
        view->SetFromAvatarData(foundation::json::Read<ui::Avatar::AvatarData>(
            foundation::json::Write(*user.AvatarData)));
    }
    if (auto* label = nameLabel.Get()) {
        label->SetText(user.AvatarData ? user.AvatarData->Name : Event::SomeoneString());
    }
    if (auto* label = rankLabel.Get()) {
        label->SetText(RankText(entry.Rank));
    }
    _rank = entry.Rank;
}

void ListUserEntry::UpdateUser(const UserGetResponse::User& user) {
    // Listing destroys a leaving row after 1.7 seconds, before the two-second count ends, so the
    // count holds a Ref to the label and checks it at each step.
    const platform::engine::Ref<platform::ui::Text> label = rankLabel;
    foundation::GelvUtils::NumberStreamEffect(
        _rank, user.RankOrZero(), static_cast<float>(RankCountSeconds), [label](std::int64_t rank) {
            if (auto* text = label.Get()) {
                text->SetText(RankText(rank));
            }
        });
    if (auto* score = scoreLabel.Get()) {
        score->SetText(user.AmountText);
    }
    _rank = user.RankOrZero();
}

}  // namespace features::leagues::MyRudevavLeague
