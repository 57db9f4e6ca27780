// Feeds arbitrary answers and pushes to the daily bonus calendar: the tree answer through the
// initial request (the "winners" rewrite, the mapping and the talents rebuild), the talent
// purchase's answer, and the "_user_daily-bonus-calendar2" push. Besides crashes it checks
// what the calendar relies on: an answer either leaves a tree or leaves the held one, the
// factory's figures stay inside their ranges at any time, a drawn symbol is a digit and a
// rebuilt configuration names only the answer's talents.
//
// Input: [kind][text...]; kind 0 tree answer, 1 talent answer, 2 push.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzBackend.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarRequests.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace DBC = features::calendars::DailyBonusCalendar;

namespace {

constexpr std::int64_t Now = 1782900000;

void Check(const DBC::DataResponse::Data& data) {
    using Helper = DBC::TalentsFactoryHelper;
    for (const std::int64_t at : {std::int64_t{0}, Now, std::int64_t{2147483647}}) {
        const auto now = foundation::UnixTime::ToDateTime(at);
        const int ready = Helper::TrophiesCollectable(data, now);
        if (ready < 0 || ready > std::max(data.Secondary.StorageMaxAmount, 0)) {
            std::abort();
        }
        const float progress = Helper::ProgressToNextTrophy(data, now);
        if (!(progress >= 0.0F && progress <= 1.0F)) {
            std::abort();
        }
        if (std::llabs(Helper::NextTrophyReadyIn(data, now).count()) > 8589934592LL) {
            std::abort();
        }
    }
    for (const auto& broadcast : data.Broadcasts) {
        for (const int symbol : broadcast.Drawn()) {
            if (symbol < 0 || symbol > 9) {
                std::abort();
            }
        }
    }
    if (data.Talents && data.Talents->Config) {
        for (const auto& [name, levels] : *data.Talents->Config) {
            (void)levels;
            if (Helper::GetTalentConfig(data, name, -1)) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
        foundation::UnixTime::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); });
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    platform::engine::ManualClock clock;
    platform::engine::Loop loop(clock);
    fuzzsupport::FuzzBackend backend(loop, clock);
    auto& event = loop.Scenes().ActiveScene().CreateObject("Calendar").AddComponent<DBC::Event>();
    loop.RunFrame();
    switch (data[0] % 3) {
        case 0: {
            DBC::DataResponse::Data held;
            held.Collectables.Amount = 77;
            event.SetData(held);
            event.RequestInitData().Forget();
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(text), 5);
            if (!event.Data()) {
                std::abort();  // an answer never takes the tree away
            }
            Check(*event.Data());
            break;
        }
        case 1: {
            event.SetData({});
            DBC::DataResponse::TalentConfig next;
            next.Price.Type = "dbc-currency";
            next.Price.Amount = 5;
            std::make_shared<DBC::BuyTalentUpgradeRequest>("speed-1", next)->Request();
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(text), 5);
            break;
        }
        default:
            event.SetData({});
            try {
                event.ParseMessage(foundation::json::Value::Parse(text));
            } catch (const std::runtime_error&) {
                // no JSON (json::ParseError)
            }
            Check(*event.Data());
            break;
    }
    return 0;
}
