// The chat tab: a rebuild per change, the counter, sending, and one page of older messages at
// a time, before the oldest message held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClubsFixture.h"
#include "features/social/clubs/ClubMessages.h"
#include "features/social/clubs/MemberMessage.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace clubstest {
namespace {

using platform::engine::Object;

// Builds a small chat tab around two stored messages and checks how it follows the feature's
// state, sends text and loads older pages. The fixture wires the tab while it is inactive,
// activates it, and answers the avatar request this causes, so that the next answer in a test
// belongs to that test's own request. Message views are made by one builder for all templates.
// Changes reach the list on the next frame, and page loads are held back by a flag that outlives
// the answer for a while.
void BuildView(Object& root) {
    auto& view = root.AddComponent<Clubs::MemberMessage>();
    view.memberName = &Object::Create("Name", &root).AddComponent<platform::ui::Text>();
    view.message = &Object::Create("Text", &root).AddComponent<platform::ui::Text>();
}

class ClubMessagesTest : public ClubsTest {
protected:
    ClubMessagesTest() {
        // The two messages differ in kind and age: a user's text from 1799990000 and a system
        // message from 1799995000. The filter test needs the kinds, the paging test the older
        // time.
        Take(
            StateJson(0, "club-1", "[]",
                      R"("Messages": [{"messageId": 5, "type": 0, "userId": "u-other", "text": "Hi",
                           "created": 1799990000},
                          {"messageId": 6, "type": 1, "slug": "club-create", "created": 1799995000}])"));
        Object& root = Scene().CreateObject("messages");
        root.SetActive(false);
        root.AddComponent<platform::ui::CanvasGroup>();
        chat = &root.AddComponent<Clubs::ClubMessages>();
        Object& list = Object::Create("List", &root);
        scroll = &list.AddComponent<platform::ui::ScrollRect>();
        Object& content = Object::Create("Content", &list);
        scroll->SetContent(&platform::ui::EnsureRect(content));
        chat->chatScrollRect = scroll;
        // Every message kind gets the same builder, so the system message also becomes a
        // MemberMessage view.
        chat->messageTemplates.fill(&BuildView);
        Object& inputObject = Object::Create("Input", &root);
        input = &inputObject.AddComponent<platform::ui::InputField>();
        chat->inputField = input;
        counter = &Object::Create("Counter", &root).AddComponent<platform::ui::Text>();
        chat->charactersLeft = counter;
        root.SetActive(true);
        // The views must exist before their avatar request can be answered. Left unanswered, it
        // would take the first answer a test gives.
        loop.RunFrame();
        // The member views ask for their senders' avatar data first.
        AnswerNext(R"({"status": 200, "avatarData": {}})");
    }

    std::size_t PageRequests() const { return SentTo("clubs/user/messages/get").size(); }

    Clubs::ClubMessages* chat = nullptr;
    platform::ui::ScrollRect* scroll = nullptr;
    platform::ui::InputField* input = nullptr;
    platform::ui::Text* counter = nullptr;
};

TEST_F(ClubMessagesTest, EveryChangeRebuildsTheListAndFiltersHideTheirKind) {
    ASSERT_EQ(chat->MessageInstances().size(), 2u);
    auto* first = dynamic_cast<Clubs::MemberMessage*>(chat->MessageInstances()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->message->GetText(), "Hi");
    // The count is compared with its value here, since activation has already rebuilt the list.
    const int rebuilds = chat->Rebuilds();
    Clubs::Message message;
    message.messageId = 7;
    message.created = Now;
    feature->AddMessage(message);
    loop.RunFrame();
    EXPECT_EQ(chat->Rebuilds(), rebuilds + 1);
    ASSERT_EQ(chat->MessageInstances().size(), 3u);
    // Passing false hides the system message at index 1. It stays in the list as an inactive
    // object, so indexes do not shift, and no frame is needed.
    chat->SetFilterSystemMessages(false);
    EXPECT_TRUE(chat->MessageInstances()[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(chat->MessageInstances()[1]->GetObject().ActiveSelf());
}

TEST_F(ClubMessagesTest, SendingPostsTheTextAndClearsTheInputButBlankTextStays) {
    input->SetText("   ");
    // Blanks count as characters: 300 - 3 = 297.
    EXPECT_EQ(counter->GetText(), "297");
    chat->PostMessage();
    EXPECT_TRUE(SentTo("clubs/user/message/post").empty());
    EXPECT_EQ(input->GetText(), "   ");
    input->SetText("Hello");
    chat->PostMessage();
    const auto posts = SentTo("clubs/user/message/post");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["text"].AsString(), "Hello");
    // The input is empty before the post has been answered.
    EXPECT_EQ(input->GetText(), "");
}

TEST_F(ClubMessagesTest, PullingBeyondTheTopLoadsOnePageBeforeTheOldestAtATime) {
    chat->ChatScrolled({0, 0.5});
    EXPECT_EQ(PageRequests(), 0u);
    chat->ChatScrolled({0, 1.2});
    // The second pull comes while the first load is under way and is dropped.
    chat->ChatScrolled({0, 1.3});
    loop.RunFrames(2);
    ASSERT_EQ(PageRequests(), 1u) << "one load at a time";
    const auto body = SentTo("clubs/user/messages/get")[0];
    // The time of the older of the two messages, so the page continues just before what is already
    // held.
    EXPECT_EQ(body["createdBefore"].AsInt64(), 1799990000);
    EXPECT_EQ(body["limit"].AsInt64(), 20);

    AnswerNext(DataAnswer("[]"));
    // One second after the answer a pull is still ignored. With 1.5 s more the 2 s are over, but
    // the ignored pull is not made up for; it takes a new one to send the second request.
    loop.RunFor(1);
    chat->ChatScrolled({0, 1.2});
    loop.RunFrames(2);
    EXPECT_EQ(PageRequests(), 1u) << "within 2 s of the answer";
    loop.RunFor(1.5);
    EXPECT_FALSE(chat->IsLoading());
    chat->ChatScrolled({0, 1.2});
    loop.RunFrames(2);
    EXPECT_EQ(PageRequests(), 2u);

    AnswerNext(R"({"status": 500})", 500);
    loop.RunFor(2.5);
    EXPECT_FALSE(chat->IsLoading()) << "a failed page clears the flag as well";
}

}  // namespace
}  // namespace clubstest
