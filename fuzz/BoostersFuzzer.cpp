// Feeds arbitrary answers and pushes to the booster inventory: the answer of an inventory call
// (its finalisation) or of the free-booster query through the request manager, or a push
// given to the feature after it loaded a fixed inventory. Besides crashes it checks what the
// feature relies on: every call ends in exactly one outcome; a finalised answer holds no
// "sale" entry, is ordered by CategoryId from the highest, and lists each category with
// boosters by its first booster's type exactly once; a push changes only held records (the
// same categories and boosters stay, none is added).
//
// Input: [kind][answer or push body...], answers with HTTP 200.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzFixture.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterRequests.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

using namespace core::network;
namespace Boosters = features::progression::BoosterInventoryV2;

namespace {

constexpr const char* HeldInventory =
    R"({"status":200,"data":{"xp":{"type":"xp-booster","enabled":true,"categoryId":1,)"
    R"("boosters":[{"type":"xp-booster","multiplier":"2","status":"active","spinCount":10},)"
    R"({"type":"xp-booster","multiplier":"3","status":"open","buy":{"chips":100}}]},)"
    R"("piggy":{"type":"piggy-bank-booster","enabled":true,"categoryId":5,"boosters":[)"
    R"({"type":"piggy-bank-booster","multiplier":"2","status":"none"}]},)"
    R"("sale":{"expire":1900000000}}})";

struct Outcomes {
    int successes = 0;
    int failures = 0;
};

void Check(const Boosters::DataResponse& data) {
    for (const auto& [key, category] : data.Data) {
        if (key == "sale" || !category) {
            std::abort();
        }
    }
    if (!std::is_sorted(data.Data.begin(), data.Data.end(), [](const auto& a, const auto& b) {
            return a.second->CategoryId > b.second->CategoryId;
        })) {
        std::abort();
    }
    std::set<std::string> types;
    for (const auto& [type, category] : data.DataByType.value_or(Boosters::CategoryMap{})) {
        if (category->Boosters.empty() || category->Boosters.front()->Type != type ||
            !types.insert(type).second || data[type] != category) {
            std::abort();
        }
    }
}

template <class Request>
void Send(Outcomes& outcomes) {
    std::make_shared<Request>()->Request(
        [&outcomes](const auto& response) {
            if (!response) {
                std::abort();  // a success always carries its mapped response
            }
            if constexpr (std::is_same_v<std::decay_t<decltype(*response)>,
                                         Boosters::DataResponse>) {
                Check(*response);
            }
            ++outcomes.successes;
        },
        [&outcomes](const RequestError&) { ++outcomes.failures; });
}

void Answer(std::uint8_t kind, const platform::net::HttpResponse& answer) {
    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    Outcomes outcomes;
    {
        auto& backend = input.Backend();
        if (kind == 0) {
            Send<Boosters::UserBoosterGetRequest>(outcomes);
        } else {
            Send<Boosters::UserBoostersFreeBoostersRequest>(outcomes);
        }
        backend.AnswerEveryExchange(
            answer, 20, [&outcomes] { return outcomes.successes + outcomes.failures != 0; });
        loop.RunFrames(2);
        if (outcomes.successes + outcomes.failures != 1 || backend.Api().InFlightCount() != 0) {
            std::abort();  // not exactly one outcome
        }
    }
    loop.RunFrames(2);
}

std::vector<const void*> Held(const Boosters::Feature& feature) {
    std::vector<const void*> records;
    for (const auto& [type, category] : *feature.BoosterCategories()->DataByType) {
        records.push_back(category.get());
        for (const auto& booster : category->Boosters) {
            records.push_back(booster.get());
        }
    }
    return records;
}

void Push(std::string_view body) {
    foundation::json::Value message;
    try {
        message = foundation::json::Value::Parse(body);
    } catch (const std::exception&) {
        return;
    }
    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    {
        auto& backend = input.Backend();
        auto& feature =
            loop.Scenes().ActiveScene().CreateObject("Boosters").AddComponent<Boosters::Feature>();
        loop.RunFrame();
        feature.SendGetUserBoosterRequest({}, Boosters::ModifiedBy::Get);
        backend.AnswerEveryExchange(fuzzsupport::OkAnswer(HeldInventory), 5,
                                    [&feature] { return feature.BoosterCategories() != nullptr; });
        if (!feature.BoosterCategories()) {
            std::abort();
        }
        const auto before = Held(feature);
        feature.ParseMessage(message);
        loop.RunFrames(2);
        if (Held(feature) != before) {
            std::abort();  // a push added or replaced records
        }
    }
    loop.RunFrames(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
        return true;
    }();
    (void)quiet;
    if (size < 1) {
        return 0;
    }
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::uint8_t kind = data[0] % 3;
    if (kind == 2) {
        Push(body);
    } else {
        Answer(kind, fuzzsupport::OkAnswer(body));
    }
    return 0;
}
