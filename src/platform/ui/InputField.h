#pragma once
// InputField: an editable line (or block) of text.
//
//   auto& name = object.AddComponent<InputField>();
//   name.SetTextComponent(&label);            // shows the text (rich text switched off)
//   name.SetPlaceholder(&hint);               // shown while the text is empty
//   name.SetCharacterLimit(20);
//   name.OnEndEdit.Subscribe([](const std::string& text) { ... });
//   name.SimulateTyping("Ann\b\bnna\n");      // focuses, types, submits: "Anna"
//
// Editing: a click on an interactable field (or selecting it) focuses it; losing the
// selection or DeactivateInputField ends editing (OnEndEdit). Typing appends at the end
// (there is no caret model); "\b" deletes the last character; Enter ("\n") submits in the
// single-line and multi-line-submit modes (OnSubmit, then editing ends with OnEndEdit) and
// inserts a line break in multi-line-newline mode.
// Limits and validation apply to typing and to SetText alike: the character limit counts
// UTF-16 code units (an emoji outside the basic plane counts 2) and a character that would
// pass the limit is refused whole; content types accept:
//   Standard, Password  anything (single-line drops line breaks and tabs)
//   IntegerNumber       digits, '-' first
//   DecimalNumber       digits, '-' first, one '.' or ','
//   EmailAddress        ASCII letters and digits, !#$%&'*+-/=?^_`{|}~, one '@', '.' not
//                       first and not after another '.'
// Password shows one '*' per character.
// OnValueChanged(text) is raised for every change (each typed character); SetTextWithoutNotify
// is silent.
//
// Rules: main thread only. Text is UTF-8.

#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, EmailAddress, Password };
enum class InputLineType { SingleLine, MultiLineSubmit, MultiLineNewline };

class InputField : public Selectable, public IPointerClickHandler {
public:
    engine::Event<const std::string&> OnValueChanged;
    engine::Event<const std::string&> OnSubmit;
    engine::Event<const std::string&> OnEndEdit;
    // Editing began (the field took the focus).
    engine::Event<const std::string&> Focused;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text) { Replace(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Replace(text, false); }
    // What the text component shows: the text, or its mask.
    std::string DisplayedText() const;

    // 0: no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType type);
    InputLineType LineType() const { return _lineType; }
    void SetLineType(InputLineType type) { _lineType = type; }
    Text* TextComponent() const;
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    // Begins editing; nothing when not interactable.
    void ActivateInputField();
    void DeactivateInputField();
    // Types UTF-8 text as keystrokes (see above). False when the field cannot take focus.
    bool SimulateTyping(std::string_view keys);

    // UTF-16 code units of a UTF-8 string.
    static int Utf16Length(std::string_view utf8);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnDisable() override;

private:
    bool Accepts(std::string_view current, std::string_view character) const;
    bool Fits(std::string_view current, std::string_view character) const;
    void Replace(std::string_view text, bool notify);
    void Refresh();
    void Changed();

    std::string _text;
    int _characterLimit = 0;
    InputContentType _contentType = InputContentType::Standard;
    InputLineType _lineType = InputLineType::SingleLine;
    engine::Ref<Text> _textComponent;
    engine::Ref<Graphic> _placeholder;
    bool _focused = false;
};

}  // namespace platform::ui
