#include "UiFixture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

class InputFieldTest : public UiTest {
protected:
    EventSystem& events = Object::Create("EventSystem").AddComponent<EventSystem>();
    Object& canvas = MakeCanvas("Canvas");
    Object& fieldObject = MakeImage("Field", canvas, {400, 60});
    InputField& field = fieldObject.AddComponent<InputField>();
    Text& label = MakeRect("Text", fieldObject, {400, 60}).AddComponent<Text>();
    Text& hint = MakeRect("Placeholder", fieldObject, {400, 60}).AddComponent<Text>();
    std::vector<std::string> journal;

    void SetUp() override {
        UiTest::SetUp();
        label.SetRaycastTarget(false);
        hint.SetRaycastTarget(false);
        field.SetTextComponent(&label);
        field.SetPlaceholder(&hint);
        field.OnValueChanged.Subscribe(
            [this](const std::string& t) { journal.push_back("value " + t); });
        field.OnSubmit.Subscribe(
            [this](const std::string& t) { journal.push_back("submit " + t); });
        field.OnEndEdit.Subscribe([this](const std::string& t) { journal.push_back("end " + t); });
        field.Focused.Subscribe([this](const std::string& t) { journal.push_back("focus " + t); });
    }

    // Ends the edit while the journal lives: the loop's shutdown would end it later.
    void TearDown() override {
        field.DeactivateInputField();
        UiTest::TearDown();
    }
};

TEST_F(InputFieldTest, CharacterLimitCountsUtf16UnitsAndRefusesHalfPairs) {
    EXPECT_EQ(InputField::Utf16Length("abc😀"), 5);
    EXPECT_EQ(InputField::Utf16Length("Grüße"), 5);
    field.SetCharacterLimit(5);

    field.SimulateTyping("abc😀d");
    EXPECT_EQ(field.GetText(), "abc😀") << "the emoji counts 2; 'd' does not fit";
    field.SetText("");
    field.SimulateTyping("abcd😀e");
    EXPECT_EQ(field.GetText(), "abcde") << "the emoji would pass the limit and is refused whole";
    field.SetText("😀😀😀");
    EXPECT_EQ(field.GetText(), "😀😀");
    field.SimulateTyping("\b");
    EXPECT_EQ(field.GetText(), "😀") << "backspace deletes the whole emoji";
    field.SetCharacterLimit(1);
    EXPECT_EQ(field.GetText(), "") << "a lower limit trims the text";
}

TEST_F(InputFieldTest, ContentTypesValidateWhatIsTyped) {
    struct Case {
        InputContentType type;
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {InputContentType::Standard, "Hi <b>😀</b>", "Hi <b>😀</b>"},
        {InputContentType::IntegerNumber, "-12-3a4", "-1234"},
        {InputContentType::DecimalNumber, "-1.5.2,3", "-1.523"},
        {InputContentType::EmailAddress, ".ann..a@b@c.de", "ann.a@bc.de"},
        {InputContentType::EmailAddress, "mä+x@y", "m+x@y"},
        {InputContentType::Password, "s3cr3t", "s3cr3t"},
    };
    for (const auto& c : cases) {
        field.SetText("");
        field.SetContentType(c.type);
        field.SimulateTyping(c.typed);
        EXPECT_EQ(field.GetText(), c.text) << c.typed;
    }
    EXPECT_EQ(field.DisplayedText(), "******");
    EXPECT_EQ(label.GetText(), "******");
    field.SetContentType(InputContentType::IntegerNumber);
    EXPECT_EQ(field.GetText(), "33") << "switching the type re-validates";
}

TEST_F(InputFieldTest, TypingRaisesChangesAndEnterSubmitsThenEndsTheEdit) {
    EXPECT_TRUE(hint.Enabled());
    ASSERT_TRUE(field.SimulateTyping("ab\bc\nignored"));
    EXPECT_EQ(journal, (std::vector<std::string>{"focus ", "value a", "value ab", "value a",
                                                 "value ac", "submit ac", "end ac"}));
    EXPECT_EQ(field.GetText(), "ac");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(hint.Enabled());
    EXPECT_EQ(label.GetText(), "ac");

    journal.clear();
    field.SetTextWithoutNotify("");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(hint.Enabled());

    field.SetLineType(InputLineType::MultiLineNewline);
    field.SimulateTyping("a\nb");
    EXPECT_EQ(field.GetText(), "a\nb");
    field.SetLineType(InputLineType::SingleLine);
    field.SetText("x\ny\tz");
    EXPECT_EQ(field.GetText(), "xyz");
}

TEST_F(InputFieldTest, ClickFocusesAndAPressElsewhereEndsTheEdit) {
    events.Click(fieldObject);
    EXPECT_TRUE(field.IsFocused());
    field.SimulateTyping("Ann");
    events.ClickAt({10, 10});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(journal.back(), "end Ann");

    field.SetInteractable(false);
    EXPECT_FALSE(field.SimulateTyping("x"));
    events.Click(fieldObject);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.GetText(), "Ann");
}

}  // namespace
}  // namespace uitest
