#pragma once
// The prize tool's records (namespace features::bonuses::PrizeTool): the open prize as the
// backend sends it and the postal address the form builds.
//
//   {"id": 7, "prizeSlug": "chips-500k", "winDate": 1700000000, "altChips": 500000,
//    "title": "500 000 chips"}
//
// A prize is a chips prize when its slug begins with "chips-" (case-sensitive).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JsonMapping.h"

namespace features::bonuses::PrizeTool {

struct OpenPrize {
    static constexpr std::string_view ChipsSlugPrefix = "chips-";
    static constexpr std::string_view ImageFolder = "prizetool/prizes/";

    std::int32_t Id = 0;
    std::string PrizeSlug;
    std::int64_t WinDate = 0;
    std::int64_t AltChips = 0;
    std::string Title;

    std::string ImageAddress() const { return std::string(ImageFolder) + PrizeSlug; }
    bool IsChips() const { return PrizeSlug.starts_with(ChipsSlugPrefix); }

    static void Map(foundation::json::Mapper<OpenPrize>& m);
};

struct BirthDate {
    int Day = 0;
    int Month = 0;
    int Year = 0;
};

// What the address form sends; State and Country stay empty (the form does not validate them).
struct UserInformation {
    std::string FirstName;
    std::string LastName;
    std::string Street;
    std::string StreetNumber;
    std::string PostalCode;
    std::string City;
    std::string State;
    std::string Country;
    BirthDate Birthday;
    // The address part of the entered e-mail address.
    std::string Mail;
};

}  // namespace features::bonuses::PrizeTool
