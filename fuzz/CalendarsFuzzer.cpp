// Feeds arbitrary answers and pushes to the calendars. The daily bonus calendar: the tree
// answer through the initial request (the "winners" rewrite, the mapping and the talents
// rebuild), the talent purchase's answer, and the "_user_daily-bonus-calendar2" push. The plus
// calendar: the calendar answer through its read and the "_user_plus-calendar" push. Besides
// crashes it checks what the calendars rely on: an answer either leaves a tree or leaves the
// held one, the factory's figures stay inside their ranges at any time, a drawn symbol is a
// digit, a rebuilt configuration names only the answer's talents; a plus calendar answer maps
// whole or leaves the held season, a push changes no stage list, every stage look-up lands
// inside the list and the derived values stay in range.
//
// Input: [kind][text...]; kind 0 tree answer, 1 talent answer, 2 push, 3 plus calendar
// answer, 4 plus calendar push.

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

#include "FuzzFixture.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarRequests.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"
#include "features/calendars/pluscalendar/GiftListItem.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/PlusCalendarLine.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace DBC = features::calendars::DailyBonusCalendar;
namespace Plus = features::calendars::PlusCalendar;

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

// A stage the event answers is one of its calendar's.
void Inside(const Plus::Network::Data& data, const Plus::Network::Stage* stage) {
    if (stage && (data.Stages.empty() || stage < data.Stages.data() ||
                  stage >= data.Stages.data() + data.Stages.size())) {
        std::abort();
    }
}

void Check(const Plus::Event& event) {
    const auto& data = *event.Data();
    Inside(data, event.GetCurrentStage());
    Inside(data, event.GetSpecialRewardStage());
    Inside(data, event.GetMissedStage());
    for (const auto& stage : data.Stages) {
        Inside(data, event.GetStage(stage.Number));
        if (!(stage.Progress() >= 0.0F && stage.Progress() <= 1.0F)) {
            std::abort();
        }
    }
    if (!data.Stages.empty()) {
        Plus::GiftListItem::InfoPrefix(data);
    }
    if (Plus::PlusCalendarLine::Text(event, Now).empty()) {
        std::abort();
    }
}

// A held season of two stages.
Plus::Network::Data HeldSeason() {
    Plus::Network::Data held;
    held.Stages.resize(2);
    held.Stages[0].Number = 1;
    held.Stages[1].Number = 2;
    held.Stages[1].Type = "special-reward";
    return held;
}

void FuzzPlusCalendar(platform::engine::Loop& loop, fuzzsupport::FuzzBackend& backend, bool push,
                      const std::string& text) {
    auto& event =
        loop.Scenes().ActiveScene().CreateObject("PlusCalendar").AddComponent<Plus::Event>();
    loop.RunFrame();
    event.SetData(HeldSeason());
    if (push) {
        try {
            event.ParseMessage(foundation::json::Value::Parse(text));
        } catch (const std::runtime_error&) {
            // no JSON (json::ParseError)
        }
        if (event.Data()->Stages.size() != 2) {
            std::abort();  // a push changes stages in place only
        }
    } else {
        event.RequestData().Forget();
        backend.AnswerEveryExchange(fuzzsupport::OkAnswer(text), 5);
        if (!event.Data()) {
            std::abort();
        }
    }
    Check(event);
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

    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    auto& backend = input.Backend();
    auto& event = loop.Scenes().ActiveScene().CreateObject("Calendar").AddComponent<DBC::Event>();
    loop.RunFrame();
    switch (data[0] % 5) {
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
        case 3:
        case 4:
            FuzzPlusCalendar(loop, backend, data[0] % 5 == 4, text);
            break;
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
