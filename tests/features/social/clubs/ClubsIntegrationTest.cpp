// The clubs against the backend emulator: the start-up load and the state line, the pushes of
// "/__sim/clubs", the request bodies as the emulator logged them, the join outcomes, the
// purchase sharing with and without a remembered choice, and the failed load.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/social/clubs/BuyMissingKeysScene.h"
#include "features/social/clubs/ClubForms.h"
#include "features/social/clubs/ClubLogo.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsRequests.h"
#include "features/social/clubs/InviteFriendScene.h"
#include "features/social/clubs/LanguageDropdown.h"
#include "features/social/clubs/LevelSetting.h"
#include "features/social/clubs/LogoPicker.h"
#include "platform/device/clipboard/Clipboard.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace clubsintegration {
namespace {

namespace Clubs = features::social::Clubs;
namespace json = foundation::json;
using Clubs::Feature;

// Runs the whole app against the emulator. The clubs keep the app's services except for the popup
// hook, so requests, answers and pushes take their usual path and a test waits for the effects
// with RunUntil.
class ClubsIntegrationTest : public apptest::StartUpTest {
protected:
    // Boots and waits until the clubs answered their load; the popups go to `popups`.
    void BootLoaded() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] { return Feature::Instance() && Feature::Instance()->IsLoaded(); }))
            << ::testing::PrintToString(logs);
        // Copies the services the app set and replaces the popup hook alone, so time, user id and
        // level stay the app's. It happens after the load, so popups shown before that are not
        // recorded.
        auto services = Feature::GetServices();
        services.showPopup = [this](const Clubs::PopupLayouts::PopupData& data) {
            popups.push_back(data);
        };
        Feature::SetServices(std::move(services));
    }
    void TearDown() override {
        // The popup hook captures this test, so it goes before the app is torn down.
        Feature::SetServices({});
        StartUpTest::TearDown();
    }
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            // A part of the line is enough, which lets tests look for the start of a state line.
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The bodies the emulator logged for the path, in order.
    std::vector<json::Value> Bodies(const std::string& path) const {
        // Fetched from the emulator anew at each call, so it includes what was sent since the last
        // one. Paths start with a slash here, unlike those of the fixture's SentTo.
        const auto log = json::Value::Parse(sim.Log());
        std::vector<json::Value> bodies;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() == path) {
                bodies.push_back(log.At(i)["json"]);
            }
        }
        return bodies;
    }
    // Sends the request and runs the loop until it finished.
    template <class R>
    bool Send(std::shared_ptr<R> request) {
        bool done = false;
        // Success and failure both count as finished, so a true result does not say that the
        // backend agreed; tests check the body or the state for that.
        request->Request([&](const auto&) { done = true; }, [&](const auto&) { done = true; });
        return RunUntil([&] { return done; });
    }
    std::string Control(const std::string& body) const {
        return sim.Post("/__sim/clubs", body).body;
    }
    // Needs the feature to exist. Clubs::X in these tests still means the namespace, because a
    // name before :: is looked up among namespaces and types, not functions.
    static Feature& Clubs() { return *Feature::Instance(); }

    std::vector<Clubs::PopupLayouts::PopupData> popups;
};

TEST_F(ClubsIntegrationTest, ANewPlayerLoadsStateAndOptionsAndSeesThePendingLine) {
    BootLoaded();
    EXPECT_TRUE(RunUntil([&] { return Saw("[player] Clubs: Pending | no club"); }));
    EXPECT_EQ(CountRequests("/clubs/user/get"), 1u);
    EXPECT_EQ(CountRequests("/clubs/club/options/get"), 1u);
    // A new player has no stored choice, so the load leaves the settings out.
    EXPECT_EQ(CountRequests("/clubs/user/settings/get"), 0u);
    EXPECT_EQ(Clubs().AvailableLocales(), (std::vector<std::string>{"en_GB", "de_DE", "fr_FR"}));
    EXPECT_EQ(CountLogs("Error: [clubs]"), 0u);
}

TEST_F(ClubsIntegrationTest, AMembersStateFollowsThePushesOfTheClubWorld) {
    sim.Scenario("club-member");
    BootLoaded();
    ASSERT_TRUE(RunUntil([&] {
        return Saw(
            "[player] Clubs: Confirmed | Sim Club (6/20) | rank 2, level 7 | 14 messages, "
            "3 new | challenge 2/5");
    }));
    struct Case {
        const char* body;
        std::function<bool()> changed;
    };
    // The rows run in order on one club and build on the scenario's 14 messages, 6 members, rank 2
    // and 2 of 5 tasks: one message makes 15, one more member 7. A task push with progress 5 ends
    // at 15, so the number is no new total. RankProgress is a fraction, and 0.69 leaves 70 percent
    // room for float rounding. The two raw payloads have to leave the player in the club, and the
    // full dismissal comes last because it ends the membership.
    const Case cases[] = {
        {R"({"event": "message-new", "text": "hello"})",
         [] { return Clubs().Messages()->size() == 15 && Clubs().HasNewMessages(); }},
        {R"({"event": "user-joined"})", [] { return Clubs().ClubMembers().size() == 7; }},
        {R"({"event": "user-join-request"})",
         [] { return Clubs().RequestingMembers().size() == 1; }},
        {R"({"event": "challenge-task-progress", "progress": 5})",
         [] { return Clubs().Challenge()->CurrentTask()->progress == 15; }},
        {R"({"event": "challenge-task-finished"})",
         [] { return Clubs().Challenge()->taskFinished == 3 && Clubs().HasUserNotification(); }},
        {R"({"event": "challenge-vault-updated"})",
         [] {
             return Clubs().Challenge()->vault && Clubs().Challenge()->vault->CollectedKeys() == 2;
         }},
        {R"({"event": "club-level-progress", "rankProgress": 70, "rankLevelProgress": 80})",
         [] { return Clubs().MyClub()->RankProgress() > 0.69f; }},
        {R"({"event": "club-rank-achieved"})",
         [] { return Clubs().MyClub()->rank == 3 && Clubs().MyClub()->Rank() != nullptr; }},
        {R"({"event": "rudevav-updated", "amount": 300000})",
         [] { return Clubs().ClubRudevav()->amount == 300000 && Clubs().ClubRudevav()->active; }},
        {R"({"payload": {"event": "user-dismissed"}})", [] { return Clubs().IsUserInClub(); }},
        {R"({"payload": "no object"})", [] { return Clubs().IsUserInClub(); }},
        {R"({"event": "user-dismissed"})",
         [] { return Clubs().MyStatus() == Clubs::Member::UserStatus::Dismissed; }},
    };
    for (const auto& c : cases) {
        const std::string answer = Control(c.body);
        // Makes sure the push was delivered, so a failure of the next check points to how the
        // feature took it and not to the sending.
        ASSERT_NE(answer.find("\"delivered\":1"), std::string::npos) << c.body << answer;
        EXPECT_TRUE(RunUntil(c.changed, 10)) << c.body;
    }
    EXPECT_TRUE(RunUntil([&] { return Saw("[player] Clubs: Dismissed | no club"); }));
    // This one comes from the payload that is a string. The other raw payload is an object and
    // does not log this line.
    EXPECT_EQ(CountLogs("Clubs push dropped: its payload is no object"), 1u);
    EXPECT_EQ(CountLogs("Error: [clubs]"), 0u);
    EXPECT_EQ(Feature::LastClubUuid(), std::nullopt);
}

TEST_F(ClubsIntegrationTest, FoundingEditingAndTheChatSendTheirNormalisedBodies) {
    BootLoaded();
    Clubs::ClubSettings settings;
    settings.name = "Test Club";
    settings.logo = "logo_2";
    settings.accessRule = Clubs::Club::ClubAccessRule::Private;
    settings.locale = "de_DE";
    // A minimum level of 0 goes out as 1, as the founding body shows below.
    settings.levelMin = 0;
    ASSERT_TRUE(Send(std::make_shared<Clubs::CreateClubRequest>(settings)));
    ASSERT_TRUE(RunUntil([] { return Clubs().IsUserClubLeader(); }));
    EXPECT_EQ(Feature::LastClubUuid(), Clubs().MyClub()->uuid);
    struct Edit {
        int levelMin;
        std::string description;
        int sentLevel;
    };
    // Levels 1 and 5 go out unchanged. An empty description is left out of the body instead of
    // being sent empty.
    for (const auto& e : {Edit{1, "", 1}, Edit{5, "Friends only", 5}}) {
        settings.levelMin = e.levelMin;
        settings.description = e.description;
        settings.accessRule = Clubs::Club::ClubAccessRule::Public;
        ASSERT_TRUE(Send(std::make_shared<Clubs::EditClubRequest>(settings)));
        const auto body = Bodies("/clubs/club/update").back();
        EXPECT_EQ(body["levelMin"].AsInt64(), e.sentLevel);
        EXPECT_EQ(body.Has("description"), !e.description.empty());
        EXPECT_EQ(body["accessRule"].AsString(), "public");
    }
    const auto created = Bodies("/clubs/club/create").at(0);
    EXPECT_EQ(created["name"].AsString(), "Test Club");
    EXPECT_EQ(created["logo"].AsString(), "logo_2");
    EXPECT_EQ(created["accessRule"].AsString(), "private");
    EXPECT_EQ(created["locale"].AsString(), "de_DE");
    EXPECT_EQ(created["levelMin"].AsInt64(), 1);
    EXPECT_FALSE(created.Has("description"));
    EXPECT_EQ(Clubs().MyClub()->description, "Friends only");
    EXPECT_EQ(popups.size(), 3u);  // created, saved, saved

    // The chat: the 300 cut never splits a character; a post comes back as "message-new".
    const std::string emoji = "\xF0\x9F\x98\x80";
    struct Post {
        std::string text;
        std::string sent;
    };
    // The limit counts UTF-16 units, in which the emoji takes two. 299 letters and the emoji make
    // 301, so the emoji goes as a whole; 298 and the emoji make exactly 300, so it stays and the b
    // goes. Counted in bytes its 4 would not fit after 298, and counted as one character it would
    // still fit after 299.
    const Post posts[] = {{std::string(350, 'a'), std::string(300, 'a')},
                          {std::string(299, 'a') + emoji, std::string(299, 'a')},
                          {std::string(298, 'a') + emoji + "b", std::string(298, 'a') + emoji},
                          {"h\xC3\xA9llo", "h\xC3\xA9llo"}};
    for (const auto& p : posts) {
        ASSERT_TRUE(Send(std::make_shared<Clubs::PostMessageRequest>(p.text, false)));
        EXPECT_EQ(Bodies("/clubs/user/message/post").back()["text"].AsString(), p.sent);
        // The push may arrive later than the answer Send waited for, hence a second wait.
        EXPECT_TRUE(RunUntil([&] { return Clubs().Messages()->back().text == p.sent; }));
    }
    // One past the newest message's time, so that this message lies before the bound too.
    ASSERT_TRUE(Send(
        std::make_shared<Clubs::GetMessagesRequest>(Clubs().Messages()->back().created + 1, true)));
    const auto page = Bodies("/clubs/user/messages/get").back();
    EXPECT_EQ(page["limit"].AsInt64(), 20);
    EXPECT_FALSE(page.Has("typeFilters"));

    // Leader-only calls carry the user id for the leader only.
    ASSERT_TRUE(Send(std::make_shared<Clubs::MemberConfirmRequest>("u-nobody")));
    EXPECT_EQ(Bodies("/clubs/club/member/confirm").back()["userId"].AsString(), "u-nobody");

    // The founder is the sole member, so the question is about deleting and the last line says
    // closed, not left.
    Clubs().LeaveClub(false);
    ASSERT_EQ(popups.back().TitleSlug, "clubs.popup_question_title_delete_club");
    popups.back().ConfirmCallback();
    ASSERT_TRUE(RunUntil([&] { return !Clubs().IsUserInClub(); }));
    // In the running app Message holds translated text while TitleSlug stays a slug, so the
    // expected slug is translated before comparing.
    ASSERT_TRUE(RunUntil(
        [&] { return popups.back().Message == Translated("clubs.popup_notification_closed"); }));
    EXPECT_EQ(Feature::LastClubUuid(), std::nullopt);
    // In no club the player is no leader: the request is sent all the same, without the user id,
    // and the error line is logged once.
    ASSERT_TRUE(Send(std::make_shared<Clubs::TransferLeaderRequest>("u-nobody")));
    EXPECT_FALSE(Bodies("/clubs/club/leader/transfer").back().Has("userId"));
    EXPECT_EQ(CountLogs("Only the Club Leader can transfer the Leader position!"), 1u);
    ExpectNoSecretInOutput();
}

TEST_F(ClubsIntegrationTest, JoinsEndAsMemberRequestOrNoClubFound) {
    BootLoaded();
    struct Case {
        const char* clubId;
        Clubs::Member::UserStatus status;
        const char* popup;
    };
    // club-3 ends as no club found and leaves the player Pending, club-4 turns the join into a
    // request and club-2 lets the player in. The open request at club-4 does not bar the join of
    // club-2, which has to be last since a player in a club is refused.
    const Case cases[] = {
        {"club-3", Clubs::Member::UserStatus::Pending, "clubs.search_no_club_found"},
        {"club-4", Clubs::Member::UserStatus::Requested, "clubs.popup_notification_request_sent"},
        {"club-2", Clubs::Member::UserStatus::Confirmed, "clubs.popup_notification_joined"},
    };
    for (const auto& c : cases) {
        popups.clear();
        Clubs::Club club;
        club.clubId = c.clubId;
        Clubs().JoinClub(club);
        ASSERT_TRUE(RunUntil([&] { return !popups.empty(); })) << c.clubId;
        EXPECT_EQ(popups[0].Message, Translated(c.popup)) << c.clubId;
        // Checked without another frame, so the status has to be set by the time the popup shows.
        EXPECT_EQ(Clubs().MyStatus(), c.status) << c.clubId;
    }
    EXPECT_TRUE(RunUntil([&] { return Saw("[player] Clubs: Confirmed | Night Owls (4/20)"); }));
    // In a club already: the emulator refuses, nothing shows.
    popups.clear();
    Clubs::Club other;
    other.clubId = "club-1";
    Clubs().JoinClub(other);
    // Three joins above and this one make 4. Half a second more leaves time for the answer, since
    // a popup that must not come can only be waited for.
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/clubs/club/join") == 4; }));
    loop.RunFor(0.5);
    EXPECT_TRUE(popups.empty());
}

TEST_F(ClubsIntegrationTest, ARememberedChoiceIsReadAtStartUpAndSharesPurchasesAtOnce) {
    sim.Scenario("club-member");
    // Stored before the boot, because the load looks for a choice when it decides whether to ask
    // for the settings.
    platform->Settings().SetString(Feature::AnonymizePaymentsKey, "1");
    platform->Settings().Save();
    BootLoaded();
    EXPECT_EQ(CountRequests("/clubs/user/settings/get"), 1u);
    // The emulator knows no choice yet: absent reads as false and is sent back.
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/clubs/user/settings/set") == 1; }));
    EXPECT_EQ(Bodies("/clubs/user/settings/set").at(0)["purchaseAnonymize"].AsInt64(), 0);
    // The emulator's answer has replaced the stored yes. A stored false is still a choice, unlike
    // an empty optional, so the purchase below is shared without a question.
    EXPECT_EQ(Feature::AnonymizePayments(), false);

    platform::device::StoreProduct product;
    product.transactionId = "t-remembered";
    // Raised on the app's own payment manager, so the feature's subscription to it is part of the
    // test.
    App()->Payment()->Success.Raise(product);
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/clubs/user/message/purchase/post") == 1; }));
    const auto post = Bodies("/clubs/user/message/purchase/post").at(0);
    EXPECT_EQ(post["transactionId"].AsString(), "t-remembered");
    EXPECT_EQ(post["anonymize"].AsInt64(), 0);
    EXPECT_TRUE(post["remember"].AsBool());
    EXPECT_TRUE(popups.empty());
    // The shared purchase comes back into the chat.
    EXPECT_TRUE(RunUntil([&] { return Clubs().Messages()->back().slug == "purchase-chips"; }));
}

TEST_F(ClubsIntegrationTest, WithoutAChoiceAPurchaseAsksAndTheAnswerIsPosted) {
    sim.Scenario("club-member");
    BootLoaded();
    platform::device::StoreProduct product;
    product.transactionId = "t-asked";
    App()->Payment()->Success.Raise(product);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].TitleSlug, "clubs.coin_share_title");
    popups[0].CheckboxCallback(true);
    popups[0].DeclineCallback();
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/clubs/user/message/purchase/post") == 1; }));
    const auto post = Bodies("/clubs/user/message/purchase/post").at(0);
    EXPECT_EQ(post["anonymize"].AsInt64(), 1);
    EXPECT_TRUE(post["remember"].AsBool());
    EXPECT_EQ(Feature::AnonymizePayments(), true);
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/clubs/user/settings/set") == 1; }));
    // A purchase shared anonymously comes back into the chat without a user id.
    EXPECT_TRUE(RunUntil([&] {
        const auto messages = Clubs().Messages();
        return messages->back().slug == "purchase-chips" && !messages->back().userId;
    }));
}

TEST_F(ClubsIntegrationTest, AFailedLoadShowsNoStateTakesNoPushAndSharesNothing) {
    sim.Scenario("clubs-load-fails");
    Boot();
    ASSERT_TRUE(RunUntil(&Started));
    // The options are asked for although the state fails. The second of running after it leaves
    // time for the answers to come in.
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/clubs/club/options/get") == 1; }));
    loop.RunFor(1.0);
    ASSERT_NE(Feature::Instance(), nullptr);
    EXPECT_FALSE(Clubs().IsLoaded());
    EXPECT_FALSE(Saw("[player] Clubs:"));
    const auto userId = App()->Data()->User().Id();
    // Without a loaded state there is nothing to apply this to, and the push must not create a
    // player on its own.
    Control(R"({"userId": ")" + userId + R"(", "event": "user-request-confirmed"})");
    platform::device::StoreProduct product;
    product.transactionId = "t-none";
    App()->Payment()->Success.Raise(product);
    // Gives the push and the purchase time to take effect, since the checks below are about things
    // that must not happen.
    loop.RunFor(1.0);
    EXPECT_EQ(Clubs().Me(), nullptr);
    EXPECT_EQ(CountRequests("/clubs/user/message/purchase/post"), 0u);
    EXPECT_EQ(CountLogs("Error: [clubs]"), 0u);
}

TEST_F(ClubsIntegrationTest, TheFormsSendWhatTheEmulatorChecksAndATakenNameComesBack) {
    BootLoaded();
    using platform::engine::Object;
    Object& root = Feature::Instance()->GetObject().GetScene()->CreateObject("Forms");
    // Kept inactive while the components are added and wired, so the form is switched on with its
    // references set.
    root.SetActive(false);
    auto& create = root.AddComponent<Clubs::CreateClub>();
    Object& name = Object::Create("Name", &root);
    create.clubNameInput = &name.AddComponent<platform::ui::InputField>();
    create.clubNameInput->SetTextComponent(
        &Object::Create("Text", &name).AddComponent<platform::ui::Text>());
    create.logoPicker = &Object::Create("Logos", &root).AddComponent<Clubs::LogoPicker>();
    create.languageDropdown =
        &Object::Create("Language", &root).AddComponent<Clubs::LanguageDropdown>();
    create.levelSetting = &Object::Create("Level", &root).AddComponent<Clubs::LevelSetting>();
    root.SetActive(true);
    create.languageDropdown->SetLanguage(platform::device::CultureInfo::Get("de-DE"));

    // True once a popup shows, be it a refusal or a success; the caller reads which one it was.
    auto found = [&](const std::string& clubName) {
        popups.clear();
        create.clubNameInput->SetTextWithoutNotify(clubName);
        // The text was set without notifying, so the preview is brought up to date by hand before
        // creating.
        create.UpdateClubPreview();
        create.ClubCreate();
        return RunUntil([&] { return !popups.empty(); });
    };
    // The emulator has a club named Night Owls, so it compares names without regard to case.
    ASSERT_TRUE(found("night owls"));
    EXPECT_EQ(popups.back().Message, "Name already taken");
    EXPECT_EQ(popups.back().NotificationType, Clubs::NotificationType::Negative);
    ASSERT_TRUE(found("My New Club"));
    EXPECT_EQ(popups.back().NotificationType, Clubs::NotificationType::Positive);
    ASSERT_TRUE(RunUntil([] { return Clubs().IsUserClubLeader(); }));
    const auto bodies = Bodies("/clubs/club/create");
    // The refused attempt was sent as well, so the second body is the one that founded the club.
    // The test touched neither logo, access rule nor level, so these show what the form sends by
    // itself.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1]["name"].AsString(), "My New Club");
    EXPECT_EQ(bodies[1]["logo"].AsString(), "logo_1");
    EXPECT_EQ(bodies[1]["locale"].AsString(), "de_DE");
    EXPECT_EQ(bodies[1]["accessRule"].AsString(), "public");
    EXPECT_EQ(bodies[1]["levelMin"].AsInt64(), 1);
    EXPECT_FALSE(bodies[1].Has("description"));

    // The edit panel sends the form as it stands; another club's name comes back refused.
    auto& edit = root.AddComponent<Clubs::EditClub>();
    // The edit panel uses the create form's inputs, so it starts from what they hold; only the
    // logo is its own.
    edit.clubName = create.clubNameInput;
    edit.languageDropdown = create.languageDropdown;
    edit.levelSetting = create.levelSetting;
    edit.clubLogo = &Object::Create("Logo", &root).AddComponent<Clubs::ClubLogo>();
    edit.clubLogo->SetLogoSlug(Clubs().MyClub()->LogoSlug());
    create.clubNameInput->SetTextWithoutNotify("Sim Club");
    popups.clear();
    edit.SaveChanges();
    ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
    EXPECT_EQ(popups.back().Message, "Name already taken");
    EXPECT_EQ(Bodies("/clubs/club/update").size(), 1u);
    EXPECT_EQ(CountLogs("Error: [clubs]"), 0u);
}

}  // namespace
}  // namespace clubsintegration

namespace clubsintegration {
namespace {

// The clubs' popups and overlay opened in the running app against the emulator's scenarios.
class ClubsScenesIntegrationTest : public ClubsIntegrationTest {
protected:
    template <class Controller>
    Controller* OpenPopup(const std::string& address) {
        Feature::ShowPopupScene(address, std::nullopt);
        Controller* controller = nullptr;
        // The result of the wait is not needed: if the scene does not activate in time or its
        // controller has another type, the pointer stays null and the caller's check fails.
        RunUntil([&] {
            const auto* handle = core::scenes::ScenesManager::Running()->FindSceneHandle(address);
            controller = handle && handle->IsActivated()
                             ? dynamic_cast<Controller*>(handle->Controller())
                             : nullptr;
            return controller != nullptr;
        });
        return controller;
    }
    bool Opened(const std::string& address) {
        return RunUntil([&] { return Saw("[player] Opened popup " + address); });
    }
};

TEST_F(ClubsScenesIntegrationTest, MissingKeysAreBoughtWithJokersOrTheBailoutOpens) {
    sim.Scenario("club-vault");
    BootLoaded();
    ASSERT_TRUE(RunUntil([] { return Clubs().Challenge() && Clubs().Challenge()->vault; }));
    EXPECT_EQ(Clubs().Challenge()->status, Clubs::ClubChallenge::ChallengeStatus::Expired);
    auto* buy = OpenPopup<Clubs::BuyMissingKeysScene>("clubs/scenes/BuyMissingKeys");
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(Saw("3 keys are missing"));
    // The wallet holds 15 jokers and the keys cost 75, so the bailout opens and no unlock is sent.
    buy->BuyKeys();
    EXPECT_TRUE(Opened("jokerbailout/scenes/JokerBailout")) << "15 jokers do not pay 75";
    EXPECT_TRUE(Bodies("/clubs/user/vault/unlock").empty());

    // Raised in the app's own user data: 100 covers the 75, so the second try sends the unlock
    // with that price.
    core::data::DataManager::Running()->User().SetWalletJoker(100);
    buy = OpenPopup<Clubs::BuyMissingKeysScene>("clubs/scenes/BuyMissingKeys");
    ASSERT_NE(buy, nullptr);
    buy->BuyKeys();
    ASSERT_TRUE(RunUntil([&] { return !Bodies("/clubs/user/vault/unlock").empty(); }));
    EXPECT_EQ(Bodies("/clubs/user/vault/unlock")[0]["unlockJokerPrice"].AsInt64(), 75);
}

TEST_F(ClubsScenesIntegrationTest, TheInvitePutsTheClubsLinkOnTheClipboard) {
    sim.Scenario("club-member");
    BootLoaded();
    ASSERT_TRUE(RunUntil([] { return Clubs().IsUserInClub(); }));
    // Text left on the clipboard from before could otherwise satisfy the checks below.
    platform::device::Clipboard::Clear();
    Clubs().ShowInviteFriendsPopup();
    auto* invite = OpenPopup<Clubs::InviteFriendScene>("clubs/scenes/invitefriend");
    ASSERT_NE(invite, nullptr);
    invite->CopyLinkToClipboard();
    const std::string copied = platform::device::Clipboard::Text();
    EXPECT_NE(copied.find("Join my club: "), std::string::npos) << copied;
    // The link carries the club's uuid.
    EXPECT_NE(copied.find("/clubs/invite/uuid-club-1"), std::string::npos) << copied;
    EXPECT_TRUE(RunUntil([&] { return Saw("[player] Closed clubs/scenes/invitefriend"); }));
}

TEST_F(ClubsScenesIntegrationTest, ALeaderAnswersOneJoinRequestPerUpdate) {
    sim.Scenario("club-leader");
    BootLoaded();
    ASSERT_TRUE(RunUntil([] { return Clubs().IsUserClubLeader(); }));
    Feature::OpenFeature();
    // Opening the feature as leader brings up the question about one join request; the other
    // requester is asked about after the list has changed.
    ASSERT_TRUE(RunUntil([&] {
        return !popups.empty() &&
               popups.back().TitleSlug == "clubs.popup_question_title_member_request";
    }));
    // Both questions have the same title, so the number of popups tells the next one from this
    // one.
    const std::size_t asked = popups.size();
    popups.back().ConfirmCallback();
    ASSERT_TRUE(RunUntil([&] { return !Bodies("/clubs/club/member/confirm").empty(); }));
    ASSERT_TRUE(RunUntil([&] { return Clubs().RequestingMembers().size() == 1; }));
    ASSERT_TRUE(RunUntil([&] { return popups.size() > asked; }));
    EXPECT_EQ(popups.back().TitleSlug, "clubs.popup_question_title_member_request");
    EXPECT_NE(Bodies("/clubs/club/member/confirm")[0]["userId"].AsString(),
              Clubs().RequestingMembers().front()->userId)
        << "the next popup asks for the other requester";
}

TEST_F(ClubsScenesIntegrationTest, ABannedPlayerSeesTheBanAndReloadsNothingWhileItRuns) {
    sim.Scenario("club-banned");
    BootLoaded();
    EXPECT_EQ(Clubs().MyStatus(), Clubs::Member::UserStatus::Banned);
    Feature::OpenFeature();
    ASSERT_TRUE(RunUntil([&] {
        // The message goes on after this text, so only its start is compared.
        return !popups.empty() &&
               popups.back().Message.find("You are banned from the Clubs Feature until:") == 0;
    }));
    EXPECT_EQ(CountRequests("/clubs/user/get"), 1u) << "a ban still running reloads nothing";
}

TEST_F(ClubsScenesIntegrationTest, TheCelebrationsOpenFromThePushesWhileTheSceneIsOpen) {
    sim.Scenario("club-member");
    BootLoaded();
    ASSERT_TRUE(RunUntil([] { return Clubs().IsUserInClub(); }));
    Feature::OpenFeature();
    ASSERT_TRUE(RunUntil([&] { return Saw("[player] Opened overlay clubs/scenes/Clubs"); }));
    // The first update notes level 7 without a celebration to record, so the level-up below comes
    // from its push.
    EXPECT_EQ(Feature::LastLevel(), 7) << "the first update records";
    // Sent back to back without waiting for a scene in between, so no celebration may get lost to
    // another.
    for (const char* event :
         {R"({"event": "club-level-achieved"})", R"({"event": "club-rank-achieved"})",
          R"({"event": "rudevav-started", "winner": "me", "chips": 180000})"}) {
        Control(event);
    }
    // The search covers all lines so far, so the order in which the scenes opened is not checked.
    for (const char* scene :
         {"clubs/scenes/LevelUp", "clubs/scenes/RankUp", "clubs/scenes/RudevavWin"}) {
        EXPECT_TRUE(Opened(scene)) << scene;
    }
    // The pushes took the level from 7 to 8 and the rank from 2 to 3, and the stored values have
    // to follow.
    EXPECT_EQ(Feature::LastLevel(), 8);
    EXPECT_EQ(Feature::LastRank(), 3);
    EXPECT_EQ(CountLogs("Error: [clubs]"), 0u);
}

}  // namespace
}  // namespace clubsintegration
