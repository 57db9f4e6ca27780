/*
 * Shows a winner by copying the response's avatar data field by field into the avatar view's own
 * type. Of the league only the division is carried over; either widget may be unset and is then
 * skipped.
 */
#include "features/calendars/dailybonuscalendar/WinnerEntry.h"

#include "foundation/assets/SkinableText.h"
#include "ui/Avatar.h"

namespace features::calendars::DailyBonusCalendar {

void WinnerEntry::Initialize(const DataResponse::Winner& winner) {
    const auto& data = winner.AvatarData;
    if (avatar) {
        ui::Avatar::AvatarData view;
        view.Id = data.Id;
        view.Cosmetics = data.Cosmetics;
        view.AvatarUrl = data.AvatarUrl;
        view.Name = data.Name;
        view.League.Division = data.League.Division;
        avatar->SetFromAvatarData(view);
    }
    if (nameLabel) {
        nameLabel->SetText(data.Name);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
