/*
 * Turns parsed JSON into loyalty values and leaves applying them to the caller.
 * ReadHeartbeatBlocks passes one HeartbeatBlocks through three block readers; each sets its own
 * members and adds to the shared problem list, so a wrong block does not discard the others. An
 * unset member means that the caller's state stays. ReadPushLevel applies the same tier check to a
 * single pushed message, while FinalizeTierTable adjusts a table that has already been read.
 */
#include "features/progression/loyalty/LoyaltyReaders.h"

#include <exception>
#include <limits>

#include "core/network/socket/PushEnvelope.h"
#include "foundation/extensions/Text.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::progression::Loyalty {

namespace {

namespace json = foundation::json;

constexpr std::string_view Context = "heartbeat loyalty";

// Takes 64 bits so that a huge number is rejected before it is narrowed, rather than wrapping into
// a valid tier.
bool IsTier(std::int64_t level) {
    return level >= 0 && level < TierCount;
}

// The value as a whole number, as the typed mapping reads one (numbers and numeric texts).
std::optional<std::int64_t> WholeNumber(const json::Value& value) {
    // A failed read becomes nullopt, so callers can treat a level that is no number just like one
    // out of range.
    try {
        return json::Read<std::int64_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Maps the whole element first and returns that result unless "data" is an object without "goods"
// and with a "specialOffer" object. In that case only the slug and the goods are replaced; the
// other mapped members stay.
LoyaltyLayersOfferResponseData ReadOfferLayer(const json::Value& element) {
    auto layer = json::Read<LoyaltyLayersOfferResponseData>(element, Context);
    const auto data = element.FindIgnoreCase("data");
    if (!data || !data->IsObject() || data->Has("goods")) {
        return layer;
    }
    const auto special = data->Find("specialOffer");
    if (!special || !special->IsObject()) {
        return layer;
    }
    const auto slug = special->Find("slug");
    // A missing or null slug becomes empty text, and the goods are cleared before the loop, so
    // nothing from the first mapping mixes with the special offer.
    layer.Data.Slug = slug && !slug->IsNull() ? slug->ToText() : std::string();
    layer.Data.Goods.clear();
    const auto goods = special->Find("goods");
    if (goods && goods->IsArray()) {
        for (std::size_t i = 0; i < goods->Size(); ++i) {
            try {
                layer.Data.Goods.push_back(json::Read<SerializedReward>(goods->At(i), Context));
            } catch (const std::exception&) {
                // A good that is no object is left out, as any list element that cannot be read.
            }
        }
    }
    return layer;
}

void ReadLayers(const json::Value& heartbeat, HeartbeatBlocks& blocks) {
    const auto layers = heartbeat.Find("loyaltyLayers");
    if (!layers) {
        return;
    }
    if (!layers->IsArray()) {
        blocks.problems.emplace_back("\"loyaltyLayers\" is no array, the layers stay");
        return;
    }
    if (layers->Size() == 0) {
        return;
    }
    std::vector<LoyaltyLayer> read;
    for (std::size_t i = 0; i < layers->Size(); ++i) {
        const json::Value element = layers->At(i);
        if (!element.IsObject()) {
            blocks.problems.push_back("loyalty layer " + std::to_string(i) +
                                      " is no object, left out");
            continue;
        }
        // The type is read on its own first because it decides which full mapping applies; each
        // layer then holds either a gift or an offer, not both.
        const auto type = json::Read<LoyaltyLayerResponseData>(element, Context).Type;
        LoyaltyLayer layer;
        if (type == LoyaltyLayerResponseData::GiftType) {
            layer.gift = json::Read<LoyaltyGiftResponseData>(element, Context);
        } else {
            layer.offer = ReadOfferLayer(element);
        }
        read.push_back(std::move(layer));
    }
    // Reached for any non-empty array, even if every element was left out: [5] gives one problem
    // and a set but empty list, whereas [] leaves the member unset.
    blocks.layers = std::move(read);
}

void ReadLoyalty(const json::Value& heartbeat, HeartbeatBlocks& blocks) {
    const auto loyalty = heartbeat.Find("loyalty");
    if (loyalty) {
        if (!loyalty->IsObject()) {
            blocks.problems.emplace_back("\"loyalty\" is no object, the tier stays");
        } else {
            // The level is checked before the block is mapped, so a rejected tier leaves
            // blocks.loyalty unset as a whole. The text "3" passes, because WholeNumber accepts
            // numeric texts; 9 or a missing level is reported.
            const auto level = loyalty->FindIgnoreCase("level");
            const auto tier = level ? WholeNumber(*level) : std::nullopt;
            if (tier && IsTier(*tier)) {
                blocks.loyalty = json::Read<LoyaltyResponseData>(*loyalty, Context);
            } else {
                blocks.problems.push_back("\"loyalty\" has the tier " +
                                          (level ? level->Dump() : std::string("(none)")) +
                                          " outside 0..8, the tier stays");
            }
        }
    }
    // Read apart from "loyalty", so a rejected tier does not lose the level-up. A value that is no
    // number or does not fit 32 bits is dropped without a problem entry.
    const auto levelUp = heartbeat.Find("loyaltyLevelUp");
    const auto value = levelUp ? WholeNumber(*levelUp) : std::nullopt;
    if (value && *value >= std::numeric_limits<std::int32_t>::min() &&
        *value <= std::numeric_limits<std::int32_t>::max()) {
        blocks.levelUp = static_cast<std::int32_t>(*value);
    }
}

void ReadOffer(const json::Value& heartbeat, HeartbeatBlocks& blocks) {
    const auto offer = heartbeat.Find("loyaltyOffer");
    if (!offer) {
        return;
    }
    // Set before the type check, because an engaged but empty offer tells the caller to replace
    // the current one, while an unset member tells it to keep that one.
    blocks.offer = LoyaltyOffer{};
    if (!offer->IsObject()) {
        return;
    }
    const auto read = json::Read<LoyaltyOfferResponseData>(*offer, Context);
    blocks.offer->OfferSlug = read.Slug;
    blocks.offer->Rewards = ToRewards(read.Goods);
    // The price tier has no member of its own here; it is the slug read as a number.
    blocks.offer->PriceTier = foundation::ExtensionMethods::ToInt(read.Slug);
}

}  // namespace

HeartbeatBlocks ReadHeartbeatBlocks(const json::Value& heartbeat) {
    HeartbeatBlocks blocks;
    if (!heartbeat.IsObject()) {
        blocks.problems.emplace_back("the heartbeat answer is no object");
        return blocks;
    }
    ReadLayers(heartbeat, blocks);
    ReadLoyalty(heartbeat, blocks);
    ReadOffer(heartbeat, blocks);
    return blocks;
}

// The index is the tier, so the table must arrive in tier order. Eleven entries give leftOff = 11
// - 9 = 2 and are cut to nine; a shorter table keeps its length and returns 0.
std::size_t FinalizeTierTable(std::vector<LoyaltyLevelDetails>& table) {
    std::size_t leftOff = 0;
    if (table.size() > MyRudevavBenefits.size()) {
        leftOff = table.size() - MyRudevavBenefits.size();
        table.resize(MyRudevavBenefits.size());
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i].BonusPersonalRudevav = MyRudevavBenefits[i];
    }
    return leftOff;
}

PushLevel ReadPushLevel(const json::Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    const auto payload = envelope.ObjectPayload();
    if (!payload) {
        // The envelope's own problem is preferred, as it says more than the general text.
        return {std::nullopt,
                envelope.Problem().empty() ? "the payload is no object" : envelope.Problem()};
    }
    const auto level = payload->FindIgnoreCase("level");
    if (!level) {
        return {};
    }
    const auto tier = WholeNumber(*level);
    if (!tier || !IsTier(*tier)) {
        return {std::nullopt, "the tier " + level->Dump() + " is outside 0..8"};
    }
    return {static_cast<std::int32_t>(*tier), {}};
}

}  // namespace features::progression::Loyalty
