/*
 * Keeps the mailbox's messages as shared records and converts wire messages into them.
 * SetMessageData does the conversion and throws on a message it cannot use; the Update methods for
 * init, received and updated messages catch that and log it, so one bad message does not stop the
 * others. The Update methods also note what kind of change came last, and all but the init one
 * note the message id, which GetMessageThatTriggeredAction resolves afterwards. A response without
 * its payload returns early and leaves both notes as they were.
 */
#include "features/social/mailbox/MailboxData.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "core/config/Config.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/mailbox/MailboxLogChannel.h"
#include "foundation/Log.h"

namespace features::social::Mailbox {

namespace {

using foundation::Log;
using foundation::json::Value;
using Wire = Network::CommonDataObjects::Message;

constexpr std::string_view DefaultBackground = "feature-mail-template-2575";

// Drops the directories and each ".png": "a/b/news.png" becomes "news". A path without a slash is
// taken whole.
std::string BackgroundName(const std::string& path) {
    std::string name =
        path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    for (auto at = name.find(".png"); at != std::string::npos; at = name.find(".png")) {
        name.erase(at, 4);
    }
    return name;
}

// The integer division drops the milliseconds, so 1999 becomes second 1. A missing time stays
// missing and does not turn into 1970.
std::optional<foundation::DateTime> FromMillis(const std::optional<std::int64_t>& millis) {
    if (!millis) {
        return std::nullopt;
    }
    return foundation::UnixTime::ToDateTime(*millis / 1000);
}

// A type not listed here counts as System; UnknownType is never returned and only marks a record
// that has not been filled.
FeatureData::MessageType TypeOf(const std::string& type) {
    if (type == "news") {
        return FeatureData::MessageType::News;
    }
    if (type == "offer") {
        return FeatureData::MessageType::Offer;
    }
    if (type == "refund") {
        return FeatureData::MessageType::Refund;
    }
    return FeatureData::MessageType::System;
}

// "yyyy-MM-dd", optionally followed by "T" or a blank and "HH:mm" or "HH:mm:ss" (a trailing
// "Z" or fraction is accepted and dropped); the fields are taken as they read.
foundation::DateTime ParseDateTime(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    char separator = 0;
    int consumed = 0;
    // The %n stores the length of the date part and is not counted in the result. "2024-05-06"
    // reads 3 fields with consumed 10, the whole text; "2024-05-06T12:30" reads 6 and leaves the
    // seconds at 0; "2024-05-06x" reads 4 and fits neither form.
    const int read = std::sscanf(text.c_str(), "%4d-%2u-%2u%n%c%2u:%2u:%2u", &year, &month, &day,
                                 &consumed, &separator, &hour, &minute, &second);
    const bool dateOnly = read == 3 && static_cast<std::size_t>(consumed) == text.size();
    const bool withTime = read >= 6 && (separator == 'T' || separator == ' ');
    // ok() rejects days the calendar lacks, such as February 30, which the two-digit fields alone
    // would let through.
    const auto date = std::chrono::year_month_day(std::chrono::year(year),
                                                  std::chrono::month(month), std::chrono::day(day));
    if ((!dateOnly && !withTime) || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        throw std::runtime_error("\"" + text + "\" is no date-time");
    }
    return foundation::DateTime::FromCalendar(year, month, day, hour, minute, second,
                                              foundation::DateTimeKind::Local);
}

// A "date" or "time" value that does not parse throws, and through SetMessageData that rejects the
// whole message. For "casinoURL" the value sent is ignored in favour of the app's localized name.
// Other kinds show their value as it is.
std::string DisplayText(const Network::CommonDataObjects::TextParameter& parameter) {
    if (parameter.Kind == "date") {
        return core::l10n::CoreExtensionMethods::DateFormatted(ParseDateTime(parameter.Value));
    }
    if (parameter.Kind == "time") {
        return core::l10n::CoreExtensionMethods::TimeFormatted(ParseDateTime(parameter.Value));
    }
    if (parameter.Kind == "casinoURL") {
        return core::Configuration::Config::LocalizedAppName();
    }
    return parameter.Value;
}

std::vector<core::data::RewardHelper::Reward> ToRewards(
    const std::vector<core::data::SerializedReward>& rewards) {
    std::vector<core::data::RewardHelper::Reward> converted;
    converted.reserve(rewards.size());
    for (const auto& reward : rewards) {
        converted.push_back(core::data::RewardHelper::ToReward(reward));
    }
    return converted;
}

}  // namespace

void FeatureData::SetMessageData(Message& record, const Wire& wire, bool isUpdate) {
    // On an update the record is a copy whose text maps are still shared with the live record, so
    // new maps are assigned and the old ones are not emptied. The parameters must be cleared,
    // because the loop below appends to them.
    if (isUpdate) {
        record.LocalizedTitle = std::make_shared<TextMap>();
        record.LocalizedSubtitle = std::make_shared<TextMap>();
        record.LocalizedText = std::make_shared<TextMap>();
        record.LocalizedOpenButtonText = std::make_shared<TextMap>();
        record.AllTextParameters.clear();
    }
    if (!wire.Meta) {
        throw std::runtime_error("no meta");
    }
    if (!wire.Template) {
        throw std::runtime_error("no template");
    }
    record.Id = wire.Id;
    const auto& templ = *wire.Template;
    // An update without a background keeps the name the record already has; a new record stays
    // empty here and gets its default further down.
    if (!templ.Background.empty()) {
        record.Background = BackgroundName(templ.Background);
    }
    record.LocalizedTitle = templ.Headline;
    record.LocalizedSubtitle = templ.Body;
    record.LocalizedText = templ.Text;
    record.LocalizedOpenButtonText = templ.OpenButtonText;
    const auto& meta = *wire.Meta;
    record.Pinned = meta.Pinned;
    if (meta.MobileEmitter) {
        // The emitter reads "type|parameters", and anything after a second bar is ignored:
        // start_game|{"slug":"x"}|more gives the type "start_game" and the object with the slug.
        const auto bar = meta.MobileEmitter->find('|');
        if (bar == std::string::npos) {
            throw std::runtime_error("mobile emitter without parameters");
        }
        const auto second = meta.MobileEmitter->substr(bar + 1);
        Value params = Value::Parse(second.substr(0, second.find('|')));
        // Checked before either field is written, so type and parameters change together. Without
        // an emitter both keep their earlier values.
        if (!params.IsObject()) {
            throw std::runtime_error("mobile emitter parameters are no object");
        }
        record.MobileEmitterType = meta.MobileEmitter->substr(0, bar);
        record.MobileEmitterParams = std::move(params);
    }
    // These four fields follow the wire message on updates too: a missing time clears the field,
    // and a missing read time makes the message unread.
    record.AlreadyRead = meta.ReadAtInMillis.has_value();
    record.SentAt = FromMillis(meta.SentAtInMillis);
    record.ExpiresAt = FromMillis(meta.ExpiresAtInMillis);
    record.CollectedAt = FromMillis(meta.CollectedAtInMillis);
    record.InternalType = wire.InternalType;
    record.Type = TypeOf(wire.Type);
    // Has to follow the assignment of Type, which picks the refund background.
    if (record.Background.empty()) {
        record.Background = record.Type == MessageType::Refund ? "refund" : DefaultBackground;
    }
    record.Format = wire.Format == "large" ? Format::Large : Format::Default;
    for (const auto& parameter : templ.TextParameters) {
        record.AllTextParameters.emplace_back(parameter.Name, DisplayText(parameter));
    }
    // A missing list leaves the record's rewards alone, whereas an empty list clears them.
    if (wire.Rewards) {
        record.Rewards = ToRewards(*wire.Rewards);
    }
}

bool FeatureData::NewMessageAvailable() const {
    return std::any_of(_messages.begin(), _messages.end(),
                       [](const MessagePtr& m) { return !m->AlreadyRead; });
}

FeatureData::MessagePtr FeatureData::Find(int messageId) const {
    const auto found =
        std::find_if(_messages.begin(), _messages.end(),
                     [messageId](const MessagePtr& m) { return m->Id == messageId; });
    return found == _messages.end() ? nullptr : *found;
}

// Gives null when no record has the noted id, as after a delete or when a received message could
// not be converted, so callers must check it.
FeatureData::MessagePtr FeatureData::GetMessageThatTriggeredAction() const {
    return Find(_idOfMessageWhichTriggeredAction);
}

void FeatureData::UpdateFromInitData(const Network::InitResponse& response) {
    if (!response.Data) {
        return;
    }
    // The noted message id is left alone, since an init concerns no single message. The messages
    // are appended to those already held; nothing is cleared first.
    _modifiedBy = ModifiedBy::Init;
    for (const auto& wire : response.Data->Messages) {
        auto record = std::make_shared<Message>();
        try {
            // The record joins the list only after the conversion went through, so a half-built
            // one is never stored.
            SetMessageData(*record, wire, false);
            _messages.push_back(std::move(record));
        } catch (const std::exception& e) {
            Log::Trace("UpdateFromInitData",
                       "ID:" + std::to_string(wire.Id) + " Error Stack: " + e.what());
        }
    }
}

void FeatureData::UpdateFromReceiveData(const Network::BroadcastStateReceivedResponse& response) {
    if (!response.Message) {
        return;
    }
    // Both notes are set before the conversion, so they name this message even if it is then
    // dropped.
    _modifiedBy = ModifiedBy::Received;
    _idOfMessageWhichTriggeredAction = response.Message->Id;
    auto record = std::make_shared<Message>();
    try {
        SetMessageData(*record, *response.Message, false);
        _messages.push_back(std::move(record));
    } catch (const std::exception& e) {
        const std::string id = std::to_string(response.Message->Id);
        Log::Unicorn("UpdateFromReceiveData ERROR ID:" + id, LogChannelName);
        Log::Trace("UpdateFromReceiveData", "ID:" + id + " Error Stack: " + e.what());
    }
}

void FeatureData::UpdateFromUpdateData(const Network::BroadcastUpdatedResponse& response) {
    if (!response.Message) {
        return;
    }
    _modifiedBy = ModifiedBy::Update;
    _idOfMessageWhichTriggeredAction = response.Message->Id;
    const auto record = Find(response.Message->Id);
    // An update for an unknown id adds no message, though the change has already been noted.
    if (!record) {
        return;
    }
    // The conversion can throw halfway, so it works on a copy. The result is then assigned into
    // the existing object, not swapped in as a new pointer, so holders of the record see it.
    Message copy = *record;
    try {
        SetMessageData(copy, *response.Message, true);
        *record = std::move(copy);
    } catch (const std::exception& e) {
        Log::Warning(
            "Mailbox update of message " + std::to_string(record->Id) + " not applied: " + e.what(),
            LogChannelName);
    }
}

void FeatureData::UpdateFromDeleteData(int messageId) {
    // Noted even when no record has the id, so the last change reads as a delete either way.
    _idOfMessageWhichTriggeredAction = messageId;
    _modifiedBy = ModifiedBy::Delete;
    const auto found =
        std::find_if(_messages.begin(), _messages.end(),
                     [messageId](const MessagePtr& m) { return m->Id == messageId; });
    if (found != _messages.end()) {
        _messages.erase(found);
    }
}

void FeatureData::UpdateFromReadData(int messageId) {
    _idOfMessageWhichTriggeredAction = messageId;
    _modifiedBy = ModifiedBy::Read;
    if (const auto record = Find(messageId)) {
        record->AlreadyRead = true;
    }
}

void FeatureData::UpdateFromCollectData(const Network::RewardsCollectedResponse& response) {
    _modifiedBy = ModifiedBy::Collect;
    _idOfMessageWhichTriggeredAction = response.Id;
    // An unknown id changes no record. Rewards keeps what the message offered, while
    // CollectedRewards holds what the response reported, or nothing if it carried no list.
    if (const auto record = Find(response.Id)) {
        record->CollectedRewards = response.Rewards
                                       ? ToRewards(*response.Rewards)
                                       : std::vector<core::data::RewardHelper::Reward>{};
        // The collection time comes from UnixTime's current time, not from the response; a later
        // update replaces it with the wire's value.
        record->CollectedAt = foundation::UnixTime::ToDateTime(foundation::UnixTime::CurrentTime());
    }
}

}  // namespace features::social::Mailbox
