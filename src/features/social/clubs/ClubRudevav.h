#pragma once
// The club rudevav's views (namespace features::social::Clubs).
//
// ClubRudevav is the rudevav tab: the amount counted up at every clubs update, the winner
// bonus and the player's share, the blocked state (by the server clock), the members' shares
// four to a page with a pagination indicator each, and the last payout
// ("clubs/club/rudevav/history/get" {historyPosition: 1}) with winner and sharer rows.
// RudevavUser is one share on a page; RudevavHistoryWinner one row of the last payout, with
// the avatar of a member, or loaded for a non-member. RudevavOverviewCard repeats amount and
// share while enabled.
//
// Player names are shown with rich text off. Rules: main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/Avatar.h"
#include "features/social/clubs/ClubsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Template.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class ScrollRect;
class Text;
}  // namespace platform::ui
namespace ui {
class Avatar;
class DefaultButton;
class LocalizedText;
class RemoteImage;
}  // namespace ui

namespace features::social::Clubs {

class RudevavUser : public platform::engine::Component {
public:
    // --- Set in the template
    ui::Avatar* avatar = nullptr;
    platform::ui::Text* username = nullptr;
    platform::ui::Text* share = nullptr;
    ui::LocalizedText* betSize = nullptr;

    const std::string& UserID() const { return _userID; }
    void SetUserID(const std::string& userId);
    void SetShare(std::int64_t amount);

private:
    std::string _userID;
};

class RudevavHistoryWinner : public platform::engine::Component {
public:
    // --- Set in the template
    ui::Avatar* avatar = nullptr;
    platform::ui::Text* userName = nullptr;
    platform::ui::Text* share = nullptr;
    ui::LocalizedText* betSize = nullptr;

    void SetShare(const Rudevav::UserShare& share);
    void Display(const core::data::Avatar::AvatarData& data, std::int64_t bet);

private:
    Rudevav::UserShare _share;
};

class ClubRudevav : public platform::engine::Component {
public:
    static constexpr double CountSeconds = 1.0;

    // --- Set in the scene
    platform::ui::ScrollRect* scrollRect = nullptr;
    ui::RemoteImage* slotIcon = nullptr;
    platform::ui::Text* rudevav = nullptr;
    platform::ui::Text* winnerBonus = nullptr;
    platform::ui::Text* share = nullptr;
    ui::LocalizedText* noUserShares = nullptr;
    platform::engine::Object* rudevavBlocked = nullptr;
    platform::engine::Object* winningShare = nullptr;
    ui::DefaultButton* playSlotButton = nullptr;
    ui::DefaultButton* historyButton = nullptr;
    platform::engine::Object* scrollSnap = nullptr;
    platform::engine::Object* pages = nullptr;
    platform::engine::Object* pagination = nullptr;
    platform::engine::TemplateBuilder holderPrefab;
    platform::engine::TemplateBuilder rudevavUserPrefab;
    platform::engine::TemplateBuilder paginationIndicatorPrefab;
    ui::RemoteImage* h_slotIcon = nullptr;
    platform::ui::Text* h_rudevav = nullptr;
    platform::engine::Object* lastWinners = nullptr;
    platform::engine::TemplateBuilder historyWinnerPrefab;
    platform::engine::TemplateBuilder historySharerPrefab;
    platform::engine::Object* currentRudevav = nullptr;
    platform::engine::Object* lastRudevav = nullptr;

    bool IsCounting() const { return _countTween.IsActive(); }
    void PlayRudevav();
    void ShowCurrentRudevav();
    void ShowLastRudevav();
    void OnDataUpdated();
    void DisplayUserShares(const std::vector<Rudevav::UserShare>& shares);
    void DisplayHistoryRudevav(const Rudevav& past);
    void DestroyUsers();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowPanel(platform::engine::Object* shown, platform::engine::Object* hidden);

    platform::tween::TweenHandle _countTween;
    platform::engine::Subscription _updated;
};

class RudevavOverviewCard : public platform::engine::Component {
public:
    // --- Set in the scene
    ui::RemoteImage* slotIcon = nullptr;
    platform::ui::Text* rudevav = nullptr;
    platform::ui::Text* rudevavShare = nullptr;

    void OnFeatureUpdated();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::social::Clubs
