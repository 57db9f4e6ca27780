// Feeds arbitrary JSON to the loyalty's and the special spins' readers: the heartbeat's loyalty
// blocks, the tier table's finalisation, the tier push and the booked-spins push. Besides
// crashes it checks what the feature relies on: a read tier is always one of the nine, each
// layer is exactly a gift or an offer, the tier table keeps at most nine tiers with the
// client's own personal-rudevav share, and a grant's variant reads as one of its two names or
// none.
//
// Input: [reader kind][JSON text...].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "core/network/socket/PushEnvelope.h"
#include "features/progression/loyalty/LoyaltyReaders.h"
#include "features/progression/specialspins/SpecialSpinsData.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace Loyalty = features::progression::Loyalty;
namespace SpecialSpins = features::progression::SpecialSpins;
namespace json = foundation::json;

namespace {

bool IsTier(int level) {
    return level >= 0 && level < Loyalty::TierCount;
}

void Heartbeat(const json::Value& value) {
    const auto blocks = Loyalty::ReadHeartbeatBlocks(value);
    if (blocks.loyalty && !IsTier(blocks.loyalty->Level)) {
        std::abort();
    }
    if (blocks.layers) {
        if (blocks.layers->empty()) {
            std::abort();  // an empty list keeps the previous layers: it reads as none
        }
        for (const auto& layer : *blocks.layers) {
            if (layer.gift.has_value() == layer.offer.has_value()) {
                std::abort();
            }
            if (layer.offer) {
                const auto offer = Loyalty::ToOffer(*layer.offer);
                if (!offer.Rewards || offer.Rewards->size() != layer.offer->Data.Goods.size()) {
                    std::abort();
                }
            }
        }
    }
    if (blocks.offer && blocks.offer->Rewards &&
        blocks.offer->OfferType != Loyalty::OfferType::Default) {
        std::abort();
    }
}

void TierTable(const json::Value& value) {
    std::vector<Loyalty::LoyaltyLevelDetails> table;
    try {
        table = json::Read<std::vector<Loyalty::LoyaltyLevelDetails>>(value, "fuzz");
    } catch (const std::exception&) {
        return;
    }
    const auto before = table.size();
    const auto leftOff = Loyalty::FinalizeTierTable(table);
    if (table.size() > Loyalty::MyRudevavBenefits.size() || table.size() + leftOff != before) {
        std::abort();
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].BonusPersonalRudevav != Loyalty::MyRudevavBenefits[i]) {
            std::abort();
        }
    }
}

void TierPush(const json::Value& value) {
    const auto push = Loyalty::ReadPushLevel(value);
    if (push.level && (!IsTier(*push.level) || !push.problem.empty())) {
        std::abort();
    }
}

void BookedPush(const json::Value& value) {
    const auto payload = core::network::PushEnvelope::Read(value).Payload();
    for (const auto& spin : SpecialSpins::ReadOpenSpins(payload ? *payload : json::Value())) {
        const auto variant = spin.VariantType();
        if (variant.has_value() != (spin.Variant == SpecialSpins::FreeSpinsName ||
                                    spin.Variant == SpecialSpins::SpecialSpinsName)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    json::SetMemberErrorReporter([](const auto&, const auto&, const auto&) {});
    json::Value value;
    try {
        value =
            json::Value::Parse(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } catch (const std::exception&) {
        return 0;
    }
    switch (data[0] % 4) {
        case 0:
            Heartbeat(value);
            break;
        case 1:
            TierTable(value);
            break;
        case 2:
            TierPush(value);
            break;
        default:
            BookedPush(value);
            break;
    }
    return 0;
}
