/*
 * Reads mailbox JSON into typed records in two steps. The Map functions declare the members for
 * the typed read; the Extensions functions then go over the same raw JSON again and fill in the
 * template's texts and parameters, so they must run after it. A pushed message takes both steps in
 * ReadPushed, while a list is matched to its raw array by id in ParseMessageTemplates. Read errors
 * are logged here: a pushed message still comes back in its wrapper, a list entry is removed.
 */
#include "features/social/mailbox/MailboxWire.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "features/social/mailbox/MailboxLogChannel.h"
#include "foundation/Log.h"

namespace features::social::Mailbox::Network {

namespace {

using CommonDataObjects::Message;
using foundation::Log;
using foundation::json::Value;

// Empty text counts as blank. The unsigned char parameter matters, as isspace is undefined for
// negative char values, which UTF-8 bytes can be.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// The value as JSON text: a string holds the text itself, anything else is written out.
std::string TextOf(const Value& value) {
    // Lets a member arrive either as a string holding JSON or as inline JSON; both end up as text
    // that can be parsed the same way.
    return value.IsString() ? value.AsString() : value.Dump();
}

// Text with n bars gives n + 1 pieces, so the result is never empty: "date|5" gives "date" and
// "5", "Bob" gives "Bob", and "" gives one empty piece.
std::vector<std::string> SplitAtBars(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        pieces.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Does not let a std::exception out. If the typed read fails, Message stays empty and the logged
// id is 0; if only the template step fails, Message stays set with the template as far as it was
// filled.
template <class Wrapper>
Wrapper ReadPushed(const Value& raw, std::string_view name) {
    Wrapper wrapper;
    try {
        wrapper.Message = foundation::json::Read<Message>(raw, std::string(name));
        Extensions::ParseMessageTemplate(*wrapper.Message, raw);
    } catch (const std::exception& e) {
        const std::string id = std::to_string(wrapper.Message ? wrapper.Message->Id : 0);
        Log::Unicorn(std::string(name) + " ID:" + id + " Errpr:" + e.what(), LogChannelName);
        Log::Trace(name, "ID:" + id + " Error Stack: " + e.what());
    }
    return wrapper;
}

}  // namespace

BroadcastStateReceivedResponse BroadcastStateReceivedResponse::From(const Value& raw) {
    return ReadPushed<BroadcastStateReceivedResponse>(raw, "BroadcastStateReceivedResponse");
}

BroadcastUpdatedResponse BroadcastUpdatedResponse::From(const Value& raw) {
    return ReadPushed<BroadcastUpdatedResponse>(raw, "BroadcastUpdatedResponse");
}

TextMap Extensions::GetLocalizedTexts(const std::optional<Value>& value) {
    if (!value || value->IsNull()) {
        return {};
    }
    const std::string text = TextOf(*value);
    // Blank text means that there are no lines, which is no error, so it returns before the parser
    // could reject it and log.
    if (IsBlank(text)) {
        return {};
    }
    TextMap map;
    // One bad member discards the whole map, including languages already stored, because both
    // handlers return an empty one. Malformed JSON is caught apart from wrongly shaped JSON to get
    // its own log text.
    try {
        const Value object = Value::Parse(text);
        if (!object.IsObject()) {
            throw std::runtime_error("not an object");
        }
        object.ForEachMember([&](const std::string& key, const Value& lines) {
            if (!lines.IsArray()) {
                throw std::runtime_error("the lines of \"" + key + "\" are no array");
            }
            // An empty key is stored as "_", so {"en":["Hi"],"":["5"]} gives "en" and "_". If the
            // object holds both "" and "_", their lines are appended to one list.
            auto& stored = map[key.empty() ? "_" : key];
            for (std::size_t i = 0; i < lines.Size(); ++i) {
                stored.push_back(lines.At(i).AsString());
            }
        });
    } catch (const foundation::json::ParseError& e) {
        Log::Error(std::string("Error while parsing localized text: ") + e.what() +
                       ", stringMessage: " + text,
                   LogChannelName);
        return {};
    } catch (const std::exception& e) {
        Log::Error(std::string("Unexpected error while parsing localized text: ") + e.what() +
                       ", stringMessage: " + text,
                   LogChannelName);
        return {};
    }
    return map;
}

// Fills headline, body, button text, text and parameters in that order, so a throw over the
// parameters leaves the texts already set. The callers catch it and decide what becomes of the
// message. Parameters are appended, so a second run on the same message would double them.
void Extensions::ParseMessageTemplate(Message& message, const Value& raw) {
    // Without a typed template the message is refused when its record is built.
    if (!message.Template) {
        return;
    }
    auto& target = *message.Template;
    const std::optional<Value> templ = raw.IsObject() ? raw.Find("template") : std::nullopt;
    const bool present = templ && templ->IsObject();
    const auto member = [&](std::string_view key) {
        return present ? templ->Find(key) : std::nullopt;
    };
    // Replaced in every case: without a raw template these become empty maps, never null pointers.
    target.Headline = std::make_shared<TextMap>(GetLocalizedTexts(member("headline")));
    target.Body = std::make_shared<TextMap>(GetLocalizedTexts(member("body")));
    if (!present) {
        target.OpenButtonText = std::make_shared<TextMap>();
        return;
    }
    target.OpenButtonText = std::make_shared<TextMap>(GetLocalizedTexts(member("openButtonText")));
    // An absent, null or empty text leaves the map the template already has, unlike the members
    // above, which are overwritten.
    if (const auto text = member("text"); text && !text->IsNull() && !TextOf(*text).empty()) {
        target.Text = std::make_shared<TextMap>(GetLocalizedTexts(text));
    }
    const auto parameters = member("parameters");
    if (!parameters || parameters->IsNull()) {
        return;
    }
    // Absent or null parameters are fine, but a present value must be a string that itself holds a
    // JSON object; anything else counts as a failed template.
    if (!parameters->IsString()) {
        throw std::runtime_error("\"parameters\" is no JSON text");
    }
    const Value object = Value::Parse(parameters->AsString());
    if (!object.IsObject()) {
        throw std::runtime_error("\"parameters\" holds no object");
    }
    object.ForEachMember([&](const std::string& name, const Value& value) {
        // "date|5" becomes kind "date" with value "5". "Bob" has no bar and becomes kind "none"
        // with value "Bob"; a plain number 7 is written out first and becomes "none" with "7".
        const auto pieces = SplitAtBars(TextOf(value));
        if (pieces.size() == 2) {
            target.TextParameters.push_back({name, pieces[0], pieces[1]});
        } else {
            target.TextParameters.push_back({name, "none", pieces[0]});
        }
    });
}

// Changes the list in place. Raw elements without a numeric id or without a partner are skipped,
// and typed messages that no raw element matches stay as they are.
void Extensions::ParseMessageTemplates(std::vector<Message>& messages,
                                       const std::optional<Value>& rawArray) {
    if (!rawArray || !rawArray->IsArray()) {
        return;
    }
    // Marks messages that already have their raw element, so that repeated ids pair up in order:
    // with two messages of id 7, the first raw 7 goes to the first and the second raw 7 to the
    // second.
    std::vector<bool> paired(messages.size(), false);
    std::vector<std::size_t> failed;
    for (std::size_t i = 0; i < rawArray->Size(); ++i) {
        const Value raw = rawArray->At(i);
        const auto idValue = raw.IsObject() ? raw.FindIgnoreCase("id") : std::nullopt;
        if (!idValue || !idValue->IsNumber()) {
            continue;
        }
        const auto id = idValue->AsInt64();
        std::size_t index = 0;
        while (index < messages.size() && (paired[index] || messages[index].Id != id)) {
            ++index;
        }
        if (index == messages.size()) {
            continue;
        }
        paired[index] = true;
        try {
            ParseMessageTemplate(messages[index], raw);
        } catch (const std::exception& e) {
            const std::string idText = std::to_string(id);
            Log::Unicorn("MailBoxParseError ID:" + idText + " Errpr:" + e.what(), LogChannelName);
            Log::Trace("MailBoxParseError", "ID:" + idText + " Error Stack: " + e.what());
            // Only noted here, since erasing now would shift the indexes that paired and the
            // search rely on.
            failed.push_back(index);
        }
    }
    // Sorting through reverse iterators gives descending order, so an erase never moves an index
    // still to come. For 1 and 3, index 3 goes first; erasing 1 first would move the other message
    // to 2.
    std::sort(failed.rbegin(), failed.rend());
    for (const auto index : failed) {
        messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

}  // namespace features::social::Mailbox::Network

namespace features::social::Mailbox::Network::CommonDataObjects {

void MetaData::Map(foundation::json::Mapper<MetaData>& m) {
    // Key gives the wire name where it differs from the field's, as with "sent" for
    // SentAtInMillis.
    m.Field("Pinned", &MetaData::Pinned);
    m.Field("MobileEmitter", &MetaData::MobileEmitter);
    m.Field("SentAtInMillis", &MetaData::SentAtInMillis).Key("sent");
    m.Field("ExpiresAtInMillis", &MetaData::ExpiresAtInMillis).Key("expires");
    m.Field("ReadAtInMillis", &MetaData::ReadAtInMillis).Key("read");
    m.Field("CollectedAtInMillis", &MetaData::CollectedAtInMillis).Key("collected");
}

void Template::Map(foundation::json::Mapper<Template>& m) {
    m.Field("Background", &Template::Background);
}

void Message::Map(foundation::json::Mapper<Message>& m) {
    m.Field("Id", &Message::Id);
    m.Field("UserId", &Message::UserId);
    // The wire has both "messageType" and a separate type; they land in InternalType and Type and
    // must not be swapped.
    m.Field("InternalType", &Message::InternalType).Key("messageType");
    m.Field("Type", &Message::Type);
    m.Field("Format", &Message::Format).Key("messageSlug");
    m.Field("Meta", &Message::Meta);
    m.Field("Template", &Message::Template);
    m.Field("Rewards", &Message::Rewards);
}

}  // namespace features::social::Mailbox::Network::CommonDataObjects

namespace features::social::Mailbox::Network {

void InitResponse::InternalData::Map(foundation::json::Mapper<InternalData>& m) {
    m.Field("Messages", &InternalData::Messages);
}

void InitResponse::Map(foundation::json::Mapper<InitResponse>&) {}

void RewardsCollectedResponse::Map(foundation::json::Mapper<RewardsCollectedResponse>& m) {
    m.Field("Id", &RewardsCollectedResponse::Id);
    m.Field("InternalType", &RewardsCollectedResponse::InternalType).Key("messageType");
    m.Field("Rewards", &RewardsCollectedResponse::Rewards);
}

void CollectResponse::Map(foundation::json::Mapper<CollectResponse>&) {}

void PlainResponse::Map(foundation::json::Mapper<PlainResponse>&) {}

}  // namespace features::social::Mailbox::Network
