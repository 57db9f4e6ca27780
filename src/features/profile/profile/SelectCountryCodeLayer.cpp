/*
 * Fills a popup with one toggle per phone code row, tracks the single chosen item and hands its
 * row to listeners on confirm. Initialize wires the clicks and the confirm button before
 * GenerateCountryCodes builds the list and preselects through Choose; later taps go through
 * OnCountryCodeClicked. The event is static and outlives any one layer, which is why both Close
 * and OnDestroy clear it and why a listener has to subscribe again for each opening.
 */
#include "features/profile/profile/SelectCountryCodeLayer.h"

#include "features/profile/profile/CountryCodeItem.h"
#include "features/profile/profile/OtherPhoneCodeItem.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "features/profile/profile/ProfileScene.h"
#include "foundation/Log.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"

namespace features::profile::ProfileV2 {

platform::engine::Event<const PhoneCodesManager::Row&, const std::string&>&
SelectCountryCodeLayer::OnCountryCodeSelected() {
    static platform::engine::Event<const PhoneCodesManager::Row&, const std::string&> event;
    return event;
}

void SelectCountryCodeLayer::Initialize(const core::scenes::SceneParameter& parameter) {
    // GenerateCountryCodes dereferences _passed, so a missing or empty row has to stop here,
    // before anything is subscribed.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, SelectedKey, _passed) || !_passed) {
        Close();
        return;
    }
    // The open scene's table wins; a null one leaves the preset codes in place.
    if (auto scene = ProfileScene::PhoneCodesManager()) {
        codes = std::move(scene);
    }
    const platform::engine::Ref<SelectCountryCodeLayer> self(this);
    _clicks = CountryCodeItem::OnClicked().SubscribeScoped([self](CountryCodeItem& item) {
        if (auto* layer = self.Get()) {
            layer->OnCountryCodeClicked(item);
        }
    });
    if (auto* button = confirmBtn.Get()) {
        _confirm = button->Clicked.SubscribeScoped([self] {
            if (auto* layer = self.Get()) {
                layer->SubmitSelectedCodeCountry();
            }
        });
    }
    GenerateCountryCodes();
    PlayEnterAnimation();
}

void SelectCountryCodeLayer::GenerateCountryCodes() {
    if (!codes || codes->CodesMapByName().empty()) {
        return;
    }
    auto* holder = itemsHolder.Get();
    for (const auto& [name, row] : codes->CodesMapByName()) {
        if (row->IsOther()) {
            if (auto* other = otherCodeItem.Get()) {
                other->Initialize(row);
                if (_passed->IsOther()) {
                    Choose(*other);
                }
            }
            continue;
        }
        // Without a holder or a factory the country rows are skipped, yet the loop goes on so that
        // the Other row is still set up.
        auto* item = holder && itemPrefab ? itemPrefab(*holder) : nullptr;
        if (!item) {
            continue;
        }
        item->GetObject().SetName(row->country_name);
        item->Initialize(row, PhoneCodesManager::GetFlagAddress(row->flagName));
        if (row->country_name == _passed->country_name) {
            Choose(*item);
        }
    }
    // The later call ends up in front, so the order of these two matters. With A, B, C listed and
    // C chosen, the first gives C, A, B and the second Other, C, A, B.
    if (auto* selected = _selectedItem.Get()) {
        selected->GetObject().SetAsFirstSibling();
    }
    if (auto* other = otherCodeItem.Get()) {
        other->GetObject().SetAsFirstSibling();
    }
}

void SelectCountryCodeLayer::Choose(CountryCodeItem& item) {
    if (auto* previous = _selectedItem.Get()) {
        previous->Unselect();
    }
    _selectedItem = platform::engine::Ref<CountryCodeItem>(item);
    // The qualified call runs ToggleItem's own Select and bypasses an override in the item's
    // class, unlike the plain Select on a tap.
    item.ToggleItem::Select();
}

void SelectCountryCodeLayer::OnCountryCodeClicked(CountryCodeItem& item) {
    if (_selectedItem.Get() == &item) {
        return;
    }
    if (auto* previous = _selectedItem.Get()) {
        previous->Unselect();
    }
    _selectedItem = platform::engine::Ref<CountryCodeItem>(item);
    item.Select();
    if (auto* button = confirmBtn.Get()) {
        auto* other = otherCodeItem.Get();
        // Update leaves the button alone for a listed country, so this call is what enables it
        // again after an invalid Other input.
        button->SetDisabled(item.IsOther() && other && !other->IsInputValid());
    }
}

void SelectCountryCodeLayer::Update() {
    auto* item = _selectedItem.Get();
    auto* other = otherCodeItem.Get();
    auto* button = confirmBtn.Get();
    if (item && other && button && item == other) {
        const bool disabled = !other->IsInputValid();
        // Written only on a change, as this runs on each update.
        if (button->Disabled() != disabled) {
            button->SetDisabled(disabled);
        }
    }
}

void SelectCountryCodeLayer::SubmitSelectedCodeCountry() {
    auto* item = _selectedItem.Get();
    if (!item) {
        foundation::Log::Warning("No country code selected!", LogChannelName);
        return;
    }
    if (IsClosing()) {
        return;
    }
    if (!item->IsOther()) {
        if (auto* other = otherCodeItem.Get()) {
            other->ClearInput();
        }
    }
    // Raise has to come before Close, which drops the listeners.
    OnCountryCodeSelected().Raise(item->Data(), item->FlagAddress());
    Close();
}

void SelectCountryCodeLayer::Close() {
    OnCountryCodeSelected().Clear();
    if (!IsClosing()) {
        CloseScene();
    }
}

void SelectCountryCodeLayer::OnDestroy() {
    OnCountryCodeSelected().Clear();
    _clicks.Reset();
    _confirm.Reset();
    ProfilePopup::OnDestroy();
}

}  // namespace features::profile::ProfileV2
