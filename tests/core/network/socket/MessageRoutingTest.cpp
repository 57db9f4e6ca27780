// The main socket's routing: keys, registration, the events that carry messages, and
// messages that cannot be routed.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MainSocketFixture.h"
#include "core/network/socket/MessageParser.h"

namespace sockettest {
namespace {

namespace json = foundation::json;
using core::network::IMessageParser;
using core::network::MessageParser;

// Checks the way of a message through the main socket: from its fields to a routing key, from the
// key to one parser, and on to the MessageReceived subscribers. The routing tests push text
// through the scripted server and look at three records: seen, filled by Recorder parsers,
// received, filled by the subscription, and the log. Handling finishes inside Push, so no frame
// has to run before the checks. Taking the log empties it, so a comparison covers only the lines
// written since the last take.
class Recorder : public IMessageParser {
public:
    explicit Recorder(std::vector<std::string>& seen, std::string name = "recorder")
        : _seen(seen), _name(std::move(name)) {}
    void ParseMessage(const json::Value& message) override {
        // Recorded before the throw, so a failing message still leaves its trace in seen.
        _seen.push_back(_name + ": " + message["payload"].ToText());
        if (message["payload"].ToText() == "boom") {
            throw std::runtime_error("cannot read boom");
        }
    }

private:
    std::vector<std::string>& _seen;
    std::string _name;
};

TEST(RoutingKey, JoinsSTargetAndTypeWithUnderscores) {
    struct Case {
        const char* message;
        const char* key;
    };
    // A missing or null part becomes empty text but keeps its underscore, so {} gives "__" and a
    // lone type x gives "__x". Values that are not text are written out: 1, true and "n" give
    // "1_true_n".
    for (const auto& c : {
             Case{R"({"s":"suite","target":"user","type":"wallet","payload":{}})",
                  "suite_user_wallet"},
             Case{R"({"target":"user","type":"mailbox"})", "_user_mailbox"},
             Case{R"({"s":null,"target":"broadcast","type":"mailbox"})", "_broadcast_mailbox"},
             Case{R"({"s":"unknown","target":"user","type":"treasureHunt"})",
                  "unknown_user_treasureHunt"},
             Case{R"({"type":"x"})", "__x"},
             Case{R"({})", "__"},
             Case{R"({"s":1,"target":true,"type":"n"})", "1_true_n"},
         }) {
        EXPECT_EQ(MessageParser::RoutingKey(json::Value::Parse(c.message)), c.key) << c.message;
    }
}

class MessageRoutingTest : public MainSocketTest {
protected:
    void SetUp() override {
        Open();
        // Drops the lines written while connecting, so that tests can compare the whole log.
        log.Take();
    }
    std::vector<std::string> seen;
    std::vector<std::string> received;
    platform::engine::Subscription subscription = socket.MessageReceived.SubscribeScoped(
        [this](const json::Value& message) { received.push_back(message["type"].ToText()); });
};

TEST_F(MessageRoutingTest, MessagesReachTheirKeysParserThenTheSubscribers) {
    socket.AddParser("_user_mailbox", std::make_shared<Recorder>(seen));
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"Log: [mainsocket] Parser _user_mailbox added."}));

    const std::string message = R"({"target":"user","type":"mailbox","payload":"hi"})";
    Push(message);
    EXPECT_EQ(seen, (std::vector<std::string>{"recorder: hi"}));
    EXPECT_EQ(received, (std::vector<std::string>{"mailbox"}));
    // The complete log of one routed message: its text first, then the key whose parser takes it.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "Log: [mainsocket] message: " + message,
                              "Log: [mainsocket] parsing data with: _user_mailbox",
                          }));
}

TEST_F(MessageRoutingTest, TheThreeEventsAndTextArgumentsRouteAlike) {
    socket.AddParser("_user_mailbox", std::make_shared<Recorder>(seen));
    Push(R"({"target":"user","type":"mailbox","payload":"object"})", "message");
    Push(R"({"target":"user","type":"mailbox","payload":"on u"})", "u");
    Push(R"({"target":"user","type":"mailbox","payload":"on b"})", "b");
    // The argument is a JSON string with escaped quotes; the log line below shows it unescaped.
    Push(R"("{\"target\":\"user\",\"type\":\"mailbox\",\"payload\":\"text\"}")");
    Push(R"({"target":"user","type":"mailbox","payload":"other event"})", "news");
    EXPECT_EQ(seen, (std::vector<std::string>{"recorder: object", "recorder: on u",
                                              "recorder: on b", "recorder: text"}));
    EXPECT_TRUE(log.Has(R"(message: {"target":"user","type":"mailbox","payload":"text"})"))
        << "a text argument is printed and routed as it is";
}

TEST_F(MessageRoutingTest, AnUnregisteredKeyWarnsAndStillReachesTheSubscribers) {
    const std::string message = R"({"s":"suite","target":"user","type":"loyalty","payload":1})";
    Push(message);
    EXPECT_TRUE(log.Has(
        "Warning: [mainsocket] parser for: suite_user_loyalty not defined in data: " + message));
    // A key without a parser is no failure: the subscribers still get the message, unlike one that
    // is dropped or whose parser throws.
    EXPECT_EQ(received, (std::vector<std::string>{"loyalty"}));
}

TEST_F(MessageRoutingTest, AKeyKeepsItsFirstParser) {
    // The socket has its own parser for this key from the start, so the added one is refused with
    // a warning.
    socket.AddParser("suite_user_wallet", std::make_shared<Recorder>(seen, "second"));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "Warning: [mainsocket] Parser suite_user_wallet already added."}));
    Push(
        R"({"s":"suite","target":"user","type":"wallet","payload":{"user":{"wallet":{"chips":9}}}})");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(sinks.Take(), (std::vector<std::string>{"WalletChips 9 @0.00", "WalletReal 0 @0.00"}))
        << "the built-in wallet parser still handles it";

    socket.AddParser("_user_x", std::make_shared<Recorder>(seen, "first"));
    // The same rule holds between two parsers added from outside: the first stays until its key is
    // removed.
    socket.AddParser("_user_x", std::make_shared<Recorder>(seen, "second"));
    Push(R"({"target":"user","type":"x","payload":"p"})");
    EXPECT_EQ(seen, (std::vector<std::string>{"first: p"}));
}

TEST_F(MessageRoutingTest, RemovingAKeyLogsAlwaysAndUnroutesIt) {
    // Nothing is registered under this key, yet the removal is logged and the built-in parsers
    // stay.
    socket.RemoveParser("_user_never");
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"Log: [mainsocket] Parser _user_never removed."}));
    EXPECT_TRUE(socket.Parser().HasParser("suite_user_payload"));

    socket.AddParser("_user_mailbox", std::make_shared<Recorder>(seen));
    socket.RemoveParser("_user_mailbox");
    EXPECT_FALSE(socket.Parser().HasParser("_user_mailbox"));
    Push(R"({"target":"user","type":"mailbox","payload":"late"})");
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Has("parser for: _user_mailbox not defined"));
}

TEST_F(MessageRoutingTest, MessagesThatCannotBeRoutedEndThereAndTheSocketGoesOn) {
    socket.AddParser("_user_mailbox", std::make_shared<Recorder>(seen));
    struct Case {
        const char* argument;
        const char* line;
    };
    // The first four never get a key: text that is not JSON, then an array, an array inside text
    // and a number. The last one is routed and fails inside its parser, so it is logged as an
    // error with the key and the exception's text.
    for (const auto& c : {
             Case{R"("not json")", "Warning: [mainsocket] Message dropped, "},
             Case{R"([1,2])", "Warning: [mainsocket] Message dropped, not a JSON object"},
             Case{R"("[1,2]")", "Warning: [mainsocket] Message dropped, not a JSON object"},
             Case{R"(7)", "Warning: [mainsocket] Message dropped, not a JSON object"},
             Case{R"({"target":"user","type":"mailbox","payload":"boom"})",
                  "Error: [mainsocket] Message _user_mailbox not handled: cannot read boom"},
         }) {
        Push(c.argument);
        EXPECT_TRUE(log.Has(c.line)) << c.argument << "\n" << ::testing::PrintToString(log.lines);
        // Several cases expect the same line, so the log is emptied to keep one case from passing
        // on the line of another.
        log.Take();
    }
    EXPECT_TRUE(received.empty()) << "failed messages are not raised";
    // Written as a raw packet because the Push helper puts an argument into every event.
    server.Last().Text(R"(42["message"])");
    EXPECT_TRUE(log.Has("Message dropped, ")) << "an event without argument";

    Push(R"({"target":"user","type":"mailbox","payload":"fine"})");
    EXPECT_EQ(seen.back(), "recorder: fine");
    EXPECT_EQ(received, (std::vector<std::string>{"mailbox"}));
    EXPECT_EQ(socket.SocketState(), platform::net::SocketIoState::Open);
}

TEST_F(MessageRoutingTest, BinaryEventsAreIgnoredWhateverTheirName) {
    socket.AddParser("_user_mailbox", std::make_shared<Recorder>(seen));
    // In Socket.IO 45 marks a binary event and the digit before the dash counts its attachments,
    // so this one is complete only once a binary frame follows.
    server.Last().Text(
        R"(451-["message",{"target":"user","type":"mailbox","payload":"bin"},{"_placeholder":true,"num":0}])");
    // Completes the event above. Without it the silence would only show that the event was still
    // waiting for its attachment.
    server.Last().Binary("\x01\x02");
    // Announces no attachment, so it is complete at once and is ignored for its packet type alone.
    server.Last().Text(R"(450-["message",{"target":"user","type":"mailbox","payload":"bin0"}])");
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(received.empty());
    // Ignored events do not even get the line that prints a routed message.
    EXPECT_FALSE(log.Has("message: "));
}

TEST_F(MessageRoutingTest, HandlersMayBeAddedBeforeTheSocketConnectsAndSurviveReconnects) {
    // SetUp has already connected, so the socket is closed first. The parser is then added while
    // there is no connection, and it belongs to the socket, not to the connection that Open makes
    // next.
    socket.Close();
    socket.AddParser("_user_mailbox", std::make_shared<Recorder>(seen));
    Open();
    Push(R"({"target":"user","type":"mailbox","payload":"after"})");
    EXPECT_EQ(seen, (std::vector<std::string>{"recorder: after"}));
}

}  // namespace
}  // namespace sockettest
