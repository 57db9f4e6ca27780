#include "features/bonuses/prizetool/AddressMask.h"

#include <memory>
#include <string>

#include "core/l10n/LocalizationManager.h"
#include "core/network/transport/MapiResponse.h"
#include "features/bonuses/prizetool/PrizeToolLogChannel.h"
#include "features/bonuses/prizetool/PrizeToolRequests.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/Popup.h"

namespace features::bonuses::PrizeTool {

namespace {

using foundation::Log;

std::string TextOf(const platform::ui::InputField* field) {
    return field ? field->GetText() : std::string();
}

// The names in "missing" of a 610 answer; none when the body cannot be read.
std::string MissingNames(const core::network::RequestError& error) {
    try {
        const auto answer = foundation::json::Read<UpdateResponse>(
            foundation::json::Value::Parse(error.Response), "");
        std::string names;
        for (const auto& name : answer.Missing) {
            names += (names.empty() ? "" : ", ") + name;
        }
        return names;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void AddressMask::Initialize(const OpenPrize& prize) {
    _id = prize.Id;
    if (country) {
        auto* l10n = core::l10n::LocalizationManager::Running();
        country->SetText(l10n ? l10n->GetTranslatedText("prizetool.germany") : "");
    }
}

AddressEntries AddressMask::Entries() const {
    return {TextOf(firstName),  TextOf(lastName), TextOf(street),     TextOf(streetNumber),
            TextOf(postalCode), TextOf(city),     TextOf(state),      TextOf(country),
            TextOf(email),      TextOf(birthDay), TextOf(birthMonth), TextOf(birthYear)};
}

platform::engine::Object* AddressMask::Badge(AddressBadge badge) const {
    switch (badge) {
        case AddressBadge::FirstName:
            return eFirstName;
        case AddressBadge::LastName:
            return eLastName;
        case AddressBadge::Birthday:
            return eBirthday;
        case AddressBadge::Street:
            return eStreet;
        case AddressBadge::PostalCode:
            return ePostalCode;
        case AddressBadge::City:
            return eCity;
        case AddressBadge::Email:
            return eEmail;
    }
    return nullptr;
}

void AddressMask::ShowError(const AddressError& error) {
    if (auto* badge = Badge(error.badge)) {
        badge->SetActive(true);
    }
    if (errorText) {
        errorText->SetTranslationSlug("prizetool." + error.key);
    }
    if (errorPopup) {
        errorPopup->PopUp();
    }
}

void AddressMask::SetButtonsDisabled(bool disabled) {
    for (auto* button : {submitButton, backButton}) {
        if (button) {
            button->SetDisabled(disabled);
        }
    }
}

void AddressMask::Submit() {
    for (auto* badge : {eFirstName, eLastName, eStreet, ePostalCode, eCity, eEmail, eBirthday}) {
        if (badge) {
            badge->SetActive(false);
        }
    }
    const auto result = ValidateAddress(Entries());
    if (result.error) {
        Log::Error("Errors validating.", LogChannelName);
        ShowError(*result.error);
        return;
    }
    SetButtonsDisabled(true);
    const platform::engine::Ref<AddressMask> self(this);
    std::make_shared<UpdateRequest>(*result.record, _id)
        ->Request(
            [self](const auto&) {
                if (auto* form = self.Get()) {
                    form->onSubmitSuccess.Raise();
                }
            },
            [self](const core::network::RequestError& error) {
                auto* form = self.Get();
                if (!form) {
                    return;
                }
                form->SetButtonsDisabled(false);
                if (error.ErrorStatusCode == MissingFieldsError) {
                    Log::Error("Missing fields: " + MissingNames(error), LogChannelName);
                }
            });
}

}  // namespace features::bonuses::PrizeTool
