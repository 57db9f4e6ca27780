/*
 * Shows one race entry in a row of texts and an avatar, or dashes when there is no entry.
 * SetUserData stores the entry and calls Display, which either clears the row or fills it;
 * ToggleDisplay then rewrites only the finish text. SetDivision changes the background alone and
 * can be called independently.
 */
#include "features/collection/symbols/RaceUser.h"

#include <string>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/Avatar.h"

namespace features::collection::Symbols {

namespace {

void SetText(const platform::engine::Ref<foundation::SkinableText>& text,
             const std::string& value) {
    if (auto* target = text.Get()) {
        target->SetText(value);
    }
}

// The cache and the avatar view use separate types, so the fields are carried over one by one.
ui::Avatar::AvatarData ToView(const core::data::Avatar::AvatarData& data) {
    ui::Avatar::AvatarData view;
    view.Id = data.Id;
    view.Cosmetics = data.Cosmetics;
    view.AvatarUrl = data.AvatarUrl;
    view.Name = data.Name;
    return view;
}

}  // namespace

void RaceUser::SetDivision(RaceDivision division) {
    _division = division;
    if (auto* image = background.Get()) {
        image->SetAddress("symbols/ranking/ranking-bg-" + DivisionKey(division));
    }
}

void RaceUser::SetUserData(std::optional<RankingUser> user) {
    _userData = std::move(user);
    Display();
}

void RaceUser::Display() {
    if (!_userData) {
        Clear();
        return;
    }
    if (auto* picture = avatar.Get()) {
        // Undoes the hiding done by Clear when a row without a user gets one again.
        picture->GetObject().SetActive(true);
    }
    SetText(rank, std::to_string(_userData->Rank));
    // A new entry starts with the date, even if the row was last switched to the time.
    _displayTime = false;
    DisplayFinishDate();
    if (_userData->AvatarData) {
        SetText(userName, _userData->AvatarData->Name);
        if (auto* picture = avatar.Get()) {
            picture->SetFromAvatarData(ToView(*_userData->AvatarData));
        }
        return;
    }
    // Without avatar data only the name falls back to a dash; rank and finish date are already
    // set.
    SetText(userName, Dash);
}

void RaceUser::Clear() {
    if (auto* picture = avatar.Get()) {
        picture->GetObject().SetActive(false);
    }
    SetText(rank, Dash);
    SetText(userName, Dash);
    SetText(completed, Dash);
}

void RaceUser::DisplayFinishDate() {
    if (!_userData) {
        return;
    }
    using core::l10n::CoreExtensionMethods;
    SetText(completed, _displayTime ? CoreExtensionMethods::TimeFormatted(_userData->Collected())
                                    : CoreExtensionMethods::DateFormatted(_userData->Collected()));
}

void RaceUser::ToggleDisplay() {
    // An empty row ignores the tap, so its dash stays.
    if (!_userData) {
        return;
    }
    _displayTime = !_displayTime;
    DisplayFinishDate();
}

}  // namespace features::collection::Symbols
