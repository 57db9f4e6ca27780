#pragma once
// PopupLayouts: every fixed notification and question of the clubs as a PopupData record
// (namespace features::social::Clubs). Callers show them through Clubs::Feature::ShowPopup,
// which hands a copy to the popup scene "clubs/scenes/ClubsPopup" as "popupData".
//
//   Feature::ShowPopup(PopupLayouts::LeaveConfirmation(club, [] { LeaveNow(); }));
//
// Texts are translated when the record is made, by the localisation manager running at that
// moment (a reload replaces it); without one the slug stands for its text.

#include <functional>
#include <memory>
#include <string>

#include "features/social/clubs/ClubsData.h"

namespace core::network {
struct RequestError;
}

namespace features::social::Clubs {

enum class PopupType { Notification, Action };
enum class NotificationType { Positive, Negative, Wait };

class PopupLayouts {
public:
    using Action = std::function<void()>;

    struct PopupData {
        Clubs::PopupType PopupType = Clubs::PopupType::Notification;
        bool AllowNonCallbackClosing = false;
        std::string TitleSlug;
        std::string Message;
        std::string CheckboxTranslationSlug;
        std::function<void(bool)> CheckboxCallback;
        Clubs::NotificationType NotificationType = Clubs::NotificationType::Positive;
        Action ConfirmCallback;
        std::string ConfirmButtonTranslationSlug;
        Action DeclineCallback;
        std::string DeclineButtonTranslationSlug;
        std::shared_ptr<Club> ClubCard;
        std::shared_ptr<Member> UserCard;
    };

    // Does nothing: a button whose only effect is closing the popup.
    static void NoAction() {}

    static PopupData NotificationRequestError(const core::network::RequestError& error);
    static PopupData NotificationCreated();
    static PopupData NotificationEdited();
    static PopupData NotificationLevelTooLowToCreate(int minimumLevel);
    static PopupData NotificationJoined();
    static PopupData NotificationRequestSent();
    static PopupData NotificationRequestPending();
    static PopupData NotificationUserRemoved();
    static PopupData NotificationClubClosed();
    static PopupData NotificationClubLeft();
    static PopupData NotificationSearchingForClubs();
    static PopupData NotificationNoClubFound();
    // The ban end as a short local date and time.
    static PopupData NotificationBanned(std::int64_t banEnd);
    static PopupData DeleteClub(const std::string& clubName, Action confirm);
    static PopupData AssignNewBoss(Action confirm);
    static PopupData LeaveConfirmation(std::shared_ptr<Club> club, Action confirm);
    static PopupData AcceptMember(std::shared_ptr<Member> member, Action confirm, Action reject);
    static PopupData JoinRequestRejected(std::shared_ptr<Club> club, Action confirm);
    static PopupData MakeClubLeader(std::shared_ptr<Member> member, Action confirm);
    static PopupData KickMember(std::shared_ptr<Member> member, Action confirm);
    static PopupData ShowPurchase(Action allow, Action deny, std::function<void(bool)> checkbox);
};

}  // namespace features::social::Clubs
