// Feeds arbitrary JSON to the progression readers of outside input: the trophy shop's balances
// answer and push, its item list, and the level roadmap's get and collect answers. Besides
// crashes it checks what the features rely on: a read answer maps or fails as a whole, the
// display order keeps every item once, and the road's milestone map holds unique levels, each
// the first milestone of its level with items and no "idle-slot", every left-out empty one
// listed.
//
// Input: [reader kind][JSON text...].

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <string_view>
#include <vector>

#include "features/progression/levelroadmap/LevelRoadmapData.h"
#include "features/progression/trophyshop/TrophyShopData.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace LevelRoadmap = features::progression::LevelRoadmap;
namespace TrophyShop = features::progression::TrophyShop;
namespace json = foundation::json;

namespace {

// The first input byte picks one of four checkers and the remaining bytes are parsed as the JSON
// value it gets. Each checker maps that value through TryRead, which turns a std::exception into
// false, so refused input ends the run quietly while a broken property aborts. Both roadmap
// checkers pass their milestones on to Road, which holds the checks they share.
template <class T>
bool TryRead(const json::Value& value, T& out) {
    try {
        out = json::Read<T>(value, "fuzz");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Balances(const json::Value& value) {
    TrophyShop::ShopUserInitResponse answer;
    if (!TryRead(value, answer) || !answer.Payload || !answer.Payload->Wallet) {
        return;
    }
    const auto& wallet = *answer.Payload->Wallet;
    if (wallet.Currencies) {
        const auto gems = TrophyShop::GemsOf(*wallet.Currencies);
        // Only presence is compared: GemsOf must give a value exactly when some entry has the gems
        // currency. The amount itself is not checked.
        const bool listed = std::any_of(
            wallet.Currencies->begin(), wallet.Currencies->end(),
            [](const auto& c) { return c.Currency == TrophyShop::Feature::GemsCurrency; });
        if (gems.has_value() != listed) {
            std::abort();
        }
    }
}

void Items(const json::Value& value) {
    TrophyShop::GetItemsResponse answer;
    if (!TryRead(value, answer)) {
        return;
    }
    std::vector<std::int32_t> before;
    for (const auto& item : answer.Items) {
        before.push_back(item.Id);
    }
    const auto shown = TrophyShop::ReorderItems(answer.Items);
    std::vector<std::int32_t> after;
    for (const auto& item : shown) {
        after.push_back(item.Id);
    }
    // Sorting both id lists takes the order out of the comparison but keeps duplicates: 3, 1, 3
    // shown as 1, 3, 3 passes, shown as 1, 3 it aborts.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    if (before != after) {
        std::abort();
    }
}

void Road(const std::vector<LevelRoadmap::Milestone>& milestones) {
    const auto built = LevelRoadmap::BuildMilestoneMap(milestones);
    // Points into the caller's vector, which must stay unchanged while this map is used.
    std::map<std::int32_t, const LevelRoadmap::Milestone*> firsts;
    std::size_t empty = 0;
    for (const auto& milestone : milestones) {
        if (milestone.Items.empty()) {
            ++empty;
        } else {
            // emplace keeps an existing entry, so a later milestone of the same level is ignored.
            // Level 5 given as empty, "a", "b" counts one empty and keeps "a".
            firsts.emplace(milestone.Level, &milestone);
        }
    }
    // The map may be smaller than firsts, because a level whose first filled milestone opens with
    // the idle slot has to be missing; the empty count must match exactly.
    if (built.empty.size() != empty || built.map.size() > firsts.size()) {
        std::abort();
    }
    for (const auto& [level, milestone] : built.map) {
        const auto first = firsts.find(level);
        // The emptiness test has to precede front(), which is undefined on an empty vector. The
        // milestones in firsts all have items, so their front() needs no test.
        if (first == firsts.end() || milestone.Items.empty() ||
            milestone.Items.front().Slug == LevelRoadmap::IdleSlotSlug ||
            first->second->Items.front().Slug != milestone.Items.front().Slug) {
            std::abort();
        }
    }
}

void RoadmapGet(const json::Value& value) {
    LevelRoadmap::GetResponse answer;
    if (!TryRead(value, answer) || !answer.Data) {
        return;
    }
    if (answer.Data->Milestones) {
        Road(*answer.Data->Milestones);
        // The length is the level of the last milestone in list order, not the highest: 10, 30, 20
        // gives 20, and an empty list gives 0.
        if (LevelRoadmap::RoadLength(*answer.Data) !=
            (answer.Data->Milestones->empty() ? 0 : answer.Data->Milestones->back().Level)) {
            std::abort();
        }
    }
}

void RoadmapCollect(const json::Value& value) {
    LevelRoadmap::CollectResponse answer;
    if (TryRead(value, answer) && answer.Data) {
        Road(answer.Data->Milestones);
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
    // The selector wraps, so every byte value reaches a reader: 7 % 4 is 3, the collect answer.
    switch (data[0] % 4) {
        case 0:
            Balances(value);
            break;
        case 1:
            Items(value);
            break;
        case 2:
            RoadmapGet(value);
            break;
        default:
            RoadmapCollect(value);
            break;
    }
    return 0;
}
