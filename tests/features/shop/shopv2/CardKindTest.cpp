// Which card the shop builds for a package, and which packages a player never sees.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/shop/shopv2/CardKind.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace cardkindtest {
namespace {

namespace ShopV2 = features::shop::ShopV2;
using PackData = core::network::ShopInitDataResponse::PackData;
using ShopV2::CardKind;
using ShopV2::ShopCategory;

// Checks three rules for shop packages: which card kind a package gets, whether a given player
// sees it, and how a subscription package takes over the type of its goods. Each test walks a
// table whose rows start as JSON, which is parsed into a package through the JSON mapping before
// the rule is applied. Field names and defaults for absent fields are therefore exercised along
// with the rules.
PackData Pack(const std::string& json) {
    return foundation::json::Read<PackData>(foundation::json::Value::Parse(json), "test");
}

// Subtype 3 depends on the category: Spins gives a spins card, Joker a regular one. Subtype 1
// gives a bonus card in both categories tried. Subtype 2 splits on isOfferLayer, where an absent
// flag counts as false.
TEST(CardKindTest, TheSubTypeAndCategoryChooseTheKind) {
    struct Case {
        std::string json;
        ShopCategory category;
        // Empty when no card is expected, as for subtype 0 in HotDeals; the same subtype in Spins
        // does get a card.
        std::optional<CardKind> kind;
    };
    const std::vector<Case> cases = {
        {R"({"subType": 1})", ShopCategory::Chips, CardKind::Bonus},
        {R"({"subType": 1})", ShopCategory::Spins, CardKind::Bonus},
        {R"({"subType": 3})", ShopCategory::Spins, CardKind::Spins},
        {R"({"subType": 0})", ShopCategory::Spins, CardKind::Spins},
        {R"({"subType": 0})", ShopCategory::HotDeals, std::nullopt},
        {R"({"subType": 2, "isOfferLayer": true})", ShopCategory::HotDeals, CardKind::NativeOffer},
        {R"({"subType": 2, "isOfferLayer": false})", ShopCategory::HotDeals, CardKind::Offer},
        {R"({"subType": 2})", ShopCategory::Chips, CardKind::Offer},
        {R"({"subType": 3})", ShopCategory::Joker, CardKind::Regular},
        {R"({"subType": 4})", ShopCategory::Chips, CardKind::Highroller},
        {R"({"subType": 5})", ShopCategory::HotDeals, CardKind::Subscription},
        {R"({"subType": 6})", ShopCategory::HotDeals, CardKind::Emitter},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShopV2::ChooseCardKind(Pack(c.json), c.category), c.kind) << c.json;
    }
}

// The rows mostly come in pairs that change one condition. The package "dlb" and one marked
// iosAbsence disappear on an iPhone alone, and "do-it-yourself" is hidden even from a highroller.
// Subtype 4 needs a highroller, except for "highroller_loyaltypoints", which a normal player sees
// too.
TEST(CardKindTest, SomePackagesAreNeverShownToSomePlayers) {
    struct Case {
        std::string json;
        bool iphone;
        bool highroller;
        bool shown;
    };
    const std::vector<Case> cases = {
        {R"({"id": "do-it-yourself", "subType": 3})", false, true, false},
        {R"({"id": "chips-1", "subType": 3})", false, false, true},
        {R"({"id": "dlb", "subType": 5})", true, false, false},
        {R"({"id": "dlb", "subType": 5})", false, false, true},
        {R"({"id": "absent", "subType": 3, "iosAbsence": true})", true, false, false},
        {R"({"id": "absent", "subType": 3, "iosAbsence": true})", false, false, true},
        {R"({"id": "hr", "subType": 4})", false, false, false},
        {R"({"id": "hr", "subType": 4})", false, true, true},
        {R"({"id": "highroller_loyaltypoints", "subType": 4})", false, false, true},
    };
    for (const auto& c : cases) {
        // Both player flags go into the failure message, because the same JSON appears in two rows
        // with opposite results.
        EXPECT_EQ(ShopV2::IsShownItem(Pack(c.json), c.iphone, c.highroller), c.shown)
            << c.json << " iphone=" << c.iphone << " highroller=" << c.highroller;
    }
}

// The goods' name is translated, not copied: "dlb-joker" becomes "rudevavJoker". A name without a
// translation, such as "dlb-gems", leaves the package's own type in place.
TEST(CardKindTest, ASubscriptionTakesThePackageTypeOfItsGoods) {
    struct Case {
        std::string subscription;
        std::string type;
    };
    const std::vector<Case> cases = {
        {"dlb-chips", "chips"}, {"dlb-joker", "rudevavJoker"}, {"dlb-gems", "kept"}};
    for (const auto& c : cases) {
        // The raw strings are cut inside the inner quotes, so "dlb-chips" gives {"type": "kept",
        // "subscription": {"type": "dlb-chips"}}.
        auto pack =
            Pack(R"({"type": "kept", "subscription": {"type": ")" + c.subscription + R"("}})");
        ShopV2::RewriteSubscriptionType(pack);
        EXPECT_EQ(pack.Type, c.type) << c.subscription;
    }
}

}  // namespace
}  // namespace cardkindtest
