#pragma once
// AddressValidation: the checks of the prize tool's address form (namespace
// features::bonuses::PrizeTool), in this order, the first failure ending them:
//
//   first name   trimmed, at least 2 characters              "form_err_first_name"
//   last name    the same                                    "form_err_last_name"
//   birthday     day, month, year whole numbers (blanks      "form_err_birth_missing"
//                around allowed) of a real date, year 1..9999
//   street       trimmed, at least 3 characters, and the     "form_err_street"
//                number holds a decimal digit
//   postal code  not empty (kept as typed)                   "form_err_zip"
//   city         the name rule                               "form_err_city"
//   e-mail       an address (a display name is dropped)     "form_err_email"
//                whose host has a non-empty piece after its first "."
//
//   auto result = ValidateAddress(entries);
//   if (result.error) ShowError(*result.error);   // key and badge; no entry value
//
// Rules: any thread; pure.

#include <optional>
#include <string>
#include <string_view>

#include "features/bonuses/prizetool/PrizeToolData.h"

namespace features::bonuses::PrizeTool {

// The form's inputs as typed.
struct AddressEntries {
    std::string firstName;
    std::string lastName;
    std::string street;
    std::string streetNumber;
    std::string postalCode;
    std::string city;
    std::string state;
    std::string country;
    std::string email;
    std::string birthDay;
    std::string birthMonth;
    std::string birthYear;
};

enum class AddressBadge { FirstName, LastName, Birthday, Street, PostalCode, City, Email };

struct AddressError {
    // The text key under "prizetool.".
    std::string key;
    AddressBadge badge;
};

struct AddressValidation {
    std::optional<UserInformation> record;
    std::optional<AddressError> error;
};

AddressValidation ValidateAddress(const AddressEntries& entries);

// The address part of an e-mail address ("Ann <ann@x.org>" gives "ann@x.org"); none when the
// text is no address or its host fails the dot rule.
std::optional<std::string> ParseMailAddress(std::string_view text);

}  // namespace features::bonuses::PrizeTool
