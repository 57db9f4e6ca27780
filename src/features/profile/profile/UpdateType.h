#pragma once
// UpdateType: the datum a profile field edits (UpdateManager::UpdateType). The personal
// update's body key is the name in lower case; Email and Password have requests of their own,
// Birthday sends "day", "month" and "year".

#include <string>
#include <string_view>

namespace features::profile::ProfileV2 {

enum class UpdateType {
    Email = 0,
    Password = 1,
    Forename = 2,
    Address = 3,
    Birthday = 4,
    City = 5,
    Country = 6,
    State = 7,
    Zip = 8,
    Lastname = 9,
    Phone = 10,
    Gender = 11,
    Name = 12
};

// "Email", "Password", ... ; "" for a value outside the table.
std::string_view UpdateTypeName(UpdateType type);
// The personal update's key: the name in lower case ("city").
std::string UpdateTypeKey(UpdateType type);

}  // namespace features::profile::ProfileV2
