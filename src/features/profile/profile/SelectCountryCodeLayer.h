#pragma once
// SelectCountryCodeLayer: the phone's code picker "profile/v2/scenes/select-phone-code-layer"
// (namespace features::profile::ProfileV2), opened with "selected" (the chosen row, a
// PhoneCodesManager::Row); without it the popup closes at once. It lists the open profile
// scene's table: Other first, then the current choice, then the rest in the table's order.
// Confirm raises OnCountryCodeSelected once with the row and its flag address; a listed
// country clears the Other input first; confirm and close drop every listener of the event.
// While Other is selected, confirm is greyed unless its input holds 1 to 3 digits.
//
// Rules: main thread only; it works only while a profile scene is open (or with codes set).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/profile/profile/PhoneCodesManager.h"
#include "features/profile/profile/ProfilePopup.h"
#include "platform/engine/Event.h"

namespace features::profile::ProfileV2 {

class CountryCodeItem;
class OtherPhoneCodeItem;

class SelectCountryCodeLayer : public ProfilePopup {
public:
    static constexpr std::string_view SelectedKey = "selected";

    static platform::engine::Event<const PhoneCodesManager::Row&, const std::string&>&
    OnCountryCodeSelected();

    // --- Set in the scene
    std::function<CountryCodeItem*(platform::engine::Object& holder)> itemPrefab;
    platform::engine::Ref<OtherPhoneCodeItem> otherCodeItem;
    platform::engine::Ref<platform::engine::Object> itemsHolder;
    // The table used when no profile scene is open.
    std::shared_ptr<PhoneCodesManager> codes;

    void GenerateCountryCodes();
    void OnCountryCodeClicked(CountryCodeItem& item);
    void SubmitSelectedCodeCountry();
    void Close();
    CountryCodeItem* SelectedItem() const { return _selectedItem.Get(); }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Update() override;
    void OnDestroy() override;

private:
    void Choose(CountryCodeItem& item);

    PhoneCodesManager::Row _passed;
    platform::engine::Ref<CountryCodeItem> _selectedItem;
    platform::engine::Subscription _clicks;
    platform::engine::Subscription _confirm;
};

}  // namespace features::profile::ProfileV2
