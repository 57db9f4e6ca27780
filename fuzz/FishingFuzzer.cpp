// Feeds arbitrary JSON to the fishing event's readers of outside input: the five answers (the
// reel-in's "data":[] rewrite included) and the "_user_fish-n-chips" push. Besides crashes it
// checks what the view and the popups rely on: every expanded fish is a species 0..9 with a
// reward index into the server list, no expansion holds more than the bound, and the tab's and
// the player line's texts are made from any state.
//
// Input: [reader kind][JSON text...]; kind 0 an answer, 1 a reel-in answer, 2 a push.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "core/network/socket/PushEnvelope.h"
#include "features/minigames/fishnchips/FishNChipsData.h"
#include "features/minigames/fishnchips/FishNChipsLine.h"
#include "features/minigames/fishnchips/FishNChipsRequests.h"
#include "features/minigames/fishnchips/FishNChipsTeasers.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace FishNChips = features::minigames::FishNChips;
namespace json = foundation::json;

namespace {

void Check(const FishNChips::GameData& data) {
    const auto expanded = FishNChips::ConvertFishList(data.Fish);
    if (expanded.list) {
        if (expanded.refused || expanded.list->size() > FishNChips::MaxHeldFish) {
            std::abort();
        }
        for (const auto& fish : *expanded.list) {
            if (!FishNChips::IsSpecies(fish.ID) || fish.RewardId < 0 ||
                static_cast<std::size_t>(fish.RewardId) >= data.Fish->size()) {
                std::abort();
            }
        }
    } else if (data.Fish && !expanded.refused) {
        std::abort();
    }
    FishNChips::Teaser::TabTeaser::ValuesOf(data);
    FishNChips::FishNChipsLine::Describe(data);
}

void Answer(const json::Value& value) {
    FishNChips::GameResponse answer;
    try {
        answer = json::Read<FishNChips::GameResponse>(value, "fuzz");
    } catch (const std::exception&) {
        return;
    }
    if (answer.Data) {
        Check(*answer.Data);
    }
}

void Push(const json::Value& value) {
    const auto payload = core::network::PushEnvelope::Read(value).ObjectPayload();
    if (!payload) {
        return;
    }
    try {
        Check(json::Read<FishNChips::GameData>(*payload, "fuzz"));
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    json::SetMemberErrorReporter([](const auto&, const auto&, const auto&) {});
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 3 == 1) {
        text = FishNChips::GameReelInRequest::EmptyDataAsObject(std::move(text));
    }
    json::Value value;
    try {
        value = json::Value::Parse(text);
    } catch (const std::exception&) {
        return 0;
    }
    if (data[0] % 3 == 2) {
        Push(value);
    } else {
        Answer(value);
    }
    return 0;
}
