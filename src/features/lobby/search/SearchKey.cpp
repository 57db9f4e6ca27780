/*
 * Binds a key's label and button to a pad set and forwards each click as text. Initialize needs
 * `output` to be set beforehand, since it writes the text to the label once; OnPressed reads
 * `output` again at click time.
 */
#include "features/lobby/search/SearchKey.h"

#include "features/lobby/search/Pads.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"

namespace features::lobby {

void SearchKey::Initialize(Pads& pads) {
    _pads = &pads;
    if (auto* label = Label()) {
        label->SetText(output);
    }
    if (auto* button = Button()) {
        const platform::engine::Ref<SearchKey> self(*this);
        _clicked = button->Clicked.SubscribeScoped([self] {
            if (auto* key = self.Get()) {
                key->OnPressed();
            }
        });
    }
}

void SearchKey::OnPressed() {
    if (auto* pads = _pads.Get()) {
        pads->OnKeyPressed(output);
    }
}

foundation::SkinableText* SearchKey::Label() {
    // One flag covers both lookups, so Button goes through Label first; a component missing at
    // that moment is not searched for again.
    if (!_lookedUp) {
        _lookedUp = true;
        _label = GetObject().GetComponentInChildren<foundation::SkinableText>(true);
        _button = GetObject().GetComponent<ui::DefaultButton>();
    }
    return _label.Get();
}

ui::DefaultButton* SearchKey::Button() {
    Label();
    return _button.Get();
}

}  // namespace features::lobby
