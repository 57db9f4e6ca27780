// The mailbox popup and its message views on a manual clock: the views made a tenth of a second
// apart in list order, the filters, the delete window, the collect screen, the store's changes
// from the socket, and what a view shows and raises by its message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/social/mailbox/CollectScreen.h"
#include "features/social/mailbox/DeleteMessageWindow.h"
#include "features/social/mailbox/FilterButton.h"
#include "features/social/mailbox/MailboxFeature.h"
#include "features/social/mailbox/MailboxSceneContent.h"
#include "features/social/mailbox/MailboxSocket.h"
#include "features/social/mailbox/MainActionButton.h"
#include "features/social/mailbox/MainScene.h"
#include "features/social/mailbox/Message.h"
#include "features/social/mailbox/MessageBody.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/ConfirmButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"
#include "ui/RewardSpawner.h"

namespace mailboxtest {
namespace {

namespace Mailbox = features::social::Mailbox;
namespace json = foundation::json;
using Mailbox::Components::MainActionButton;
using Mailbox::Components::Message;
using Mailbox::Network::MailboxSocket;
using Mailbox::Scenes::FilterStates;
using platform::engine::Object;

// Base send time that each test message shifts by its own sentOffset, so a larger offset means a
// newer message, and equal offsets leave two messages equal in time.
constexpr long long Sent = 1700000000000;

// One message as the backend would send it. Tests use designated initialisers and name just the
// fields that matter, which must follow the declaration order here; id is the one field without a
// default of its own.
struct MailboxSceneTestRaw {
    int id;
    std::string type = "news";
    bool pinned = false;
    long long sentOffset = 0;
    // Raw JSON array text, pasted in unquoted, so it must already be valid JSON.
    std::string rewards = "[]";
    // Pasted directly behind the sent number inside "meta", so a non-empty value must begin with a
    // comma, as in `, "read": 1700000000500`.
    std::string extraMeta = "";
    std::string slug = "default";

    // The headline is itself JSON held in a JSON string, hence the escaped quotes. Both "en" and
    // the "_" fallback hold "m" plus the id, so message 2 has the headline m2 in either case, and
    // ShownSummary can be checked against it.
    std::string Json() const {
        return R"({"id": )" + std::to_string(id) + R"(, "messageType": "message", "type": ")" +
               type + R"(", "messageSlug": ")" + slug + R"(", "meta": {"pinned": )" +
               (pinned ? "true" : "false") + R"(, "sent": )" + std::to_string(Sent + sentOffset) +
               extraMeta + R"(}, "template": {"headline": "{\"en\": [\"m)" + std::to_string(id) +
               R"(\"], \"_\": [\"m)" + std::to_string(id) + R"(\"]}"}, "rewards": )" + rewards +
               "}";
    }
};

// The text starts as "[", one character long, so the size check leaves out the comma before the
// first message; an empty list gives "[]".
std::string List(const std::vector<MailboxSceneTestRaw>& raws) {
    std::string text = "[";
    for (const auto& raw : raws) {
        text += (text.size() > 1 ? "," : "") + raw.Json();
    }
    return text + "]";
}

// Three rewards of one type with different amounts: enough for the plural delete question, and the
// amount tells which one the collect screen is presenting.
const std::string ThreeChips =
    R"([{"type": "chips", "amount": "5000"}, {"type": "chips", "amount": "7000"},
        {"type": "chips", "amount": "9000"}])";

// The using declaration makes Initialize publicly callable, so Open can run it by hand after
// wiring the fields.
class OpenedMain : public Mailbox::Scenes::Main {
public:
    using Main::Initialize;
};

class MailboxSceneTest : public apitest::ApiTest {
protected:
    // Fixed services replace the defaults before the feature exists, so that start-up gives the
    // same result on each run. The start-up task is not awaited: the frame after Forget lets it
    // get as far as it can, and Load then supplies the answer.
    MailboxSceneTest() {
        Mailbox::Network::Controller::SetServices({[] { return 0.5; }, [] { return false; }});
        feature = &Scene().CreateObject("Mailbox").AddComponent<Mailbox::Feature>();
        feature->featureName = "mailbox";
        loop.RunFrame();
        feature->InitializeOnStartUpAsync().Forget();
        loop.RunFrame();
    }
    // The services are set through a static call and outlive the fixture, so they are reset here
    // to keep the constants from reaching the next test.
    ~MailboxSceneTest() override { Mailbox::Network::Controller::SetServices({}); }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }
    // Answers with the given messages and runs two frames so that the store is filled. Call it
    // before Open, since the scene makes its first views from what the store holds by then.
    void Load(const std::vector<MailboxSceneTestRaw>& raws) {
        AnswerJson(R"({"status": 200, "data": {"messages": )" + List(raws) + "}}");
        loop.RunFrames(2);
    }
    // Hands a push straight to the socket's parser, with no connection needed, then runs one
    // frame. The payload must be a complete JSON object, because it is pasted into the envelope as
    // it is.
    void User(const std::string& payload) {
        feature->Networking()->Socket().ParseMessage(
            MailboxSocket::UserMailboxParserKey,
            json::Value::Parse(R"({"s": "", "type": "mailbox", "payload": )" + payload + "}"));
        loop.RunFrame();
    }
    // Builds a filter button with its two state objects as children; the tests read the chosen
    // filter from which of them is active.
    Mailbox::Scenes::FilterButton& AddFilter(Object& root, const char* name) {
        Object& object = Object::Create(name, &root);
        auto& filter = object.AddComponent<Mailbox::Scenes::FilterButton>();
        filter.active = &Object::Create("Active", &object);
        filter.inactive = &Object::Create("Inactive", &object);
        return filter;
    }
    // Builds the popup's object tree by hand in place of a prefab. The root stays inactive until
    // the fields are wired, so no component comes alive with a missing reference. After Initialize
    // one frame runs, which is enough for the first view to exist when Open returns.
    OpenedMain& Open() {
        Object& root = Scene().CreateObject("main");
        root.SetActive(false);
        auto& main = root.AddComponent<OpenedMain>();
        main.defaultMessageTemplate = &Mailbox::BuildDefaultMessage;
        main.largeMessageTemplate = &Mailbox::BuildLargeMessage;
        main.scrollContent = &platform::ui::EnsureRect(Object::Create("Content", &root));
        main.noMessage = &Object::Create("NoMessage", &root);
        main.filterAll = &AddFilter(root, "All");
        main.filterGift = &AddFilter(root, "Gift");
        main.filterInfo = &AddFilter(root, "Info");
        Object& window = Object::Create("Delete", &root);
        auto& dialog = window.AddComponent<Mailbox::Scenes::DeleteMessageWindow>();
        dialog.confirmationBoxWithRewards = &Object::Create("With", &window);
        dialog.confirmationBoxWithoutRewards = &Object::Create("Without", &window);
        Object& text = Object::Create("Text", &window);
        text.AddComponent<foundation::SkinableText>();
        dialog.textIfRewardAvailable = &text.AddComponent<ui::LocalizedText>();
        window.SetActive(false);
        main.deleteMessageWindow = &dialog;
        Object& screenObject = Object::Create("Collect", &root);
        auto& screen = screenObject.AddComponent<Mailbox::Scenes::CollectScreen>();
        screen.reward = &Object::Create("Reward", &screenObject);
        screen.rewardSpawner = &screen.reward->AddComponent<ui::RewardSpawner>();
        // The prefab is a name plus a function that fills a new object, so the spawner can make
        // reward items without any asset.
        screen.rewardSpawner->rewardPrefab = {"R",
                                              [](Object& r) { r.AddComponent<ui::RewardItem>(); }};
        screenObject.SetActive(false);
        main.collectScreen = &screen;
        root.SetActive(true);
        main.Initialize({});
        loop.RunFrame();
        return main;
    }
    // The message ids in view order, which lets a test compare order and content in one check.
    static std::vector<int> Ids(const Mailbox::Scenes::Main& main) {
        std::vector<int> ids;
        for (const auto* view : main.Views()) {
            ids.push_back(view->MessageId());
        }
        return ids;
    }
    // Cuts the first 25 characters, the length of the base address in the test setup, so
    // "mailbox/read" is left. A base address of another length would break each path check. An
    // index past the end throws from at(), and so does LastPath with nothing sent, as size() - 1
    // wraps round.
    std::string PathOf(std::size_t i) const { return sent.at(i).url.substr(25); }
    std::string LastPath() const { return PathOf(sent.size() - 1); }

    // Not owned: the component belongs to the "Mailbox" object in the scene.
    Mailbox::Feature* feature = nullptr;
};

// Views are made in the order received (1, 2, 3) but each goes to its sorted place. Message 2 is
// the oldest yet lands in front because it is pinned; message 3 is newer than 1, so it slips in
// between, giving 2, 3, 1.
TEST_F(MailboxSceneTest, ViewsAppearATenthApartPinnedFirstThenNewest) {
    Load(
        {{.id = 1}, {.id = 2, .pinned = true, .sentOffset = -1000}, {.id = 3, .sentOffset = 2000}});
    auto& main = Open();
    EXPECT_EQ(Ids(main), (std::vector<int>{1}));
    loop.RunFor(0.1);
    EXPECT_EQ(Ids(main), (std::vector<int>{2, 1}));
    loop.RunFor(0.1);
    EXPECT_EQ(Ids(main), (std::vector<int>{2, 3, 1}));
    // The order among siblings in the object tree must match the view list, because a view
    // inserted in the middle has to move there on screen too.
    for (std::size_t i = 0; i < main.Views().size(); ++i) {
        EXPECT_EQ(main.Views()[i]->GetObject().SiblingIndex(), i);
    }
    EXPECT_FALSE(main.noMessage->ActiveSelf());
    EXPECT_TRUE(main.filterAll->active->ActiveSelf());
    EXPECT_FALSE(main.filterGift->active->ActiveSelf());
    EXPECT_EQ(main.ShownSummary(), "3 shown (all) | first: m2");
}

// The pushed message gets its view within the single frame that User runs, and the note goes away
// in that same frame.
TEST_F(MailboxSceneTest, AnEmptyStoreShowsTheNoMessageNote) {
    Load({});
    auto& main = Open();
    EXPECT_TRUE(main.noMessage->ActiveSelf());
    EXPECT_TRUE(main.Views().empty());
    User(R"({"event": "message-received", "message": )" + MailboxSceneTestRaw{.id = 4}.Json() +
         "}");
    EXPECT_FALSE(main.noMessage->ActiveSelf());
    EXPECT_EQ(Ids(main), (std::vector<int>{4}));
}

// Message 1 has a reward, 2 is a system message and 3 is neither, so gift and info each leave
// exactly one view and only "all" shows the third.
TEST_F(MailboxSceneTest, FiltersHideOthersAndAPushedMessageShowsWhateverTheFilter) {
    Load({{.id = 1, .rewards = R"([{"type": "chips", "amount": "5"}])"},
          {.id = 2, .type = "system"},
          {.id = 3}});
    auto& main = Open();
    // Three views need two waits of a tenth after Open, so 0.3 seconds covers them with room to
    // spare.
    loop.RunFor(0.3);
    main.filterGift->OnClick();
    EXPECT_EQ(main.ShownSummary(), "1 shown (gift) | first: m1");
    EXPECT_TRUE(main.filterGift->active->ActiveSelf());
    EXPECT_FALSE(main.filterAll->active->ActiveSelf());
    main.filterInfo->OnClick();
    EXPECT_EQ(main.ShownSummary(), "1 shown (info) | first: m2");
    main.filterGift->OnClick();
    // Message 9 has no reward, so the gift filter by itself would hide it. It still shows on
    // arrival, taking the count from 1 to 2, and comes first as the newest.
    User(R"({"event": "message-received", "message": )" +
         MailboxSceneTestRaw{.id = 9, .sentOffset = 5000}.Json() + "}");
    EXPECT_EQ(main.ShownSummary(), "2 shown (gift) | first: m9");
    main.filterAll->OnClick();
    EXPECT_EQ(main.ShownSummary(), "4 shown (all) | first: m9");
}

// Opens the question for three reward states and cancels each time, then confirms one delete and
// checks the window, the views, the request and the store in turn.
TEST_F(MailboxSceneTest, ConfirmingADeleteRemovesTheViewAtOnceAndAsksTheBackend) {
    Load({{.id = 1, .type = "refund", .rewards = R"([{"type": "chips", "amount": "5"}])"},
          {.id = 2, .rewards = ThreeChips},
          {.id = 3, .rewards = ThreeChips, .extraMeta = R"(, "collected": 1700000100000)"}});
    auto& main = Open();
    loop.RunFor(0.3);
    auto& dialog = *main.deleteMessageWindow;
    struct Case {
        int id;
        bool withRewards;
        std::string slug;
    };
    // One open reward gives the singular question and three give the plural. Message 3 also has
    // three, but they are already collected, so nothing would be lost and the plain box appears.
    for (const Case& c :
         {Case{1, true, "mailbox.delete_message_with_reward"},
          Case{2, true, "mailbox.delete_message_with_reward_plural"}, Case{3, false, ""}}) {
        SCOPED_TRACE(c.id);
        // Cleared before each case, since the plural slug left by message 2 would otherwise still
        // be there when message 3 expects an empty one.
        dialog.textIfRewardAvailable->SetTranslationSlug("");
        for (auto* view : main.Views()) {
            if (view->MessageId() == c.id) {
                view->OnDeleteClicked();
            }
        }
        EXPECT_TRUE(dialog.GetObject().ActiveSelf());
        EXPECT_EQ(dialog.confirmationBoxWithRewards->ActiveSelf(), c.withRewards);
        EXPECT_EQ(dialog.confirmationBoxWithoutRewards->ActiveSelf(), !c.withRewards);
        EXPECT_EQ(dialog.textIfRewardAvailable->TranslationSlug(), c.slug);
        dialog.OnCancelClicked();
        EXPECT_FALSE(dialog.GetObject().ActiveSelf());
    }
    const std::size_t before = sent.size();
    main.Views()[0]->OnDeleteClicked();
    // Read before confirming, because afterwards this view is gone and index 0 belongs to another
    // message.
    const int id = main.Views()[0]->MessageId();
    dialog.OnConfirmClicked();
    EXPECT_FALSE(dialog.GetObject().ActiveSelf());
    EXPECT_EQ(main.Views().size(), 2u);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(LastPath(), "mailbox/delete");
    EXPECT_EQ(json::Value::Parse(sent.back().body)["id"].AsInt64(), id);
    // The view is gone but the store still holds all three: confirming sends the request and
    // leaves the store alone while no answer has come.
    EXPECT_EQ(feature->Data().Messages().size(), 3u);
}

// Message 3 is deleted while just the first view exists, so its turn passes without making one.
// The later pushes then show that an update changes only its own view and that a hard delete
// removes one.
TEST_F(MailboxSceneTest, StoreChangesReachTheirViewsAndADeleteBeforeItsTurnMakesNone) {
    Load({{.id = 1}, {.id = 2, .sentOffset = 10000}, {.id = 3, .sentOffset = 20000}});
    auto& main = Open();
    User(R"({"event": "message-deleted", "messageId": 3})");
    loop.RunFor(0.3);
    EXPECT_EQ(Ids(main), (std::vector<int>{2, 1}));
    // The update repeats the same sent offset, so message 2 keeps its place in front of 1, and
    // only the read time differs.
    User(
        R"({"event": "message-updated", "message": )" +
        MailboxSceneTestRaw{.id = 2, .sentOffset = 10000, .extraMeta = R"(, "read": 1700000000500)"}
            .Json() +
        "}");
    EXPECT_FALSE(main.Views()[0]->notReadYetBadge->ActiveSelf());
    EXPECT_TRUE(main.Views()[1]->notReadYetBadge->ActiveSelf());
    User(R"({"event": "message-hard-deleted", "messageId": 1})");
    EXPECT_EQ(Ids(main), (std::vector<int>{2}));
}

// Clicking sends the requests but opens nothing; the pushed rewards-collected event starts the
// screen and turns the button from Collect to Expandable.
TEST_F(MailboxSceneTest, CollectingPresentsEachRewardForAboutTwoPointSixSeconds) {
    Load({{.id = 1, .type = "refund", .rewards = ThreeChips}});
    auto& main = Open();
    Message& view = *main.Views()[0];
    EXPECT_EQ(view.mainActionButton->CurrentMode(), MainActionButton::Mode::Collect);
    const std::size_t before = sent.size();
    view.mainActionButton->OnClick();
    // An assertion that stops the test, because the next lines index into the requests. Read is
    // sent before collect.
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(PathOf(before), "mailbox/read");
    EXPECT_EQ(PathOf(before + 1), "mailbox/collect");
    User(R"({"event": "rewards-collected", "id": 1, "rewards": )" + ThreeChips + "}");
    auto& screen = *main.collectScreen;
    EXPECT_TRUE(screen.GetObject().ActiveSelf());
    EXPECT_EQ(view.mainActionButton->CurrentMode(), MainActionButton::Mode::Expandable);
    EXPECT_FALSE(view.body->collectButton->GetObject().ActiveSelf());
    EXPECT_TRUE(view.body->alreadyCollectedMessage->GetObject().ActiveSelf());
    EXPECT_EQ(screen.PresentedCount(), 1);
    EXPECT_EQ(screen.PresentedLine(), "+ 5000 ###rewards.chips###");
    // Each reward takes about 2.6 seconds. At 2.5 the first is still up, at 2.7 the second has
    // begun, at 5.3 the third, and at 7.9 the screen has closed, as 3 x 2.6 is 7.8.
    loop.RunFor(2.5);
    EXPECT_EQ(screen.PresentedCount(), 1);
    loop.RunFor(0.2);
    EXPECT_EQ(screen.PresentedCount(), 2);
    loop.RunFor(2.6);
    EXPECT_EQ(screen.PresentedCount(), 3);
    EXPECT_TRUE(screen.GetObject().ActiveSelf());
    loop.RunFor(2.6);
    EXPECT_FALSE(screen.GetObject().ActiveSelf());
    EXPECT_FALSE(screen.reward->ActiveSelf());
    // The reward object is reused between presentations, so its scale must be back at 1 when the
    // screen closes.
    EXPECT_DOUBLE_EQ(screen.reward->GetTransform().LocalScale().x, 1);
}

// The falling offsets 0, -10 and -20 fix the view order as 1, 2, 3, so the indexes below match the
// ids.
TEST_F(MailboxSceneTest, AViewShowsItsHeaderByTypeAndFormat) {
    Load({{.id = 1, .type = "refund", .rewards = R"([{"type": "chips", "amount": "5000"}])"},
          {.id = 2, .type = "news", .sentOffset = -10},
          {.id = 3, .type = "refund", .sentOffset = -20, .rewards = ThreeChips, .slug = "large"}});
    auto& main = Open();
    loop.RunFor(0.3);
    // Reads the laid-out height of a text from its rect, to tell the refund subtitle's height from
    // the ordinary one.
    auto height = [](const platform::ui::Text* text) {
        return platform::ui::EnsureRect(text->GetObject()).SizeDelta().y;
    };
    const Message& refund = *main.Views()[0];
    EXPECT_TRUE(refund.rewardAmount->GetObject().ActiveSelf());
    EXPECT_EQ(refund.rewardAmount->PlainText().substr(0, 2), "+ ");
    // Short chips and the reward's name (the fixture has no texts, so their slugs show).
    EXPECT_EQ(refund.rewardAmount->PlainText(), "+ 5 ###numbers.K### ###rewards.chips###");
    EXPECT_DOUBLE_EQ(height(refund.subtitle), Message::RefundSubtitleHeight);
    const Message& news = *main.Views()[1];
    EXPECT_TRUE(news.rewardIcon->GetObject().ActiveSelf());
    EXPECT_EQ(news.rewardIcon->Address(), "sidemenu/login_logo");
    EXPECT_FALSE(news.rewardAmount->GetObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(height(news.subtitle), Message::SubtitleHeight);
    // A refund with open rewards like the one in the collect test, but the "large" slug selects
    // the other template: no amount in the header, Expandable instead of Collect, and a taller
    // view.
    const Message& large = *main.Views()[2];
    EXPECT_FALSE(large.rewardAmount->GetObject().ActiveSelf());
    EXPECT_EQ(large.mainActionButton->CurrentMode(), MainActionButton::Mode::Expandable);
    EXPECT_GT(platform::ui::EnsureRect(large.GetObject()).SizeDelta().y,
              platform::ui::EnsureRect(news.GetObject()).SizeDelta().y);
}

// Follows one message without rewards or action through expand, collapse and expand again.
TEST_F(MailboxSceneTest, ExpandingReadsOnceGrowsTheViewAndShowsNoEmptyButtonRow) {
    Load({{.id = 1}});
    auto& main = Open();
    Message& view = *main.Views()[0];
    int expanded = 0;
    view.Expanded.Subscribe([&](Message&) { ++expanded; });
    const double collapsed = platform::ui::EnsureRect(view.GetObject()).SizeDelta().y;
    const std::size_t before = sent.size();
    view.mainActionButton->OnClick();
    EXPECT_TRUE(view.body->GetObject().ActiveSelf());
    // The parent is the row that holds the button. With nothing to collect and no action the whole
    // row is off, so it takes up no space.
    EXPECT_FALSE(view.body->collectButton->GetObject().Parent()->ActiveSelf());
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(LastPath(), "mailbox/read");
    // Expanded is not raised inside the click; it comes within the next two frames.
    EXPECT_EQ(expanded, 0);
    loop.RunFrames(2);
    EXPECT_EQ(expanded, 1);
    EXPECT_GT(platform::ui::EnsureRect(view.GetObject()).SizeDelta().y, collapsed);
    // Answers the read request, so the message counts as read and the second expansion below has
    // nothing to send.
    AnswerJson(R"({"status": 200})");
    loop.RunFrames(2);
    view.mainActionButton->OnClick();
    EXPECT_FALSE(view.body->GetObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(platform::ui::EnsureRect(view.GetObject()).SizeDelta().y, collapsed);
    view.mainActionButton->OnClick();
    EXPECT_EQ(sent.size(), before + 1);
}

}  // namespace
}  // namespace mailboxtest
