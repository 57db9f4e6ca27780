#pragma once
// ListUserEntry: a user row of the leaderboard listing (namespace
// features::leagues::MyRudevavLeague): avatar, name, points and rank ("4."). A user without
// avatar data is named by the translation of "clubs.someone". UpdateUser counts the rank label
// from the shown rank to the new one over 2 seconds.
//
// Rules: main thread only.

#include <cstdint>

#include "features/leagues/myrudevavleague/Entry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}
namespace ui {
class Avatar;
}

namespace features::leagues::MyRudevavLeague {

class ListUserEntry : public platform::engine::Component {
public:
    static constexpr double RankCountSeconds = 2.0;

    // --- Set in the scene
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<platform::ui::Text> nameLabel;
    platform::engine::Ref<platform::ui::Text> scoreLabel;
    platform::engine::Ref<platform::ui::Text> rankLabel;

    void SetEntry(const Entry& entry);
    void UpdateUser(const UserGetResponse::User& user);
    std::int32_t Rank() const { return _rank; }

private:
    std::int32_t _rank = 0;
};

}  // namespace features::leagues::MyRudevavLeague
