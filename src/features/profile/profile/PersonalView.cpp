/*
 * Copies a profile response into the form's fields, skipping those that are not set. The plain
 * texts go through one loop, while phone, gender and birthday have their own steps. The birthday
 * comes last because it is the only value that can be blank or unreadable, and its early returns
 * then cut off no other field.
 */
#include "features/profile/profile/PersonalView.h"

#include <charconv>
#include <string>
#include <vector>

#include "features/profile/profile/Calendar.h"
#include "features/profile/profile/ProfileBirthdateInput.h"
#include "features/profile/profile/ProfileGenderInput.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "features/profile/profile/ProfilePhoneInput.h"
#include "features/profile/profile/ProfileTextField.h"
#include "foundation/Log.h"

namespace features::profile::ProfileV2 {

namespace {

std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "07" gives 7, while "7a", " 7" and an empty text give
    // nothing.
    if (error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::optional<BirthDate> PersonalView::ParseBirthdate(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Stops after a fourth part, which is enough to reject the text: "1-2-3-4" fails the count
    // below without any further splitting.
    while (parts.size() <= 3) {
        const std::size_t dash = text.find('-', start);
        parts.push_back(text.substr(start, dash == std::string_view::npos ? dash : dash - start));
        if (dash == std::string_view::npos) {
            break;
        }
        start = dash + 1;
    }
    if (parts.size() != 3) {
        return std::nullopt;
    }
    // A first part of four characters marks the year, so "1990-05-17" and "17-05-1990" both give
    // day 17, month 5, year 1990.
    const bool yearFirst = parts[0].size() == 4;
    const auto day = ReadInt(yearFirst ? parts[2] : parts[0]);
    const auto month = ReadInt(parts[1]);
    const auto year = ReadInt(yearFirst ? parts[0] : parts[2]);
    if (!day || !month || !year) {
        return std::nullopt;
    }
    const BirthDate date{.day = *day, .month = *month, .year = *year};
    if (!Calendar::IsValid(date)) {
        return std::nullopt;
    }
    return date;
}

void PersonalView::UpdateView(const DataResponse& data) {
    View::UpdateView(data);
    const auto& d = data.Data;
    // Holds pointers to the fields and strings, so nothing is copied; they stay valid because the
    // data outlives the loop.
    const std::pair<const platform::engine::Ref<ProfileTextField>*, const std::string*> plain[] = {
        {&firstNameField, &d.Forename}, {&lastNameField, &d.Lastname}, {&addressField, &d.Address},
        {&countryField, &d.Country},    {&cityField, &d.City},         {&stateField, &d.State},
        {&zipCodeField, &d.Zip}};
    for (const auto& [field, value] : plain) {
        if (auto* f = field->Get()) {
            f->UpdateField(*this, *value, false);
        }
    }
    if (auto* phone = phoneField.Get()) {
        phone->UpdateField(*this, d.Phone, false);
    }
    if (auto* gender = genderField.Get()) {
        gender->UpdateField(*this, d.UserGender(), false);
    }
    auto* birthday = birthDateField.Get();
    if (!birthday) {
        return;
    }
    if (IsBlank(d.Birthday)) {
        // A blank birthday only sets up a field that has had no value yet; one already initialised
        // keeps what it shows.
        if (!birthday->IsInitialized()) {
            birthday->UpdateField(*this, std::nullopt, false);
        }
        return;
    }
    if (const auto date = ParseBirthdate(d.Birthday)) {
        birthday->UpdateField(*this, date, false);
    } else {
        // An unreadable date is logged and the field is left untouched, even if it was never
        // initialised.
        foundation::Log::Error("Wrong date format", LogChannelName);
    }
}

}  // namespace features::profile::ProfileV2
