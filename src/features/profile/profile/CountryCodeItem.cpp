/*
 * Fills a picker row with a country's label and flag, and passes its click on through an event
 * shared by all rows, which hands over the clicked item.
 */
#include "features/profile/profile/CountryCodeItem.h"

#include "foundation/assets/SkinableImage.h"

namespace features::profile::ProfileV2 {

platform::engine::Event<CountryCodeItem&>& CountryCodeItem::OnClicked() {
    static platform::engine::Event<CountryCodeItem&> event;
    return event;
}

void CountryCodeItem::Initialize(PhoneCodesManager::Row row, const std::string& flagAddress) {
    _data = std::move(row);
    _isOther = false;
    _flagAddress = flagAddress;
    // Germany's row reads "Germany (+49)"; a null row gives an empty label.
    ToggleItem::Initialize(_data ? _data->country_name + " (" + _data->E164 + ")" : std::string(),
                           false);
    if (auto* flag = flagImage.Get()) {
        flag->SetAddress(flagAddress);
    }
}

void CountryCodeItem::ActualClick() {
    OnClicked().Raise(*this);
}

}  // namespace features::profile::ProfileV2
