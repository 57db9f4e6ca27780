#pragma once
// StoreCatalog: what the store stand-in of a development run sells, read from the price-point
// table that the backend emulator grants by (content/store/price-points.json):
//
//   {"currency": "EUR", "pricePoints": [{"pricePoint": 499, "chips": 1750000}, ...]}
//
// A product id is sold when it is the running store's id of a listed price point
// (StoreHelper), at pricePoint / 100 in the table's currency. A file that cannot be read, or
// entries that are not valid, give a warning and sell less (nothing without a file).
//
// Rules: main thread only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/services/store/StoreStandIn.h"

namespace app {

class StoreCatalog {
public:
    struct Entry {
        std::int32_t pricePoint = 0;
        std::int64_t chips = 0;
    };

    static StoreCatalog FromFile(const std::filesystem::path& file);
    static StoreCatalog FromText(std::string_view text, std::string_view source);

    const std::vector<Entry>& Entries() const { return _entries; }
    const std::string& Currency() const { return _currency; }
    // The catalogue product of a store product id of the running build, or none.
    std::optional<platform::device::StoreStandIn::CatalogProduct> Lookup(
        std::string_view productId) const;

private:
    std::vector<Entry> _entries;
    std::string _currency = "EUR";
};

}  // namespace app
