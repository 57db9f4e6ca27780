#pragma once
// ClubOverview: a member's view of the club (namespace features::social::Clubs): the club's
// card, the member count, one member card per member and, for the leader, the management
// mode (the edit panel and the cards' manage views). It follows every clubs update while
// enabled; a change of the member count rebuilds all cards, an unchanged count refills them.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}

namespace features::social::Clubs {

class ClubCard;
class MemberCard;

class ClubOverview : public platform::engine::Component {
public:
    // --- Set in the scene
    ClubCard* clubMainInfo = nullptr;
    platform::ui::Text* memberAmount = nullptr;
    platform::engine::TemplateBuilder memberCardPrefab;
    platform::engine::Object* memberCardHolder = nullptr;
    platform::engine::Object* overviewPanel = nullptr;
    platform::engine::Object* editPanel = nullptr;
    platform::engine::Object* rudevavOverview = nullptr;

    const std::vector<MemberCard*>& MemberCards() const { return _memberCardInstances; }
    bool IsManaging() const { return _managing; }

    void ClubsDataUpdated();
    void UpdateMemberCards();
    void CreateMemberCards(std::size_t count);
    void ManageClub();
    void StopManageClub();
    void InviteFriend();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetMode(bool manage);

    std::vector<MemberCard*> _memberCardInstances;
    bool _managing = false;
    platform::engine::Subscription _updated;
};

}  // namespace features::social::Clubs
