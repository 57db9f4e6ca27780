// The mailbox store: building a record from its wire message (background, type, format, sent
// time, parameters, emitter), reading templates by id from "mailbox/get", pushes with a
// duplicate id, and updates that keep or replace a record.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/config/Config.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/mailbox/MailboxData.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace mailboxtest {
namespace {

namespace Mailbox = features::social::Mailbox;
namespace json = foundation::json;
using Mailbox::FeatureData;
using Mailbox::Network::Extensions;
using Wire = Mailbox::Network::CommonDataObjects::Message;

// A raw message: id, the fields after "id" and the template's members.
std::string MessageJson(int id, const std::string& fields = R"("type": "news")",
                        const std::string& templ = R"("headline": "{\"en\": [\"Hi\"]}")",
                        const std::string& meta = R"("pinned": false, "sent": 1700000000000)") {
    // The pieces are pasted in as text, so each must be valid members without outer commas. fields
    // stands between two commas and must not be empty; templ and meta fill their own braces and
    // may be. The default headline is JSON inside a JSON string, hence the escaped quotes.
    return R"({"id": )" + std::to_string(id) + ", " + fields + R"(, "meta": {)" + meta +
           R"(}, "template": {)" + templ + "}}";
}

// Reads in two steps from the same raw value: the typed mapping first, then the template, which
// ParseMessageTemplate adds to the finished wire message. Either step may throw.
Wire ReadWire(const std::string& text) {
    const auto raw = json::Value::Parse(text);
    auto wire = json::Read<Wire>(raw, "test");
    Extensions::ParseMessageTemplate(wire, raw);
    return wire;
}

FeatureData::Message Build(const std::string& text) {
    FeatureData::Message record;
    FeatureData::SetMessageData(record, ReadWire(text), false);
    return record;
}

// Gives the typed list and the raw array to ParseMessageTemplates together. The two can differ in
// length when the typed reading skips an element, which one of the store tests relies on.
Mailbox::Network::InitResponse InitFrom(const std::string& messages) {
    const auto data = json::Value::Parse(R"({"messages": )" + messages + "}");
    Mailbox::Network::InitResponse response;
    response.Data = json::Read<Mailbox::Network::InitResponse::InternalData>(data, "test");
    Extensions::ParseMessageTemplates(response.Data->Messages, data.Find("messages"));
    return response;
}

// Keeps store order and repeats, so comparing the result checks position and duplicates as well as
// membership.
std::vector<int> Ids(const FeatureData& data) {
    std::vector<int> ids;
    for (const auto& m : data.Messages()) {
        ids.push_back(m->Id);
    }
    return ids;
}

TEST(MailboxRecordTest, BuildsEachFieldFromTheWire) {
    using Record = FeatureData::Message;
    // Each case carries its own check, since the rows look at different fields of the record.
    struct Case {
        const char* name;
        std::string message;
        std::function<bool(const Record&)> holds;
    };
    // The expected texts further down are made from these values with the app's own formatters, so
    // the test does not depend on how a date or time is written out.
    const auto date =
        foundation::DateTime::FromCalendar(2027, 1, 15, 0, 0, 0, foundation::DateTimeKind::Local);
    const auto time =
        foundation::DateTime::FromCalendar(2027, 1, 15, 6, 30, 0, foundation::DateTimeKind::Local);
    // Each row changes one part of the message and leaves the rest at the defaults of MessageJson.
    // A background loses its folders and its ".png", so "a/b/offer_gold.png" becomes "offer_gold".
    // An unknown or absent type falls back to System, and a slug other than exactly "large" gives
    // the default format.
    const Case cases[] = {
        {"background without folders and .png",
         MessageJson(1, R"("type": "news")", R"("background": "a/b/offer_gold.png")"),
         [](const Record& r) { return r.Background == "offer_gold"; }},
        {"background with folders, no extension",
         MessageJson(1, R"("type": "news")", R"("background": "a/b/plain")"),
         [](const Record& r) { return r.Background == "plain"; }},
        {"no background", MessageJson(1),
         [](const Record& r) { return r.Background == "feature-mail-template-2575"; }},
        {"no background on a refund", MessageJson(1, R"("type": "refund")"),
         [](const Record& r) {
             // The type also decides the fallback background: a refund without one gets "refund",
             // not the general template name.
             return r.Background == "refund" && r.Type == FeatureData::MessageType::Refund;
         }},
        {"unknown type", MessageJson(1, R"("type": "promo")"),
         [](const Record& r) { return r.Type == FeatureData::MessageType::System; }},
        {"absent type", MessageJson(1, R"("userId": "u")"),
         [](const Record& r) { return r.Type == FeatureData::MessageType::System; }},
        {"offer type", MessageJson(1, R"("type": "offer")"),
         [](const Record& r) { return r.Type == FeatureData::MessageType::Offer; }},
        {"large slug", MessageJson(1, R"("messageSlug": "large")"),
         [](const Record& r) { return r.Format == FeatureData::Format::Large; }},
        {"other slug", MessageJson(1, R"("messageSlug": "Large")"),
         [](const Record& r) { return r.Format == FeatureData::Format::Default; }},
        {"sent in ms below a whole second",
         MessageJson(1, R"("type": "news")", "", R"("sent": 1700000000999)"),
         [](const Record& r) {
             // Milliseconds are cut to whole seconds, not rounded: 1700000000999 gives second
             // 1700000000. Without an expiry in the meta block, ExpiresAt stays unset.
             return r.SentAt == foundation::UnixTime::ToDateTime(1700000000) && !r.ExpiresAt;
         }},
        {"read and collected present",
         MessageJson(1, R"("type": "news")", "", R"("read": 5000, "collected": 7000)"),
         [](const Record& r) {
             // A read time only has to be present to mark the record as read, while the collected
             // time is kept: 7000 ms becomes second 7.
             return r.AlreadyRead && r.CollectedAt == foundation::UnixTime::ToDateTime(7);
         }},
        {"parameter kinds and splits",
         MessageJson(
             1, R"("type": "news")",
             R"("parameters": "{\"a\": \"plain\", \"b\": \"x|y|z\", \"c\": \"none|5 000\", \"d\": \"date|2027-01-15\", \"e\": \"time|2027-01-15T06:30:00\", \"f\": \"casinoURL|whatever\"}")"),
         [&](const Record& r) {
             // A value is split at "|". Two pieces mean a kind and its value: "none|5 000" gives
             // "5 000", date and time are formatted, and casinoURL ignores its value in favour of
             // the app's name. Three pieces, as in "x|y|z", keep just the first. The list holds
             // pairs, so the order of the parameters is compared too.
             const std::vector<std::pair<std::string, std::string>> expected = {
                 {"a", "plain"},
                 {"b", "x"},
                 {"c", "5 000"},
                 {"d", core::l10n::CoreExtensionMethods::DateFormatted(date)},
                 {"e", core::l10n::CoreExtensionMethods::TimeFormatted(time)},
                 {"f", core::Configuration::Config::LocalizedAppName()}};
             return r.AllTextParameters == expected;
         }},
        {"emitter with further pieces",
         MessageJson(
             1, R"("type": "news")", "",
             R"("mobileEmitter": "open-feature-or-event|{\"id\": \"feature-clubs\"}|more")"),
         [](const Record& r) {
             // The first piece is the action's name and the second its parameters as JSON; a third
             // piece such as "more" is ignored, not refused.
             return r.MobileEmitterType == "open-feature-or-event" &&
                    r.MobileEmitterParams["id"].AsString() == "feature-clubs";
         }},
        {"text maps with the empty name and rewards",
         MessageJson(1, R"("rewards": [{"type": "chips", "amount": "50"}])",
                     R"("headline": "{\"\": [\"any\"], \"de\": [\"a\", \"b\"]}")"),
         [](const Record& r) {
             // The empty language name is stored under "_", so "any" has to be looked up there.
             // Rewards come from the message's own fields, not from its template.
             return r.LocalizedTitle->at("_") == std::vector<std::string>{"any"} &&
                    r.LocalizedTitle->at("de").size() == 2 && r.Rewards.size() == 1 &&
                    r.HasRewards();
         }},
    };
    for (const auto& c : cases) {
        // Prints the row's name and carries on, so one run lists every failing row.
        EXPECT_TRUE(c.holds(Build(c.message))) << c.name;
    }
}

TEST(MailboxRecordTest, RefusesMessagesItCannotBuild) {
    // In order: no meta block, no template, an emitter without a second piece, emitter parameters
    // that are an array instead of an object, and a date that cannot be read.
    const std::string cases[] = {
        R"({"id": 1, "template": {}})",
        R"({"id": 1, "meta": {}})",
        MessageJson(1, R"("type": "news")", "", R"("mobileEmitter": "no-params")"),
        MessageJson(1, R"("type": "news")", "", R"("mobileEmitter": "a|[1, 2]")"),
        MessageJson(1, R"("type": "news")", R"("parameters": "{\"d\": \"date|soon\"}")"),
    };
    for (const auto& text : cases) {
        FeatureData::Message record;
        // Reading and building both stand inside the check, so a message may be refused at either
        // step.
        EXPECT_ANY_THROW(FeatureData::SetMessageData(record, ReadWire(text), false)) << text;
    }
    // Parameters must arrive as JSON text. An actual object is already refused while reading,
    // before any record is built.
    EXPECT_ANY_THROW(ReadWire(MessageJson(1, R"("type": "news")", R"("parameters": {"a": "b"})")));
}

// Text maps are treated more mildly than parameters: a broken headline costs only the title, while
// broken parameters cost the whole message, as the init test below shows.
TEST(MailboxRecordTest, AnUnreadableTextMapIsEmptyAndTheRestIsUsed) {
    const auto record = Build(MessageJson(3, R"("type": "offer")",
                                          R"("headline": "{broken", "body": "{\"en\": [\"b\"]}")"));
    // The map itself must exist even when its text was unreadable, because it is dereferenced here
    // without a check.
    EXPECT_TRUE(record.LocalizedTitle->empty());
    EXPECT_EQ(record.LocalizedSubtitle->at("en"), std::vector<std::string>{"b"});
}

TEST(MailboxStoreTest, InitKeepsAnswerOrderAndDropsBrokenMessages) {
    FeatureData data;
    // Message 2 has parameters that are not JSON, so building it fails. The failure must stay with
    // that message: 1 and 3 remain in answer order, and 3 keeps its own headline.
    data.UpdateFromInitData(InitFrom(
        "[" + MessageJson(1) + "," +
        MessageJson(2, R"("type": "news")", R"("parameters": "{not json")") + "," +
        MessageJson(3, R"("type": "news")", R"("headline": "{\"en\": [\"third\"]}")") + "]"));
    EXPECT_EQ(Ids(data), (std::vector<int>{1, 3}));
    EXPECT_EQ(data.Messages()[1]->LocalizedTitle->at("en"), std::vector<std::string>{"third"});
    EXPECT_EQ(data.ModifiedBy(), Mailbox::ModifiedBy::Init);
}

TEST(MailboxStoreTest, TemplatesFollowTheirIdWhenTheTypedReadingSkipsAnElement) {
    FeatureData data;
    // The plain string is skipped by the typed reading, so message 7 is typed element 0 but raw
    // element 1. Pairing templates by position would give 8 the headline "seven"; pairing by id
    // keeps each with its own.
    data.UpdateFromInitData(InitFrom(
        R"(["not a message", )" +
        MessageJson(7, R"("type": "news")", R"("headline": "{\"en\": [\"seven\"]}")") + "," +
        MessageJson(8, R"("type": "news")", R"("headline": "{\"en\": [\"eight\"]}")") + "]"));
    ASSERT_EQ(Ids(data), (std::vector<int>{7, 8}));
    EXPECT_EQ(data.Messages()[0]->LocalizedTitle->at("en"), std::vector<std::string>{"seven"});
    EXPECT_EQ(data.Messages()[1]->LocalizedTitle->at("en"), std::vector<std::string>{"eight"});
}

TEST(MailboxStoreTest, ADuplicatePushIsAppendedAndAReadMarksTheFirst) {
    FeatureData data;
    data.UpdateFromInitData(InitFrom("[" + MessageJson(5) + "]"));
    // The store does not look for an existing id when a push arrives; the second message 5 is
    // appended behind the first.
    data.UpdateFromReceiveData(
        Mailbox::Network::BroadcastStateReceivedResponse::From(json::Value::Parse(MessageJson(5))));
    ASSERT_EQ(Ids(data), (std::vector<int>{5, 5}));
    EXPECT_EQ(data.ModifiedBy(), Mailbox::ModifiedBy::Received);
    // Marking by id stops at the first match. The second copy stays unread, which is why a new
    // message is still reported afterwards.
    data.UpdateFromReadData(5);
    EXPECT_TRUE(data.Messages()[0]->AlreadyRead);
    EXPECT_FALSE(data.Messages()[1]->AlreadyRead);
    EXPECT_TRUE(data.NewMessageAvailable());
}

TEST(MailboxStoreTest, UpdatesRewriteTheKeptRecordOrLeaveItWhole) {
    FeatureData data;
    data.UpdateFromInitData(
        InitFrom("[" +
                 MessageJson(4, R"("type": "news", "rewards": [{"type": "chips", "amount": "9"}])",
                             R"("background": "bg/old.png", "headline": "{\"en\": [\"old\"]}")") +
                 "]"));
    // Holds on to the record itself, so the checks below see changes made in place, and it stays
    // readable after the store has dropped it.
    const auto kept = data.Messages()[0];
    const auto update = [&](const std::string& text) {
        data.UpdateFromUpdateData(
            Mailbox::Network::BroadcastUpdatedResponse::From(json::Value::Parse(text)));
    };
    // Has neither background nor rewards. The title is rewritten, but what the update leaves out
    // survives: the background made from "bg/old.png" and the one reward.
    update(MessageJson(4, R"("type": "news")", R"("headline": "{\"en\": [\"new\"]}")"));
    EXPECT_EQ(kept->LocalizedTitle->at("en"), std::vector<std::string>{"new"});
    EXPECT_EQ(kept->Background, "old");
    EXPECT_EQ(kept->Rewards.size(), 1u);

    // The emitter has no second piece, so building fails. The valid new headline must not get
    // through either: an update applies as a whole or not at all.
    update(MessageJson(4, R"("type": "news")", R"("headline": "{\"en\": [\"broken\"]}")",
                       R"("mobileEmitter": "bad")"));
    EXPECT_EQ(kept->LocalizedTitle->at("en"), std::vector<std::string>{"new"});

    // An unknown id adds no message, yet it is still noted as the latest change, so listeners see
    // an update for 99 while the store holds only 4.
    update(MessageJson(99));
    EXPECT_EQ(data.ModifiedBy(), Mailbox::ModifiedBy::Update);
    EXPECT_EQ(data.IdOfMessageWhichTriggeredAction(), 99);
    EXPECT_EQ(Ids(data), (std::vector<int>{4}));

    // After the delete, 4 is still the id that triggered the change, but no stored message carries
    // it any more, so the lookup returns null. Callers have to expect that after each delete.
    data.UpdateFromDeleteData(4);
    EXPECT_TRUE(data.Messages().empty());
    EXPECT_EQ(kept->Id, 4);
    EXPECT_EQ(data.GetMessageThatTriggeredAction(), nullptr);
}

}  // namespace
}  // namespace mailboxtest
