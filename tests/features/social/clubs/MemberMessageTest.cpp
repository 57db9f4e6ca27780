// A member's chat line: the pinned header stays when the sender's avatar data arrive, a former
// member's lamp is offline, only the leader sees the pin button, and pinning toggles.

#include <gtest/gtest.h>

#include <string>

#include "ClubsFixture.h"
#include "features/social/clubs/MemberMessage.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"

namespace clubstest {
namespace {

using platform::engine::Object;

// Each test first hands the club state over with Take, then builds a line with Show and reads its
// widgets directly. The order matters: the lamp and pin button are checked against the member list
// that was taken before the line existed.
class MemberMessageTest : public ClubsTest {
protected:
    Clubs::MemberMessage& Show(const std::string& userId, bool pinned) {
        // The root stays inactive until every widget reference is set, so the view never becomes
        // active with half of its fields empty. SetMessageData follows only after activation.
        Object& root = Scene().CreateObject("Line");
        root.SetActive(false);
        auto& view = root.AddComponent<Clubs::MemberMessage>();
        view.memberName = &Text(root);
        view.postedAt = &Text(root);
        view.message = &Text(root);
        view.avatar = &Object::Create("Avatar", &root).AddComponent<ui::Avatar>();
        view.onlineLamp = &Object::Create("Lamp", &root).AddComponent<foundation::SkinableImage>();
        view.pinButton = &Object::Create("Pin", &root).AddComponent<ui::DefaultButton>();
        root.SetActive(true);
        Clubs::Message message;
        message.messageId = 8;
        message.userId = userId;
        message.text = "<b>hi</b>";
        message.pinned = pinned;
        message.created = Now;
        view.SetMessageData(message);
        return view;
    }
    static platform::ui::Text& Text(Object& root) {
        return Object::Create("Text", &root).AddComponent<platform::ui::Text>();
    }
    void AnswerAvatars(const std::string& json) {
        // The argument has to be a JSON object keyed by user id, because it is pasted unquoted
        // into the answer. The three frames let the answer reach the view before the test reads
        // it.
        AnswerNext(R"({"status": 200, "avatarData": )" + json + "}");
        loop.RunFrames(3);
    }
};

TEST_F(MemberMessageTest, APinnedLineKeepsItsHeaderWhenTheAvatarArrives) {
    Take(StateJson(0, "club-1", "[" + MemberJson("u-ann", 0, 1, Now - 60) + "]"));
    auto& view = Show("u-ann", true);
    EXPECT_EQ(view.memberName->GetText(), "clubs.chat_pinned_message");
    AnswerAvatars(R"({"u-ann": {"_id": "u-ann", "name": "Ann"}})");
    ASSERT_TRUE(view.avatar->CurrentAvatarData().has_value()) << "the avatar is set";
    EXPECT_EQ(view.avatar->CurrentAvatarData()->Name, "Ann");
    // The header is read a second time because the arriving data carry the name "Ann", which must
    // not replace it on a pinned line.
    EXPECT_EQ(view.memberName->GetText(), "clubs.chat_pinned_message");
    EXPECT_EQ(view.message->GetText(), "<b>hi</b>") << "a chat text is shown as typed";
    EXPECT_FALSE(view.message->RichTextEnabled());
    EXPECT_EQ(view.onlineLamp->Address(), "clubs/icons/online");
    EXPECT_FALSE(view.pinButton->GetObject().ActiveSelf()) << "a member is no leader";
}

TEST_F(MemberMessageTest, AFormerMembersLineIsOfflineAndTheLeaderPinsAndUnpins) {
    // The list holds only Me, so "u-gone" has no member entry and its lamp shows offline.
    Take(StateJson(0, "club-1", "[" + MemberJson(Me, 0, 0) + "]"));
    auto& gone = Show("u-gone", false);
    EXPECT_EQ(gone.onlineLamp->Address(), "clubs/icons/offline");
    EXPECT_TRUE(gone.pinButton->GetObject().ActiveSelf()) << "the leader sees the pin";
    gone.TogglePin();
    EXPECT_EQ(SentTo("clubs/user/message/pin").size(), 1u);
    // TogglePin chooses its request from the message's pinned flag, so the unpin path is reached
    // with a second line built as pinned.
    auto& pinned = Show("u-gone", true);
    pinned.TogglePin();
    ASSERT_EQ(SentTo("clubs/user/message/unpin").size(), 1u);
    EXPECT_EQ(SentTo("clubs/user/message/unpin")[0]["messageId"].AsInt64(), 8);
}

}  // namespace
}  // namespace clubstest
