#pragma once
// AddressMask: the prize tool's address form (namespace features::bonuses::PrizeTool).
//
// Initialize remembers the prize id and fills `country` with "prizetool.germany". Submit
// validates the entries (AddressValidation): a failure hides the badges, shows the failing
// one, sets errorText to "prizetool.<key>", pops errorPopup and logs "Errors validating.";
// otherwise both buttons are disabled and "prizetool/update" is sent. Its success raises
// onSubmitSuccess; any failure enables the buttons again, and error 610 logs "Missing fields: "
// with the names the answer lists. No log line carries an entered value.
//
// Rules: main thread only. The answer after the form is gone does nothing.

#include <cstdint>

#include "features/bonuses/prizetool/AddressValidation.h"
#include "features/bonuses/prizetool/PrizeToolData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class InputField;
}
namespace ui {
class DefaultButton;
class LocalizedText;
class Popup;
}  // namespace ui

namespace features::bonuses::PrizeTool {

class AddressMask : public platform::engine::Component {
public:
    static constexpr int MissingFieldsError = 610;

    // --- Set in the scene
    platform::ui::InputField* firstName = nullptr;
    platform::ui::InputField* lastName = nullptr;
    platform::ui::InputField* street = nullptr;
    platform::ui::InputField* streetNumber = nullptr;
    platform::ui::InputField* postalCode = nullptr;
    platform::ui::InputField* city = nullptr;
    platform::ui::InputField* state = nullptr;
    platform::ui::InputField* country = nullptr;
    platform::ui::InputField* email = nullptr;
    platform::ui::InputField* birthDay = nullptr;
    platform::ui::InputField* birthMonth = nullptr;
    platform::ui::InputField* birthYear = nullptr;
    platform::engine::Object* eFirstName = nullptr;
    platform::engine::Object* eLastName = nullptr;
    platform::engine::Object* eStreet = nullptr;
    platform::engine::Object* ePostalCode = nullptr;
    platform::engine::Object* eCity = nullptr;
    platform::engine::Object* eCountry = nullptr;
    platform::engine::Object* eEmail = nullptr;
    platform::engine::Object* eBirthday = nullptr;
    ui::Popup* errorPopup = nullptr;
    ui::LocalizedText* errorText = nullptr;
    ui::DefaultButton* submitButton = nullptr;
    ui::DefaultButton* backButton = nullptr;
    platform::engine::Event<> onSubmitSuccess;

    void Initialize(const OpenPrize& prize);
    void Submit();
    std::int32_t PrizeId() const { return _id; }

private:
    AddressEntries Entries() const;
    void ShowError(const AddressError& error);
    void SetButtonsDisabled(bool disabled);
    platform::engine::Object* Badge(AddressBadge badge) const;

    std::int32_t _id = 0;
};

}  // namespace features::bonuses::PrizeTool
