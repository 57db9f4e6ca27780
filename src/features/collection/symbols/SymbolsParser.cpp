/*
 * Turns the album's two pushes into calls on Feature. The status parser picks its branch by the
 * event name, reads what that event needs into locals and only then calls the setters, so a bad
 * member cannot leave the album half updated. The helpers report unreadable members as an empty
 * optional instead of an exception. The alternative parser stores nothing and only opens a popup.
 */
#include "features/collection/symbols/SymbolsParser.h"

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "core/network/socket/PushEnvelope.h"
#include "features/collection/symbols/SymbolsData.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/Log.h"

namespace features::collection::Symbols {

namespace {

using foundation::json::Value;

// A member the event names: none when absent or of the wrong type; an empty inner value for
// JSON null.
template <class T>
std::optional<std::optional<T>> Member(const Value& payload, std::string_view key) {
    const auto value = payload.FindIgnoreCase(key);
    if (!value) {
        return std::nullopt;
    }
    if (value->IsNull()) {
        // The typed empty optional matters: it makes an engaged outer value with nothing inside,
        // which callers pass on to clear the member. Returning std::nullopt here would mean
        // unreadable and drop the push.
        return std::optional<T>();
    }
    try {
        return std::optional<T>(foundation::json::Read<T>(*value, key));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A number member: null counts as the wrong type, as no number stands for it.
std::optional<int> Number(const Value& payload, std::string_view key) {
    const auto value = payload.FindIgnoreCase(key);
    // The type is tested before reading, so a string such as "50" is refused rather than
    // converted. The catch below covers an integer that Read itself rejects.
    if (!value || value->GetType() != Value::Type::Integer) {
        return std::nullopt;
    }
    try {
        return foundation::json::Read<int>(*value, key);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A list member: as Member, and only a JSON array (or null) reads.
template <class T>
std::optional<std::optional<std::vector<T>>> List(const Value& payload, std::string_view key) {
    const auto value = payload.FindIgnoreCase(key);
    // Checks the kind first, so that Read is asked for a list only when the value is an array;
    // null passes through to Member and comes back as an empty inner value.
    if (!value || !(value->IsNull() || value->IsArray())) {
        return std::nullopt;
    }
    return Member<std::vector<T>>(payload, key);
}

// Returns void so that a branch can log and leave in one statement.
void Dropped(const std::string& event, std::string_view key) {
    foundation::Log::Warning(
        "Symbols '" + event + "' dropped: \"" + std::string(key) + "\" is missing or unreadable",
        LogChannelName);
}

}  // namespace

void SymbolsParser::ParseMessage(Feature& feature, const Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    if (!payload) {
        foundation::Log::Warning("Symbols status push without a payload object", LogChannelName);
        return;
    }
    const auto eventValue = payload->FindIgnoreCase("event");
    // A missing or non-string event becomes an empty name, which matches no branch and ends in the
    // error log.
    const std::string event =
        eventValue && eventValue->IsString() ? eventValue->AsString() : std::string();
    if (event == "card-update") {
        const auto cards = List<Card>(*payload, "collectableCards");
        if (!cards) {
            return Dropped(event, "collectableCards");
        }
        const auto wins = List<QuickWin>(*payload, "collectableQuickWins");
        if (!wins) {
            return Dropped(event, "collectableQuickWins");
        }
        // The dereference strips only the outer optional. With "collectableCards" null and a
        // pre-open win in the other list, the card list is removed and CollectableCards returns
        // nothing, although the win is stored.
        feature.SetCollectableCards(*cards);
        feature.SetQuickWins(*wins);
    } else if (event == "quickwin-update") {
        const auto wins = List<QuickWin>(*payload, "collectableQuickWins");
        if (!wins) {
            return Dropped(event, "collectableQuickWins");
        }
        const auto progress = Number(*payload, "quickWinProgress");
        if (!progress) {
            return Dropped(event, "quickWinProgress");
        }
        const auto amount = Number(*payload, "quickWinAmount");
        if (!amount) {
            return Dropped(event, "quickWinAmount");
        }
        feature.SetQuickWins(*wins);
        feature.SetQuickWinProgress(*progress);
        feature.SetQuickWinAmount(*amount);
    } else if (event == "booster-pack-update") {
        const auto amount = Number(*payload, "boosterPackAmount");
        if (!amount) {
            return Dropped(event, "boosterPackAmount");
        }
        const auto current = Member<BoosterPackData>(*payload, "boosterPackCurrent");
        if (!current) {
            return Dropped(event, "boosterPackCurrent");
        }
        // SetOpenBoosterPacks does not mark the feature dirty. The SetBoosterPackCurrent call
        // after it does, even when the pack is null, and so announces the new amount as well.
        feature.SetOpenBoosterPacks(*amount);
        feature.SetBoosterPackCurrent(*current);
    } else {
        foundation::Log::Error("Symbols '" + event + "' not implemented yet!", LogChannelName);
    }
}

void SymbolsAlternativeParser::ParseMessage(Feature& feature, const Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    // Unlike the status push, an unusable message is ignored here without a log line.
    if (!payload) {
        return;
    }
    const auto quickWin = Member<QuickWin>(*payload, "quickwin");
    const auto data = Member<AlternativeQuickWinData>(*payload, "data");
    // Both layers are tested: the outer one fails for an absent or unreadable member, the inner
    // one for JSON null. The double dereferences below depend on this.
    if (!quickWin || !*quickWin || !data || !*data) {
        return;
    }
    // The argument order matters, as both bet sizes are std::int64_t and a swap would compile: the
    // booster's comes first, then the quick win's.
    feature.OpenFailedBoosterPurchase((*data)->BookTheme, (*data)->BetSize, (*quickWin)->BetSize);
}

}  // namespace features::collection::Symbols

namespace features::collection::Symbols {

void SymbolsAlternativeParser::AlternativeQuickWinData::BoosterPackCfg::Map(
    foundation::json::Mapper<BoosterPackCfg>& m) {
    m.Field("Slug", &BoosterPackCfg::Slug);
    m.Field("Type", &BoosterPackCfg::Type);
    m.Field("CardsAmount", &BoosterPackCfg::CardsAmount);
}

// Member reads the push's "data" object through this map. BoosterPackConfig is a nested object
// with its own map above, so a new field must be added to the map of the struct that holds it.
void SymbolsAlternativeParser::AlternativeQuickWinData::Map(
    foundation::json::Mapper<AlternativeQuickWinData>& m) {
    m.Field("BookTheme", &AlternativeQuickWinData::BookTheme);
    m.Field("BookTitle", &AlternativeQuickWinData::BookTitle);
    m.Field("BetSize", &AlternativeQuickWinData::BetSize);
    m.Field("BoosterPackConfig", &AlternativeQuickWinData::BoosterPackConfig);
}

}  // namespace features::collection::Symbols
