#pragma once
// CountryCodeItem: one country of the code picker (namespace features::profile::ProfileV2),
// labelled "<name> (<code>)" with its flag; a click raises the static OnClicked.
//
// Rules: main thread only.

#include <string>

#include "features/profile/profile/PhoneCodesManager.h"
#include "features/profile/profile/ToggleItem.h"
#include "platform/engine/Event.h"

namespace features::profile::ProfileV2 {

class CountryCodeItem : public ToggleItem {
public:
    static platform::engine::Event<CountryCodeItem&>& OnClicked();

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> flagImage;

    void Initialize(PhoneCodesManager::Row row, const std::string& flagAddress);
    bool IsOther() const { return _isOther; }
    const std::string& FlagAddress() const { return _flagAddress; }
    const PhoneCodesManager::Row& Data() const { return _data; }

protected:
    void ActualClick() override;

    PhoneCodesManager::Row _data;
    std::string _flagAddress;
    bool _isOther = false;
};

}  // namespace features::profile::ProfileV2
