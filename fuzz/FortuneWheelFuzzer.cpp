// Feeds arbitrary JSON to the fortune wheel's readers of outside input: the status answer (its
// items and reward groups), the peek answer and the "_user_vovedaro-wheel" push. Besides
// crashes it checks what the feature relies on: an answer maps or fails as a whole, every item
// and group read has a kind and rarity of the enumerations, and a push names at most one
// amount of one kind and rarity, which changes at most one inventory entry.
//
// Input: [reader kind][JSON text...].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "features/collection/vovedarowheel/VovedaroWheelData.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace VovedaroWheel = features::collection::VovedaroWheel;
namespace json = foundation::json;

namespace {

bool InRange(VovedaroWheel::CreditType type, VovedaroWheel::Rarity rarity) {
    const auto t = static_cast<int>(type);
    const auto r = static_cast<int>(rarity);
    return t >= 0 && t <= 1 && r >= 0 && r <= 6;
}

void Status(const json::Value& value) {
    VovedaroWheel::BaseStatusResponse answer;
    try {
        answer = json::Read<VovedaroWheel::BaseStatusResponse>(value, "fuzz");
    } catch (const std::exception&) {
        return;
    }
    if (!answer.Data) {
        return;
    }
    for (const auto& item : answer.Data->Inventory) {
        if (!InRange(item.Type, item.Rarity)) {
            std::abort();
        }
    }
    if (answer.Data->Config) {
        for (const auto& group : answer.Data->Config->RewardGroups) {
            if (!InRange(group.Type, group.Rarity)) {
                std::abort();
            }
            group.Rewards();
        }
    }
}

void Peek(const json::Value& value) {
    try {
        const auto answer = json::Read<VovedaroWheel::PeekResponse>(value, "fuzz");
        if (answer.Data) {
            answer.Data->NextReward();
        }
    } catch (const std::exception&) {
    }
}

void Push(const json::Value& value) {
    const auto spins = VovedaroWheel::ReadSocketResponse(value);
    if (!spins) {
        return;
    }
    if (!InRange(spins->CreditType, spins->Rarity)) {
        std::abort();
    }
    std::vector<VovedaroWheel::Item> inventory = {
        {VovedaroWheel::CreditType::Token, VovedaroWheel::Rarity::R1, 1, 0},
        {VovedaroWheel::CreditType::Ticket, VovedaroWheel::Rarity::R1, 1, 0},
        {VovedaroWheel::CreditType::Token, VovedaroWheel::Rarity::R7, 1, 0},
    };
    int changed = 0;
    for (auto& item : inventory) {
        if (item.SameKind(spins->CreditType, spins->Rarity) && changed == 0) {
            item.Amount = spins->Amount;
            ++changed;
        }
    }
    if (changed > 1) {
        std::abort();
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
    switch (data[0] % 3) {
        case 0:
            Status(value);
            break;
        case 1:
            Peek(value);
            break;
        default:
            Push(value);
            break;
    }
    return 0;
}
