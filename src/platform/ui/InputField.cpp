/*
 * Keeps a line of text that obeys a content type and a character limit, and mirrors it to a text
 * component and a placeholder. Whole-text changes go through Replace and keystrokes through
 * SimulateTyping; both put each character to Accepts and Fits before appending it. Changed then
 * refreshes the display and raises OnValueChanged. Focus is a single flag that gates typing and
 * makes the begin and end events alternate.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/internal/Utf8.h"

namespace platform::ui {
namespace {

constexpr std::string_view kEmailSpecials = "!#$%&'*+-/=?^_`{|}~";

bool IsDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

bool IsLineControl(std::string_view c) {
    return c == "\n" || c == "\r" || c == "\t";
}

// Needs non-empty text, which SimulateTyping checks. Steps back over continuation bytes to a lead
// byte: for "aé" (61 C3 A9) it stops at index 1, the sequence length 2 matches the remaining 2
// bytes, and "a" is left. If the lengths disagree, just the final byte goes.
void DropLastCharacter(std::string& text) {
    std::size_t i = text.size();
    while (i > 0) {
        --i;
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            break;
        }
    }
    // Only cut at a lead byte that really starts the final sequence.
    if (internal::SequenceLength(text, i) != text.size() - i) {
        i = text.size() - 1;
    }
    text.erase(i);
}

}  // namespace

int InputField::Utf16Length(std::string_view utf8) {
    int units = 0;
    internal::ForEachCharacter(utf8, [&](std::string_view c) { units += internal::Utf16Units(c); });
    return units;
}

std::string InputField::DisplayedText() const {
    if (_contentType != InputContentType::Password) {
        return _text;
    }
    std::string masked;
    internal::ForEachCharacter(_text, [&](std::string_view) { masked += '*'; });
    return masked;
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Filters the present text again under the new limit, so "Hello" with limit 3 becomes "Hel"
    // and OnValueChanged is raised.
    Replace(std::string(_text), true);
}

void InputField::SetContentType(InputContentType type) {
    _contentType = type;
    Replace(std::string(_text), true);
}

Text* InputField::TextComponent() const {
    return _textComponent.Get();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    if (text) {
        // Typed angle brackets are text, not markup.
        text->SetRichTextEnabled(false);
    }
    Refresh();
}

Graphic* InputField::Placeholder() const {
    return _placeholder.Get();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    Refresh();
}

// Judges one character against the text accepted before it, so a refused character doesn't block
// later ones: "1.5.2" as a decimal number becomes "1.52".
bool InputField::Accepts(std::string_view current, std::string_view c) const {
    switch (_contentType) {
        case InputContentType::Standard:
        case InputContentType::Password:
            return true;
        case InputContentType::IntegerNumber:
            return IsDigit(c) || (c == "-" && current.empty());
        case InputContentType::DecimalNumber:
            return IsDigit(c) || (c == "-" && current.empty()) ||
                   ((c == "." || c == ",") && current.find_first_of(".,") == std::string::npos);
        case InputContentType::EmailAddress:
            // Multi-byte characters are refused first, since the tests below look at one byte.
            if (c.size() != 1) {
                return false;
            }
            if (std::isalnum(static_cast<unsigned char>(c[0])) ||
                kEmailSpecials.find(c[0]) != std::string_view::npos) {
                return true;
            }
            if (c == "@") {
                return current.find('@') == std::string::npos;
            }
            if (c == ".") {
                return !current.empty() && current.back() != '.';
            }
            return false;
    }
    return false;
}

bool InputField::Fits(std::string_view current, std::string_view c) const {
    return _characterLimit == 0 ||
           Utf16Length(current) + internal::Utf16Units(c) <= _characterLimit;
}

void InputField::Replace(std::string_view text, bool notify) {
    std::string result;
    bool full = false;
    internal::ForEachCharacter(text, [&](std::string_view c) {
        if (full || (_lineType == InputLineType::SingleLine && IsLineControl(c)) ||
            !Accepts(result, c)) {
            return;
        }
        if (!Fits(result, c)) {
            // Nothing after the first character that doesn't fit is taken, even if it is shorter.
            // With limit 3, an emoji of 2 units after "ab" ends the text there, though a following
            // "c" would fit.
            full = true;
            return;
        }
        result += c;
    });
    if (result == _text) {
        // The display can be out of date although the text is the same: switching "abc" to
        // Password must now show "***". No change event is raised.
        Refresh();
        return;
    }
    _text = std::move(result);
    if (notify) {
        Changed();
    } else {
        Refresh();
    }
}

void InputField::Refresh() {
    if (Text* text = _textComponent.Get()) {
        text->SetText(DisplayedText());
    }
    if (Graphic* placeholder = _placeholder.Get()) {
        placeholder->SetEnabled(_text.empty());
    }
}

void InputField::Changed() {
    Refresh();
    // Handlers get a copy because one of them may call SetText, which would alter _text under the
    // reference passed to the rest.
    const std::string snapshot = _text;
    OnValueChanged.Raise(snapshot);
}

void InputField::ActivateInputField() {
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // Set before Select, so that if selecting leads to OnSelect, the nested ActivateInputField
    // returns at once and Focused is raised once.
    _focused = true;
    Select();
    const std::string snapshot = _text;
    Focused.Raise(snapshot);
}

void InputField::DeactivateInputField() {
    if (!_focused) {
        return;
    }
    // Cleared before the event, so a handler that deactivates the field again doesn't raise
    // OnEndEdit twice.
    _focused = false;
    const std::string snapshot = _text;
    OnEndEdit.Raise(snapshot);
}

bool InputField::SimulateTyping(std::string_view keys) {
    ActivateInputField();
    if (!_focused) {
        return false;
    }
    bool submitted = false;
    internal::ForEachCharacter(keys, [&](std::string_view c) {
        // Checked for each character, because a handler may end editing midway; the remaining keys
        // are then dropped.
        if (submitted || !_focused) {
            return;
        }
        if (c == "\b") {
            if (!_text.empty()) {
                DropLastCharacter(_text);
                Changed();
            }
            return;
        }
        if ((c == "\n" || c == "\r") && _lineType != InputLineType::MultiLineNewline) {
            submitted = true;
            const std::string snapshot = _text;
            OnSubmit.Raise(snapshot);
            DeactivateInputField();
            return;
        }
        // In newline mode "\n" alone makes the break, so "\r\n" adds one line break, not two.
        if (c == "\r" || (c == "\t" && _lineType == InputLineType::SingleLine)) {
            return;
        }
        if (Accepts(_text, c) && Fits(_text, c)) {
            _text += c;
            Changed();
        }
    });
    return true;
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        ActivateInputField();
    }
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A field disabled during editing still raises OnEndEdit.
    DeactivateInputField();
}

}  // namespace platform::ui
