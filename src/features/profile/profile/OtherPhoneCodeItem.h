#pragma once
// OtherPhoneCodeItem: the code picker's "Other" row, where the player types a code's digits
// (namespace features::profile::ProfileV2). Every change of the input sets the shared "Other"
// row's code to "+" and the digits; focusing the input counts as a click on the item.
//
// Rules: main thread only.

#include "features/profile/profile/CountryCodeItem.h"

namespace platform::ui {
class InputField;
}

namespace features::profile::ProfileV2 {

class OtherPhoneCodeItem : public CountryCodeItem {
public:
    static constexpr std::size_t MaxDigits = 3;

    // --- Set in the scene
    platform::engine::Ref<platform::ui::InputField> input;

    void Initialize(PhoneCodesManager::Row row);
    // 1 to 3 digits.
    bool IsInputValid() const;
    void ClearInput();
    void Select() override;

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _changed;
    platform::engine::Subscription _focused;
};

}  // namespace features::profile::ProfileV2
