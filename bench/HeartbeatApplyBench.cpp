// The cost of one large heartbeat answer, from the HTTP body to the player's model, beside
// simdjson's own DOM parse of the same text in the same run, at 1x, 4x and 16x the answer.
//
// The answer (about 315 KB: 243 events with prizes and teasers, 480 inventory entries, 240
// split tests) is written at build time from the emulator's own heartbeat handler
// (bench/heartbeat/make-answer.js); the larger ones repeat its events, inventory entries and
// split tests under new names. One round of the real path: the exchange ends, the
// manager evaluates the answer (the envelope; with the client's default log channels the
// masked "[mapi]" line is not made), the request reads it typed and finalises it, the user
// data takes the user block, the cosmetics and the inventory, and everything is freed again. Rounds
// of each measurement alternate, so a machine that speeds up or slows down affects all alike;
// medians are printed.
//
//   heartbeat_apply_bench [--rounds N] [--answer FILE] [--only WORD]   # WORD: measure those
//                                                                   # named so (profiling)

#include <simdjson.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/UserData.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/transport/ApiManager.h"
#include "core/network/transport/SecretMask.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/internal/Parser.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"

namespace {

using namespace core::network;
namespace json = foundation::json;
using Clock = std::chrono::steady_clock;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real answer path on a manual clock, answered by the benchmark instead of HTTP.
class AnswerPath {
public:
    AnswerPath() {
        _previousSink = platform::engine::PlatformLog::SetSink(
            [](platform::engine::LogLevel, std::string_view) {});
        // The client's default log: every channel known, none shown (no "[mapi]" lines).
        foundation::Log::RegisterAllChannels();
        foundation::Log::SetLogSettings({});
        RequestContext::SetDeviceIdProvider([] { return std::optional<std::string>("bench"); });
        RequestContext::SetSessionIdProvider(
            [] { return std::optional<std::string>("s-0123456789abcdef"); });
        ApiManager::Services services;
        services.apiServiceUrl = [] { return std::string("https://api.bench.invalid"); };
        services.showError = [](const std::string&, std::function<void()>, const std::string&) {};
        services.translate = [](const std::string& key) { return key; };
        services.showBadInternetNotification = [] {};
        services.trackServerConnectionFailed = [](const std::string&, const std::string&) {};
        services.clearSession = [] {};
        services.reload = [](const std::string&) {};
        services.delay = [](double, std::function<void()>) {};
        services.transport = [this](platform::net::HttpRequest,
                                    std::function<void(platform::net::HttpResponse)> done) {
            _pending.push_back(std::move(done));
        };
        _api = std::make_unique<ApiManager>(std::move(services));
    }
    ~AnswerPath() {
        _api.reset();
        RequestContext::SetDeviceIdProvider({});
        RequestContext::SetSessionIdProvider({});
        platform::engine::PlatformLog::SetSink(_previousSink);
        foundation::Log::SetLogTags({});
    }
    AnswerPath(const AnswerPath&) = delete;
    AnswerPath& operator=(const AnswerPath&) = delete;

    // Sends the heartbeat; the answer waits for Apply.
    std::shared_ptr<HeartbeatRequest> Send() {
        auto request = std::make_shared<HeartbeatRequest>(
            std::nullopt, HeartbeatFacts{*core::Configuration::Version::Parse("3.2.1"), 7});
        request->Request();
        _loop.RunFrame();
        if (_pending.size() != 1) {
            throw std::runtime_error("the heartbeat was not sent");
        }
        return request;
    }

    // The exchange ends with the answer; the request reads it and the user data takes it.
    void Apply(std::shared_ptr<HeartbeatRequest> request, const std::string& body) {
        auto done = std::move(_pending.front());
        _pending.pop_front();
        platform::net::HttpResponse response;
        response.result = platform::net::HttpResult::Finished;
        response.status = 200;
        response.body = body;
        done(std::move(response));
        _loop.RunFrame();
        const auto answer = request->Response();
        if (!answer || !answer->User) {
            throw std::runtime_error("the heartbeat answer was refused");
        }
        core::data::Data::UserData user;
        user.Set(*answer->User);
        user.SetCosmetics(answer->UserCosmetics);
        user.SetInventory(answer->Inventory.value_or(InventoryResponseData{}));
        _items = user.Inventory().Active().size() + user.Inventory().Available().size();
    }

    std::size_t Items() const { return _items; }

private:
    platform::engine::PlatformLog::Sink _previousSink;
    platform::engine::ManualClock _clock;
    platform::engine::Loop _loop{_clock};
    std::deque<std::function<void(platform::net::HttpResponse)>> _pending;
    std::unique_ptr<ApiManager> _api;
    std::size_t _items = 0;
};

struct Measure {
    const char* name;
    std::function<void()> prepare;  // not timed
    std::function<void()> run;
    std::vector<double> ms;

    double Median() const {
        auto sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The answer with its events, inventory entries and split tests each `factor` times, the
// copies under new names.
std::string Enlarged(const std::string& text, int factor) {
    if (factor == 1) {
        return text;
    }
    auto answer = nlohmann::ordered_json::parse(text);
    auto& events = answer["events"];
    const auto baseEvents = events;
    auto& user = answer["user"];
    const auto baseActive = user["inventory"]["active"];
    const auto baseAvailable = user["inventory"]["available"];
    const auto baseSplitTests = user["splitTests"];
    for (int copy = 1; copy < factor; ++copy) {
        const std::string suffix = "-x" + std::to_string(copy);
        for (auto event : baseEvents) {
            event["slug"] = event["slug"].get<std::string>() + suffix;
            events.push_back(std::move(event));
        }
        for (const auto& [key, value] : baseActive.items()) {
            user["inventory"]["active"][key + suffix] = value;
        }
        for (const auto& [key, value] : baseAvailable.items()) {
            user["inventory"]["available"][key + suffix] = value;
        }
        for (const auto& [key, value] : baseSplitTests.items()) {
            user["splitTests"][key + suffix] = value;
        }
    }
    return answer.dump();
}

struct Figures {
    std::size_t bytes = 0;
    std::size_t items = 0;
    std::vector<Measure> measures;
};

// One answer size: every measurement's rounds alternate.
Figures MeasureAnswer(const std::string& text, int rounds, AnswerPath& path, std::size_t& sink,
                      const std::string& only) {
    Figures figures;
    figures.bytes = text.size();
    std::shared_ptr<HeartbeatRequest> request;
    simdjson::dom::parser parser;
    auto add = [&](const char* name, std::function<void()> prepare, std::function<void()> run) {
        figures.measures.push_back(Measure{name, std::move(prepare), std::move(run), {}});
    };
    add("simdjson DOM parse (reference)", {}, [&] {
        auto parsed = parser.parse(text);
        if (parsed.error() != simdjson::SUCCESS) {
            throw std::runtime_error("simdjson refused the answer");
        }
        sink += parsed.value_unsafe().is_object() ? 1 : 0;
    });
    add(
        "heartbeat apply (whole answer path)", [&] { request = path.Send(); },
        [&] {
            path.Apply(std::move(request), text);
            request.reset();
        });
    add("  json::Value::Parse (and freeing it)", {},
        [&] { sink += json::Value::Parse(text).Size(); });
    add("  raw nlohmann::json::parse", {}, [&] { sink += nlohmann::json::parse(text).size(); });
    add("  nlohmann parser with the depth limit", {},
        [&] { sink += json::internal::ParseTreeSlow(text).size(); });
    add("  SecretMask::MaskJsonText (one of the path's parses)", {},
        [&] { sink += SecretMask::MaskJsonText(text).size(); });

    for (int round = 0; round <= rounds; ++round) {
        for (auto& m : figures.measures) {
            if (!only.empty() && std::string(m.name).find(only) == std::string::npos) {
                continue;
            }
            if (m.prepare) {
                m.prepare();
            }
            const auto start = Clock::now();
            m.run();
            const double ms = Millis(Clock::now() - start);
            if (round > 0) {  // the first round warms caches and allocators
                m.ms.push_back(ms);
            }
        }
    }
    figures.items = path.Items();
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 41;
    std::string answerPath = HEARTBEAT_ANSWER;
    std::string only;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0) {
            rounds = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--answer") == 0) {
            answerPath = argv[i + 1];
        } else if (std::strcmp(argv[i], "--only") == 0) {
            only = argv[i + 1];
        }
    }
    if (rounds < 1) {
        std::fprintf(stderr, "usage: heartbeat_apply_bench [--rounds N] [--answer FILE]\n");
        return 2;
    }
    try {
        const std::string base = ReadFile(answerPath);
        AnswerPath path;
        std::size_t sink = 0;
        std::vector<std::string> rows;
        for (const int factor : {1, 4, 16}) {
            const std::string text = Enlarged(base, factor);
            // Fewer rounds for the larger answers keep the run short; still medians.
            const int n = std::max(5, rounds / (factor == 1 ? 1 : factor / 2));
            const Figures figures = MeasureAnswer(text, n, path, sink, only);
            const double reference = figures.measures.front().Median();
            auto ratio = [&](const Measure& m) {
                return reference > 0 ? m.Median() / reference : 0;
            };
            std::printf(
                "heartbeat answer %dx: %zu bytes, %zu inventory items applied, median of "
                "%d rounds\n",
                factor, figures.bytes, figures.items, n);
            for (const auto& m : figures.measures) {
                std::printf("  %-56s %8.2f ms  %5.2fx\n", m.name, m.Median(), ratio(m));
            }
            char row[160];
            std::snprintf(row, sizeof row,
                          "ratio heartbeat apply / simdjson DOM parse, %dx answer (%zu KB): %.2f "
                          "(goal: at most 3.0)",
                          factor, figures.bytes / 1024, ratio(figures.measures[1]));
            rows.emplace_back(row);
        }
        for (const auto& row : rows) {
            std::printf("%s\n", row.c_str());
        }
        return sink > 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "heartbeat_apply_bench: %s\n", e.what());
        return 1;
    }
}
