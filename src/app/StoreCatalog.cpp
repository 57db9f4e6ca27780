/*
 * Reads a JSON price table and answers which of its entries a store product id stands for.
 * FromFile hands the file's text to FromText, which keeps the valid entries in table order, and
 * Lookup matches an id against them through StoreHelper. Bad input is logged as a warning and
 * leaves fewer entries, down to an empty catalogue.
 */
#include "app/StoreCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/payment/StoreHelper.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace app {

StoreCatalog StoreCatalog::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        foundation::Log::Warning("Store catalogue " + file.string() +
                                     " cannot be read: nothing "
                                     "is sold",
                                 foundation::LogChannel::Payment);
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

StoreCatalog StoreCatalog::FromText(std::string_view text, std::string_view source) {
    StoreCatalog catalog;
    // With exceptions switched off, malformed text gives a discarded value, which the next test
    // catches.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    const auto warn = [&](const std::string& what) {
        foundation::Log::Warning("Store catalogue " + std::string(source) + ": " + what,
                                 foundation::LogChannel::Payment);
    };
    // The order counts: operator[] on a const object requires the key to exist, so contains comes
    // first.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("pricePoints") ||
        !doc["pricePoints"].is_array()) {
        warn("no \"pricePoints\" list, nothing is sold");
        return catalog;
    }
    if (const auto it = doc.find("currency"); it != doc.end()) {
        // Example: "USD" is taken, "Euro" warns and the default stays. A missing key keeps the
        // default without a warning.
        if (it->is_string() && it->get<std::string>().size() == 3) {
            catalog._currency = it->get<std::string>();
        } else {
            warn("\"currency\" is not an ISO code, EUR is used");
        }
    }
    int skipped = 0;
    for (const auto& entry : doc["pricePoints"]) {
        // The price range keeps the value within int32 for the conversion below. A number written
        // as 499.0 is not an integer here and is skipped.
        const bool valid = entry.is_object() && entry.contains("pricePoint") &&
                           entry["pricePoint"].is_number_integer() &&
                           entry["pricePoint"].get<std::int64_t>() > 0 &&
                           entry["pricePoint"].get<std::int64_t>() < 1'000'000 &&
                           entry.contains("chips") && entry["chips"].is_number_integer();
        if (!valid) {
            ++skipped;
            continue;
        }
        catalog._entries.push_back(
            {entry["pricePoint"].get<std::int32_t>(), entry["chips"].get<std::int64_t>()});
    }
    if (skipped > 0) {
        warn("skipped " + std::to_string(skipped) + " entries that were not valid");
    }
    return catalog;
}

std::optional<platform::device::StoreStandIn::CatalogProduct> StoreCatalog::Lookup(
    std::string_view productId) const {
    using core::payment::StoreHelper;
    const auto build = StoreHelper::Build::Running();
    // The id is turned into a price point and, in the loop, back into an id. Only an exact match
    // counts, so an id that merely yields a listed price is not sold.
    const std::int32_t pricePoint = StoreHelper::GetPriceTier(build, productId, true);
    for (const auto& entry : _entries) {
        if (entry.pricePoint != pricePoint ||
            StoreHelper::GetProductIdentifier(build, pricePoint, true) != productId) {
            continue;
        }
        platform::device::StoreStandIn::CatalogProduct product;
        product.id = std::string(productId);
        // Dividing by 100.0 keeps the cents: 499 becomes 4.99, where integer division would give
        // 4.
        product.price = entry.pricePoint / 100.0;
        product.currency = _currency;
        product.title = std::to_string(entry.chips) + " chips";
        return product;
    }
    return std::nullopt;
}

}  // namespace app
