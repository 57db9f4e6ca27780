#pragma once
// BestContributorPrefab: one best-contributor row of the challenge's task panel (namespace
// features::social::Clubs): the member's avatar and highest bet (nothing without one). Giving
// no member changes nothing.
//
// Rules: main thread only.

#include <memory>

#include "features/social/clubs/ClubsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}
namespace ui {
class Avatar;
}

namespace features::social::Clubs {

class BestContributorPrefab : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<platform::ui::Text> highestBet;

    const std::shared_ptr<Member>& MemberData() const { return _memberData; }
    void SetMemberData(std::shared_ptr<Member> member);

private:
    std::shared_ptr<Member> _memberData;
};

}  // namespace features::social::Clubs
