// The clubs popup scene opened through the scene manager: which parts each kind of record
// shows, the 3-second close of notifications, the background rule, callbacks before closing,
// the checkbox, a missing record, and player-written names shown as typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesFixture.h"
#include "features/social/clubs/ClubCard.h"
#include "features/social/clubs/ClubTrait.h"
#include "features/social/clubs/ClubsContent.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsPopupScene.h"
#include "features/social/clubs/MemberCard.h"
#include "features/social/clubs/PopupLayouts.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace clubspopup {
namespace {

namespace Clubs = features::social::Clubs;
using Clubs::ClubsPopupScene;
using Clubs::PopupLayouts;
using Data = PopupLayouts::PopupData;
using platform::engine::LogLevel;
using platform::engine::Object;

// Scenes are opened and looked up with this spelling, while TearDown removes the registered
// content by its lower-case form.
constexpr const char* PopupAddress = "clubs/scenes/ClubsPopup";

// The counts 3 and 20 are read back as "3/20" on the club card; change them together with that
// check.
std::shared_ptr<Clubs::Club> MakeClub(std::string name) {
    auto club = std::make_shared<Clubs::Club>();
    club->clubId = "c-1";
    club->name = std::move(name);
    club->userCurrent = 3;
    club->userTotal = 20;
    return club;
}

std::shared_ptr<Clubs::Member> MakeMember(std::string id) {
    auto member = std::make_shared<Clubs::Member>();
    member->userId = std::move(id);
    member->status = Clubs::Member::UserStatus::Requested;
    return member;
}

// Opens the popup through the real scene manager and reads the controller's parts. Open waits for
// activation, Closed waits until the scene is gone, and tests that open several popups need the
// earlier one closed first, since all share one address.
class ClubsPopupSceneTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        Clubs::Feature::Services services;
        // A fixed time keeps the tests independent of the machine's clock.
        services.serverTime = [] { return std::int64_t{1'800'000'000}; };
        Clubs::Feature::SetServices(std::move(services));
        Object& texts = loop.Scenes().ActiveScene().CreateObject("Localization");
        // The object is inactive while the component is added, so the fallback texts are in place
        // before it becomes active.
        texts.SetActive(false);
        texts.AddComponent<core::l10n::LocalizationManager>().textMappingFallback =
            "[clubs]\npopup_question_text_delete_club = Delete {clubName} for good?\n";
        texts.SetActive(true);
        Clubs::RegisterClubsContent({"skin"});
        UseContent({});
        Start();
        // Discards what start-up logged, so that later checks read lines from the test itself.
        log.Take();
    }
    // Content and services are registered statically, so they are taken back here or they would
    // reach the next test.
    void TearDown() override {
        using platform::content::BuiltInContent;
        using platform::content::ResourceType;
        BuiltInContent::Remove("clubs/scenes/clubspopup", ResourceType::Scene);
        for (const char* address : {"clubs/prefabs/clubcard", "clubs/prefabs/membercard",
                                    "rudevavbar/prefabs/clubsrudevavbarrow"}) {
            BuiltInContent::Remove(address, ResourceType::ObjectTemplate);
        }
        Clubs::Feature::SetServices({});
        ScenesTest::TearDown();
    }

    ClubsPopupScene* Open(const Data& data) {
        return Open(foundation::SceneParameter("popupData", data));
    }
    // Takes any parameter, so a test can also send an empty or wrong one. The result is null if
    // the popup closed itself while opening or its controller has another type.
    ClubsPopupScene* Open(foundation::SceneParameter parameter) {
        manager->ShowPopupScene(PopupAddress, std::move(parameter));
        // A missing handle ends the wait too; otherwise a popup that closes before it is activated
        // would keep the loop waiting.
        Until([&] {
            const auto* handle = manager->FindSceneHandle(PopupAddress);
            return !handle || handle->IsActivated();
        });
        const auto* handle = manager->FindSceneHandle(PopupAddress);
        return handle ? dynamic_cast<ClubsPopupScene*>(handle->Controller()) : nullptr;
    }
    bool IsOpen() const { return manager->IsSceneOpen(PopupAddress); }
    bool Closed() {
        return Until([&] { return !IsOpen(); });
    }
    // A null part counts as hidden. Asking for the whole hierarchy means that a part left active
    // inside a hidden parent is hidden as well.
    static bool Shown(const platform::engine::Object* object) {
        return object && object->ActiveInHierarchy();
    }
    static bool Shown(const ui::DefaultButton* button) {
        return button && button->GetObject().ActiveInHierarchy();
    }
};

TEST_F(ClubsPopupSceneTest, EachLayoutShowsItsParts) {
    struct Case {
        const char* what;
        Data data;
        // True expects the action part, false the notification part; the two are never shown
        // together. An empty card name below means that the holder stays empty.
        bool action;
        bool confirm;
        bool decline;
        bool checkbox;
        const char* card;
        std::string confirmLabel;
        std::string icon;
    };
    // Without a club there is no card to show, unlike the "request rejected" row. The cleared
    // label checks that the button keeps its default text.
    Data unlabelled = PopupLayouts::JoinRequestRejected(nullptr, [] {});
    unlabelled.ConfirmButtonTranslationSlug.clear();
    // With its decline callback removed as well, this record must show the action part with
    // neither button.
    Data bare = PopupLayouts::AssignNewBoss({});
    bare.DeclineCallback = {};
    const std::vector<Case> cases = {
        {"created", PopupLayouts::NotificationCreated(), false, false, false, false, "",
         "clubs.popup_button_ok", "clubs/popups/positive"},
        {"no club found", PopupLayouts::NotificationNoClubFound(), false, false, false, false, "",
         "clubs.popup_button_ok", "clubs/popups/negative"},
        {"purchase", PopupLayouts::ShowPurchase([] {}, [] {}, [](bool) {}), true, true, true, true,
         "", "clubs.allow", "clubs/popups/wait"},
        {"request rejected", PopupLayouts::JoinRequestRejected(MakeClub("A"), [] {}), true, true,
         false, false, "ClubCard", "clubs.popup_button_ok", "clubs/popups/negative"},
        {"accept member",
         PopupLayouts::AcceptMember(
             MakeMember("u-1"), [] {}, [] {}),
         true, true, true, false, "MemberCard", "clubs.popup_button_accept",
         "clubs/popups/negative"},
        {"empty confirm label keeps the default", unlabelled, true, true, false, false, "",
         "clubs.popup_button_ok", "clubs/popups/negative"},
        {"no action shows no button", bare, true, false, false, false, "", "clubs.popup_button_ok",
         "clubs/popups/negative"},
    };
    for (const auto& c : cases) {
        auto* popup = Open(c.data);
        ASSERT_NE(popup, nullptr) << c.what;
        EXPECT_EQ(Shown(popup->actionPopup), c.action) << c.what;
        EXPECT_EQ(Shown(popup->notificationPopup), !c.action) << c.what;
        // Notification rows expect false here even though their record has a confirm label, which
        // is checked further down.
        EXPECT_EQ(Shown(popup->confirmButton), c.confirm) << c.what;
        EXPECT_EQ(Shown(popup->declineButton), c.decline) << c.what;
        EXPECT_EQ(Shown(popup->checkboxField), c.checkbox) << c.what;
        EXPECT_EQ(popup->notificationTypeIcon->Address(), c.icon) << c.what;
        // The icon turns for the waiting picture and stands still for the others.
        EXPECT_EQ(popup->IsTurning(), c.icon == "clubs/popups/wait") << c.what;
        const auto* message = c.action ? popup->actionMessage : popup->notificationMessage;
        EXPECT_EQ(message->GetText(), c.data.Message) << c.what;
        EXPECT_EQ(popup->actionTitle->TranslationSlug(), c.data.TitleSlug) << c.what;
        EXPECT_EQ(popup->confirmButtonText->TranslationSlug(), c.confirmLabel) << c.what;
        const auto cards = popup->cardHolder->Children();
        // Counting the children also catches a card added twice, which the type checks below would
        // miss.
        EXPECT_EQ(cards.size(), std::string(c.card).empty() ? 0U : 1U) << c.what;
        const bool clubCard = popup->cardHolder->GetComponentInChildren<Clubs::ClubCard>();
        const bool memberCard = popup->cardHolder->GetComponentInChildren<Clubs::MemberCard>();
        EXPECT_EQ(clubCard, std::string(c.card) == "ClubCard") << c.what;
        EXPECT_EQ(memberCard, std::string(c.card) == "MemberCard") << c.what;
        if (c.checkbox) {
            EXPECT_EQ(popup->checkboxText->TranslationSlug(), "clubs.coin_share_remember");
        }
        // Questions wait for the player and notifications for their timer, so each row closes its
        // popup by hand. The next Open would otherwise find this one still active under the same
        // address.
        popup->CloseScene();
        ASSERT_TRUE(Closed()) << c.what;
    }
}

TEST_F(ClubsPopupSceneTest, NotificationsCloseAfterThreeSecondsAndTheBackgroundByTheRecord) {
    ASSERT_NE(Open(PopupLayouts::NotificationJoined()), nullptr);
    // The two waits bracket the limit: 2.9 s is just short of 3 s, and another 0.15 s makes 3.05
    // s.
    loop.RunFor(2.9);
    EXPECT_TRUE(IsOpen()) << "a notification stays 3 seconds untouched";
    auto* controller =
        dynamic_cast<ClubsPopupScene*>(manager->FindSceneHandle(PopupAddress)->Controller());
    EXPECT_FALSE(controller->IsClosing());
    loop.RunFor(0.15);
    // Closing begins before the scene is gone, so the controller can still be read here; Closed
    // then waits for the rest.
    EXPECT_TRUE(controller->IsClosing()) << "closing at 3 s";
    ASSERT_TRUE(Closed());

    auto* searching = Open(PopupLayouts::NotificationSearchingForClubs());
    ASSERT_NE(searching, nullptr);
    searching->ScreenClicked();
    // One second is longer than the 0.5 s allowed for a tap to close a popup below, yet well short
    // of the 3 s timer, so a tap that worked would show.
    loop.RunFor(1);
    EXPECT_TRUE(IsOpen()) << "the searching popup closes only by its timer";
    EXPECT_TRUE(Closed());

    auto* closable = Open(PopupLayouts::NotificationCreated());
    ASSERT_NE(closable, nullptr);
    closable->ScreenClicked();
    // The 0.5 s limit tells a close by tap from a close by timer.
    EXPECT_TRUE(Until([&] { return !IsOpen(); }, 0.5)) << "a tap closes it earlier";

    int accepted = 0;
    auto* question = Open(PopupLayouts::AcceptMember(MakeMember("u-2"), [&] { ++accepted; }, {}));
    ASSERT_NE(question, nullptr);
    question->ScreenClicked();
    EXPECT_TRUE(Until([&] { return !IsOpen(); }, 0.5));
    EXPECT_EQ(accepted, 0) << "the background neither accepts nor rejects";

    auto* leave = Open(PopupLayouts::LeaveConfirmation(MakeClub("B"), [] {}));
    ASSERT_NE(leave, nullptr);
    leave->ScreenClicked();
    // Four seconds pass the notification limit, so this shows both that the tap was ignored and
    // that a question has no such timer.
    loop.RunFor(4);
    EXPECT_TRUE(IsOpen()) << "a question that does not allow it stays";
}

TEST_F(ClubsPopupSceneTest, ButtonsRunTheirActionBeforeClosingAndTheCheckboxKeepsItOpen) {
    std::vector<std::string> calls;
    // Each callback notes whether the popup is still open when it runs, which is how the order of
    // action and closing is proved.
    auto record = PopupLayouts::ShowPurchase(
        [&] { calls.push_back(IsOpen() ? "allow while open" : "allow after close"); },
        [&] { calls.push_back(IsOpen() ? "deny while open" : "deny after close"); },
        [&](bool on) { calls.push_back(on ? "remember on" : "remember off"); });
    auto* popup = Open(record);
    ASSERT_NE(popup, nullptr);
    auto* toggle = popup->checkboxField->GetComponentInChildren<platform::ui::Toggle>();
    ASSERT_NE(toggle, nullptr);
    // Two changes must give two calls, first on and then off. As the list is compared whole at the
    // end, a call made merely by opening the popup would fail it.
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    loop.RunFor(5);
    EXPECT_TRUE(IsOpen());
    popup->confirmButton->Clicked.Raise();
    EXPECT_TRUE(Closed());

    popup = Open(record);
    ASSERT_NE(popup, nullptr);
    popup->declineButton->Clicked.Raise();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(calls, (std::vector<std::string>{"remember on", "remember off", "allow while open",
                                               "deny while open"}));
}

TEST_F(ClubsPopupSceneTest, WithoutARecordItLogsAndCloses) {
    // One parameter is empty, the other has the right key but a string as its value; both must be
    // treated as a missing record.
    for (auto parameter : {foundation::SceneParameter(),
                           foundation::SceneParameter("popupData", std::string("wrong"))}) {
        // Cleared each round, so the count of exactly one error belongs to this parameter alone.
        log.Take();
        Open(parameter);
        EXPECT_TRUE(Closed());
        const auto errors = Texts(LogLevel::Error);
        EXPECT_EQ(std::count(errors.begin(), errors.end(),
                             "No \"popupData\" assigned, you must define the PopupData and send "
                             "it as a Parameter!"),
                  1);
    }
}

TEST_F(ClubsPopupSceneTest, PlayerWrittenNamesShowAsTyped) {
    // The name looks like a size tag followed by one letter, so reading it as markup would swallow
    // the tag and change the size of the text after it.
    const std::string name = "<size=300>X";
    auto* popup = Open(PopupLayouts::LeaveConfirmation(MakeClub(name), [] {}));
    ASSERT_NE(popup, nullptr);
    auto* card = popup->cardHolder->GetComponentInChildren<Clubs::ClubCard>();
    ASSERT_NE(card, nullptr);
    // The card shows the name by itself, so it can turn rich text off altogether.
    EXPECT_FALSE(card->clubName->RichTextEnabled());
    EXPECT_EQ(card->clubName->PlainText(), name);
    EXPECT_EQ(card->membersTrait->Text(), "3/20");
    popup->CloseScene();
    ASSERT_TRUE(Closed());

    // Inside a translated message the tag is kept from being read: the text looks as typed
    // and no glyph changes its size.
    popup = Open(PopupLayouts::DeleteClub(name, [] {}));
    ASSERT_NE(popup, nullptr);
    const std::string shown = popup->actionMessage->PlainText();
    std::string visible;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // U+2060 is an invisible word joiner that takes three bytes in UTF-8. Adding 2 here and 1
        // in the loop steps over it, leaving the characters a player sees.
        if (shown.compare(i, 3, "\u2060") == 0) {
            i += 2;
        } else {
            visible += shown[i];
        }
    }
    EXPECT_EQ(visible, "Delete " + name + " for good?");
    // Parses the raw text, joiners included, as the text component would. If the tag were read,
    // later glyphs would carry a size other than the default.
    for (const auto& glyph : platform::ui::RichText::Parse(popup->actionMessage->GetText())) {
        EXPECT_EQ(glyph.size, platform::ui::RelativeSize{}) << glyph.text;
    }
}

}  // namespace
}  // namespace clubspopup
