#pragma once
// PhoneCodesManager: the profile scene's table of dialling codes indexed by code, by country
// name and by geo country (namespace features::profile::ProfileV2), built when the scene opens.
//
//   PhoneCodesManager codes(rows);
//   codes.CodeMapByE164().find("+49");
//   codes.GetFlagAddress(" DE ");          // "profile/v2/images/pop-up/flags/de"
//
// Building: the rows go in order into each map whose key is still new (a duplicate key keeps
// the first row and logs a warning); the "Other" row is keyed in the code map by the text it
// came with ("other" in any case) and then carries an empty code. The maps keep the table's
// order. An empty table logs the error "Country codes are null or empty!".
//
// Rows are shared: a change of the "Other" row's code shows in every map.
//
// Rules: main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/profile/profile/CountryCodeData.h"

namespace features::profile::ProfileV2 {

class PhoneCodesManager {
public:
    static constexpr std::string_view BaseFlagAddress = "profile/v2/images/pop-up/flags";
    using Row = std::shared_ptr<CountryCodeData>;
    // A map that keeps the order rows were added in.
    using Map = std::vector<std::pair<std::string, Row>>;

    explicit PhoneCodesManager(const std::vector<CountryCodeData>& rows);

    const Map& CodeMapByE164() const { return _byCode; }
    const Map& CodesMapByName() const { return _byName; }
    const Map& CodesMapByGeo() const { return _byGeo; }

    static Row Find(const Map& map, std::string_view key);
    static std::string GetFlagAddress(std::string_view flagName);
    bool IsSupported(std::string_view geoCountry) const;
    // The row named "Other"; null when the table has none.
    Row OtherCountryCode() const;
    void SetOtherCountryCode(Row row);

private:
    Map _byCode;
    Map _byName;
    Map _byGeo;
};

}  // namespace features::profile::ProfileV2
