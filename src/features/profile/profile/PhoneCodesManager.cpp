/*
 * Indexes the dialling-code rows three ways while keeping the table's order. The constructor makes
 * one shared row per table entry and files it under name, code and geo country; the lookups then
 * scan those lists from the front. Because the lists hold pointers to the same row, blanking the
 * "Other" row's code during building is visible through each of them.
 */
#include "features/profile/profile/PhoneCodesManager.h"

#include <algorithm>
#include <cctype>

#include "features/profile/profile/ProfileLogChannel.h"
#include "foundation/Log.h"

namespace features::profile::ProfileV2 {

namespace {

constexpr std::string_view OtherName = "Other";

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Adds the row under the key unless the key is there already (then the warning).
void AddNew(PhoneCodesManager::Map& map, const std::string& key, const PhoneCodesManager::Row& row,
            std::string_view what) {
    if (PhoneCodesManager::Find(map, key)) {
        foundation::Log::Warning(std::string(what) + " " + key + " already exists in the map!",
                                 LogChannelName);
        return;
    }
    map.emplace_back(key, row);
}

}  // namespace

PhoneCodesManager::PhoneCodesManager(const std::vector<CountryCodeData>& rows) {
    if (rows.empty()) {
        foundation::Log::Error("Country codes are null or empty!", LogChannelName);
        return;
    }
    for (const auto& data : rows) {
        auto row = std::make_shared<CountryCodeData>(data);
        // Each map judges duplicates on its own: two countries that share "+1" are both found by
        // name, while the code map keeps just the first.
        AddNew(_byName, row->country_name, row, "Country name");
        AddNew(_byCode, row->E164, row, "Country code");
        // Must follow the code map's insert, which needs the original text as its key; cleared
        // earlier, the row would be filed there under an empty key.
        if (Lower(row->E164) == "other") {
            row->E164.clear();
        }
        AddNew(_byGeo, row->geoCountry, row, "Geo country");
    }
}

PhoneCodesManager::Row PhoneCodesManager::Find(const Map& map, std::string_view key) {
    const auto it = std::find_if(map.begin(), map.end(),
                                 [key](const auto& entry) { return entry.first == key; });
    return it == map.end() ? nullptr : it->second;
}

std::string PhoneCodesManager::GetFlagAddress(std::string_view flagName) {
    const auto first = flagName.find_first_not_of(" \t\r\n");
    const auto last = flagName.find_last_not_of(" \t\r\n");
    // Blank text has no first position, so the empty view is taken and the result ends in "/";
    // substr with npos as its start would throw.
    const std::string_view trimmed = first == std::string_view::npos
                                         ? std::string_view()
                                         : flagName.substr(first, last - first + 1);
    return std::string(BaseFlagAddress) + "/" + Lower(trimmed);
}

bool PhoneCodesManager::IsSupported(std::string_view geoCountry) const {
    return Find(_byGeo, geoCountry) != nullptr;
}

PhoneCodesManager::Row PhoneCodesManager::OtherCountryCode() const {
    return Find(_byName, OtherName);
}

void PhoneCodesManager::SetOtherCountryCode(Row row) {
    const auto it = std::find_if(_byName.begin(), _byName.end(),
                                 [](const auto& entry) { return entry.first == OtherName; });
    if (it == _byName.end()) {
        _byName.emplace_back(std::string(OtherName), std::move(row));
    } else {
        it->second = std::move(row);
    }
}

}  // namespace features::profile::ProfileV2
