/*
 * Steps through a list of amounts and shows the current one. Init, Raise, Lower and a change of
 * the toggle all end in ShowValue, which writes the text and raises the feature's shared condition
 * event, so listeners hear of presses that changed nothing too.
 */
#include "features/lobby/spinbot/GroupPrefab.h"

#include <string>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/ToggleSlider.h"

namespace features::lobby::SpinBot {

void GroupPrefab::Init(std::vector<std::int64_t> values, int index) {
    // Init may be called again with new values; the Active check keeps the toggle from being
    // subscribed twice.
    if (auto* toggle = stopConditionToggle.Get(); toggle && !_toggle.Active()) {
        const platform::engine::Ref<GroupPrefab> self(this);
        _toggle = toggle->onValueChanged.SubscribeScoped([self](bool) {
            if (auto* group = self.Get()) {
                group->ShowValue();
            }
        });
    }
    _valueList = std::move(values);
    const auto size = static_cast<int>(_valueList.size());
    // An index outside the list falls back to 0, not to the nearest end: 5 in a list of three
    // gives the first value. An empty list also gets 0, which Value() guards against.
    _index = index >= 0 && index < size ? index : 0;
    ShowValue();
}

std::optional<std::int64_t> GroupPrefab::Value() const {
    if (_valueList.empty()) {
        return std::nullopt;
    }
    return _valueList[static_cast<std::size_t>(_index)];
}

bool GroupPrefab::ToggleValue() const {
    const auto* toggle = stopConditionToggle.Get();
    return !toggle || toggle->IsOn();
}

void GroupPrefab::Raise() {
    // Comparing _index + 1 also covers the empty list, where 1 < 0 fails and the index stays 0.
    if (ToggleValue() && _index + 1 < static_cast<int>(_valueList.size())) {
        ++_index;
    }
    ShowValue();
}

void GroupPrefab::Lower() {
    if (ToggleValue() && _index > 0) {
        --_index;
    }
    ShowValue();
}

void GroupPrefab::ShowValue() {
    if (auto* text = amountText.Get()) {
        const auto value = Value();
        text->SetText(value ? core::l10n::CoreExtensionMethods::ToChipString(*value, showChipsIcon)
                            : std::string());
    }
    // Raised even without a text to write. The event carries no group, so listeners have to read
    // the values they need themselves.
    Feature::OnConditionUpdate().Raise();
}

}  // namespace features::lobby::SpinBot
