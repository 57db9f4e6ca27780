#pragma once
// ProfileBirthdateInput: the personal tab's birthday (namespace features::profile::ProfileV2):
// a field that cannot be typed into and whose tap opens the date picker on the selected date
// (today while none is known); a different picked date shows as "dd-MM-yyyy" and is saved.
//
//   input.UpdateField(view, BirthDate{5, 3, 1990}, false);   // shows "05-03-1990"
//   input.UpdateField(view, std::nullopt, false);            // no birthday yet: empty
//
// Rules: main thread only.

#include <optional>
#include <string_view>

#include "features/profile/profile/ProfileRequests.h"
#include "features/profile/profile/UpdateType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace features::profile::ProfileV2 {

class ProfileTextField;
class View;

class ProfileBirthdateInput : public platform::engine::Component {
public:
    static constexpr std::string_view DatePickerAddress = "profile/v2/scenes/date-picker-layer";

    // --- Set in the scene
    platform::engine::Ref<ProfileTextField> birthdateTxt;

    void UpdateField(View& parent, const std::optional<BirthDate>& date, bool allowedToEdit);
    void UpdateValue(View& parent, const std::optional<BirthDate>& date, bool allowedToEdit);
    void OnTap(UpdateType type);
    void OpenPopupLayer();
    void OnDatePicked(const BirthDate& date);
    bool IsInitialized() const { return _initialized; }
    const std::optional<BirthDate>& SelectedDate() const { return _selected; }

private:
    bool _initialized = false;
    std::optional<BirthDate> _selected;
};

}  // namespace features::profile::ProfileV2
