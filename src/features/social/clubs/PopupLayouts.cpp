/*
 * Builds the data for the clubs popups and shows nothing itself; a caller passes the result on, as
 * MemberCard does with Feature::ShowPopup. Notifications carry an icon and a message, while
 * questions add a title, two button slots and, for some, a club or member card. Both kinds start
 * from a shared helper, so a popup differs by its slugs, its callbacks and whether it may be
 * closed without a button. Names chosen by players pass through LiteralMarkup before they enter a
 * message.
 */
#include "features/social/clubs/PopupLayouts.h"

#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/transport/MapiResponse.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "foundation/UnixTime.h"

namespace features::social::Clubs {

namespace {

using Data = PopupLayouts::PopupData;

// Without a running localization manager the slug itself is returned and the replacement is
// dropped, so the popup still has some text.
std::string Translate(std::string_view slug,
                      const std::optional<core::l10n::TextReplacement>& replacement = {}) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug, replacement) : std::string(slug);
}

// Closable by default; a caller passes false for a notice that the player should not dismiss.
Data Notification(NotificationType icon, std::string message, bool closable = true) {
    Data data;
    data.PopupType = PopupType::Notification;
    data.AllowNonCallbackClosing = closable;
    data.NotificationType = icon;
    data.Message = std::move(message);
    return data;
}

// The title is handed over as a slug and the message as finished text, so callers translate the
// message and leave the title untranslated. With closable false the popup is told not to close
// except through its callbacks.
Data Question(bool closable, NotificationType icon, std::string title, std::string message) {
    Data data;
    data.PopupType = PopupType::Action;
    data.AllowNonCallbackClosing = closable;
    data.NotificationType = icon;
    data.TitleSlug = std::move(title);
    data.Message = std::move(message);
    return data;
}

// Takes confirm first, then decline, each as an action followed by its slug. Callers whose decline
// merely backs out pass NoAction, so the callback is set but does nothing.
void Buttons(Data& data, PopupLayouts::Action confirm, std::string confirmSlug,
             PopupLayouts::Action decline, std::string declineSlug) {
    data.ConfirmCallback = std::move(confirm);
    data.ConfirmButtonTranslationSlug = std::move(confirmSlug);
    data.DeclineCallback = std::move(decline);
    data.DeclineButtonTranslationSlug = std::move(declineSlug);
}

// The member's avatar name; "someone" while the avatar is not cached (a user id means nothing
// to the player). Another player chose it: its tags stay text.
std::string AvatarName(const std::shared_ptr<Member>& member) {
    // A null member, an avatar not yet cached and an empty name all end in the same "someone"
    // text.
    const auto avatar = member ? member->AvatarData() : nullptr;
    return avatar && !avatar->Name.empty() ? ViewRules::LiteralMarkup(avatar->Name)
                                           : Feature::SomeoneString();
}

}  // namespace

Data PopupLayouts::NotificationRequestError(const core::network::RequestError& error) {
    // The error's message is shown as it came, without a translation lookup.
    return Notification(NotificationType::Negative, error.Message);
}
Data PopupLayouts::NotificationCreated() {
    return Notification(NotificationType::Positive,
                        Translate("clubs.popup_notification_create_success"));
}
Data PopupLayouts::NotificationEdited() {
    return Notification(NotificationType::Positive,
                        Translate("clubs.popup_notification_club_data_saved"));
}
Data PopupLayouts::NotificationLevelTooLowToCreate(int minimumLevel) {
    // The number replaces the "level" placeholder of the translation: a minimum of 20 is passed as
    // "20".
    return Notification(
        NotificationType::Negative,
        Translate("clubs.popup_notification_create_level_low",
                  core::l10n::TextReplacement("level", std::to_string(minimumLevel))));
}
Data PopupLayouts::NotificationJoined() {
    return Notification(NotificationType::Positive, Translate("clubs.popup_notification_joined"));
}
Data PopupLayouts::NotificationRequestSent() {
    return Notification(NotificationType::Positive,
                        Translate("clubs.popup_notification_request_sent"));
}
Data PopupLayouts::NotificationRequestPending() {
    return Notification(NotificationType::Wait,
                        Translate("clubs.popup_notification_request_pending"));
}
Data PopupLayouts::NotificationUserRemoved() {
    return Notification(NotificationType::Positive,
                        Translate("clubs.popup_notification_user_kicked"));
}
Data PopupLayouts::NotificationClubClosed() {
    return Notification(NotificationType::Positive, Translate("clubs.popup_notification_closed"));
}
Data PopupLayouts::NotificationClubLeft() {
    return Notification(NotificationType::Positive,
                        Translate("clubs.popup_notification_left_club"));
}
Data PopupLayouts::NotificationSearchingForClubs() {
    // The one notification here that is not closable: it stands for a search in progress.
    return Notification(NotificationType::Wait, Translate("clubs.search_for_a_club"), false);
}
Data PopupLayouts::NotificationNoClubFound() {
    return Notification(NotificationType::Negative, Translate("clubs.search_no_club_found"));
}
Data PopupLayouts::NotificationBanned(std::int64_t banEnd) {
    // The end of the ban is converted from Unix time and put on a line of its own, after the line
    // break.
    return Notification(NotificationType::Negative,
                        "You are banned from the Clubs Feature until:\n" +
                            core::l10n::CoreExtensionMethods::DateTimeFormatted(
                                foundation::UnixTime::ToDateTime(banEnd)));
}
Data PopupLayouts::DeleteClub(const std::string& clubName, Action confirm) {
    // The club's name goes through LiteralMarkup, so tags in it cannot change the look of the
    // question.
    Data data = Question(
        false, NotificationType::Negative, "clubs.popup_question_title_delete_club",
        Translate("clubs.popup_question_text_delete_club",
                  core::l10n::TextReplacement("clubName", ViewRules::LiteralMarkup(clubName))));
    Buttons(data, std::move(confirm), "clubs.btn_delete_club", &NoAction,
            "clubs.popup_button_cancel");
    return data;
}
Data PopupLayouts::AssignNewBoss(Action confirm) {
    // Shares its title with DeleteClub, but the text is about a leader leaving and confirm is the
    // leave button. The assign button carries NoAction, so choosing it leaves the club as it is.
    Data data =
        Question(false, NotificationType::Negative, "clubs.popup_question_title_delete_club",
                 Translate("clubs.popup_question_text_leave_admin_club"));
    Buttons(data, std::move(confirm), "clubs.popup_button_leave", &NoAction,
            "clubs.popup_button_assign_boss");
    return data;
}
Data PopupLayouts::LeaveConfirmation(std::shared_ptr<Club> club, Action confirm) {
    Data data = Question(false, NotificationType::Negative, "clubs.popup_question_title_leave_club",
                         Translate("clubs.popup_question_text_leave_club"));
    Buttons(data, std::move(confirm), "clubs.popup_button_leave", &NoAction,
            "clubs.popup_button_cancel");
    // The club goes along as a card for the popup; the question's text does not name it.
    data.ClubCard = std::move(club);
    return data;
}
Data PopupLayouts::AcceptMember(std::shared_ptr<Member> member, Action confirm, Action reject) {
    // The one question here that may be closed without an answer, which leaves the request
    // undecided. Its decline button has a real action, since rejecting is a decision of its own
    // and not a way to back out.
    Data data =
        Question(true, NotificationType::Negative, "clubs.popup_question_title_member_request",
                 Translate("clubs.popup_question_text_member_request",
                           core::l10n::TextReplacement("name", AvatarName(member))));
    Buttons(data, std::move(confirm), "clubs.popup_button_accept", std::move(reject),
            "clubs.popup_button_reject");
    // The pointer is moved last, because AvatarName above still reads the member; moved earlier,
    // it would be null and the text would say "someone".
    data.UserCard = std::move(member);
    return data;
}
Data PopupLayouts::JoinRequestRejected(std::shared_ptr<Club> club, Action confirm) {
    Data data =
        Question(false, NotificationType::Negative, "clubs.popup_title_club_request_rejected",
                 Translate("clubs.popup_question_text_request_rejected"));
    // There is nothing to choose, so the decline slot gets an empty action and an empty slug
    // instead of NoAction with a label.
    Buttons(data, std::move(confirm), "clubs.popup_button_ok", {}, {});
    data.ClubCard = std::move(club);
    return data;
}
Data PopupLayouts::MakeClubLeader(std::shared_ptr<Member> member, Action confirm) {
    Data data =
        Question(false, NotificationType::Negative, "clubs.popup_question_title_make_leader",
                 Translate("clubs.popup_question_text_make_leader"));
    Buttons(data, std::move(confirm), "clubs.popup_button_yes", &NoAction, "clubs.popup_button_no");
    // The question's text has no name in it; the card is what tells the player which member is
    // meant.
    data.UserCard = std::move(member);
    return data;
}
Data PopupLayouts::KickMember(std::shared_ptr<Member> member, Action confirm) {
    // The name is read into the text here, before the member is moved into the card below.
    Data data =
        Question(false, NotificationType::Negative, "clubs.popup_question_title_kick_member",
                 Translate("clubs.popup_question_text_kick_member",
                           core::l10n::TextReplacement("name", AvatarName(member))));
    Buttons(data, std::move(confirm), "clubs.popup_button_yes", &NoAction, "clubs.popup_button_no");
    data.UserCard = std::move(member);
    return data;
}
Data PopupLayouts::ShowPurchase(Action allow, Action deny, std::function<void(bool)> checkbox) {
    // The message is two translations joined by a line break. Both buttons run an action of the
    // caller, so a refusal is reported as well.
    Data data =
        Question(false, NotificationType::Wait, "clubs.coin_share_title",
                 Translate("clubs.coin_share_desc1") + "\n" + Translate("clubs.coin_share_desc2"));
    Buttons(data, std::move(allow), "clubs.allow", std::move(deny), "clubs.deny");
    data.CheckboxTranslationSlug = "clubs.coin_share_remember";
    // The checkbox has a callback of its own that takes a bool, apart from the allow and deny
    // actions, which take no argument for it.
    data.CheckboxCallback = std::move(checkbox);
    return data;
}

}  // namespace features::social::Clubs
