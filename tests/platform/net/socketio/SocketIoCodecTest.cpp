/*
 * Checks the JSON scanner and the Engine.IO and Socket.IO codecs built around it, purely on
 * strings: no socket or loop takes part. The first tests cover the JSON layer (grammar, nesting,
 * splitting, string decoding), and the later ones cover packets, handshakes and events. Payloads,
 * array elements and arguments are compared as raw text, so key order and inner spacing must
 * survive, while event names and object keys are compared decoded. Grammar and packet headers are
 * table-driven, so a new input is usually just one more row.
 */
#include "platform/net/socketio/SocketIoCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::net {
namespace {

struct JsonCase {
    const char* text;
    bool valid;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// JsonCase. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const JsonCase& c, std::ostream* os) {
    *os << c.text;
}

class JsonValidation : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonValidation, AcceptsExactlyTheJsonGrammar) {
    std::string error;
    EXPECT_EQ(ValidateJson(GetParam().text, &error), GetParam().valid)
        << GetParam().text << " -> " << error;
    if (!GetParam().valid) {
        // A rejection without a message would leave callers nothing to report, so the text is
        // required along with the false result.
        EXPECT_FALSE(error.empty());
    }
}

// Raw literals such as R"("\x")" give the scanner a backslash and a letter, while "\xff" in an
// ordinary literal is a single byte. The byte rows cover a bare control character, a lead byte
// with no continuation, and ed a0 80, which is the surrogate U+D800 written as UTF-8 and therefore
// not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonValidation,
    ::testing::Values(
        JsonCase{"0", true}, JsonCase{"-0.5e+10", true}, JsonCase{"12", true},
        JsonCase{" true ", true}, JsonCase{"null", true}, JsonCase{R"("a\"b\\c\/\u00e9\n")", true},
        JsonCase{"\"\xc3\xa9\"", true}, JsonCase{R"({"a":[1,{"b":null}],"c":"d"})", true},
        JsonCase{"[]", true}, JsonCase{"{}", true}, JsonCase{"", false}, JsonCase{"01", false},
        JsonCase{"1.", false}, JsonCase{"-", false}, JsonCase{"1e", false}, JsonCase{".5", false},
        JsonCase{"tru", false}, JsonCase{"nul", false}, JsonCase{"[1,]", false},
        JsonCase{"[1 2]", false}, JsonCase{"{\"a\"}", false}, JsonCase{"{\"a\":1,}", false},
        JsonCase{"{a:1}", false}, JsonCase{"\"abc", false}, JsonCase{"\"a\x01\"", false},
        JsonCase{R"("\x")", false}, JsonCase{R"("\u12g4")", false}, JsonCase{"\"\xc3\"", false},
        JsonCase{"\"\xed\xa0\x80\"", false}, JsonCase{"\"\xff\"", false}, JsonCase{"1 2", false},
        JsonCase{"[1]]", false}, JsonCase{"[", false}, JsonCase{"{\"a\":", false}));

TEST(JsonScan, RejectsNestingBeyondTheLimitWithoutRecursingFurther) {
    // These brackets are never closed, so the text would fail in any case. Only the message
    // checked below shows that the depth limit stopped the scan, not the end of the input.
    std::string deep(100000, '[');
    std::string error;
    EXPECT_FALSE(ValidateJson(deep, &error));
    EXPECT_NE(error.find("nesting too deep"), std::string::npos);

    // Together with the case above this brackets the limit: 100 levels must pass and 100000 must
    // not.
    std::string ok = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(ValidateJson(ok));
}

TEST(JsonScan, SplitsArrayElementsAsRawTrimmedText) {
    std::vector<std::string_view> elements;
    // Blanks around an element are dropped but those inside it stay: " ,[1, 2]," yields "[1, 2]".
    // Strings keep their quotes, so an element can be passed on as JSON without being encoded
    // again.
    ASSERT_TRUE(SplitJsonArray(R"( [ "x" , {"b":2,"a":1} ,[1, 2],3.5 ] )", elements));
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0], R"("x")");
    EXPECT_EQ(elements[1], R"({"b":2,"a":1})");
    EXPECT_EQ(elements[2], "[1, 2]");
    EXPECT_EQ(elements[3], "3.5");

    elements.clear();
    // The text is valid JSON, but its top level is an object, so there are no elements to split.
    EXPECT_FALSE(SplitJsonArray(R"({"a":1})", elements));
}

// Strings are scanned several bytes at a time: a byte that needs a look must be seen at every
// position of a block, and a quote inside a block must end the string exactly there.
TEST(JsonScan, SeesEveryByteOfAStringWhereverItFalls) {
    struct Case {
        std::string inner;
        bool valid;
    };
    // The two rows with bare quotes fail because the string ends at the first one, leaving text
    // where a comma or bracket must follow. 0x7f is accepted since JSON bars only control
    // characters below 0x20 from strings.
    const std::vector<Case> cases{
        {"\\n", true},
        {"\\u00e9", true},
        {"\xc3\xa9", true},
        {"\xf0\x9f\x98\x80", true},
        {"\\\"", true},
        {"\x01", false},
        {"\x1f", false},
        {"\x7f", true},
        {"\xff", false},
        {"\xc3", false},
        {"\xed\xa0\x80", false},
        {"\\x", false},
        {"\"\"", false},
        {"\"", false},
        {" ", true},
        {"\x80", false},
    };
    // The padding is always 17 bytes in total, so a case keeps its length while the inner bytes
    // move: with before = 3 there are 3 'a', the inner text, then 14 'b'. The range covers each
    // start offset from 0 to 17.
    for (std::size_t before = 0; before < 18; ++before) {
        for (const auto& c : cases) {
            // The elements are views that own no characters, so the text is a named local that
            // outlives the checks on them.
            const std::string text = "[\"" + std::string(before, 'a') + c.inner +
                                     std::string(17 - before, 'b') + "\",1]";
            std::vector<std::string_view> elements;
            std::string error;
            EXPECT_EQ(SplitJsonArray(text, elements, &error), c.valid) << text << " " << error;
            if (c.valid) {
                ASSERT_EQ(elements.size(), 2u) << text;
                // The first element is everything but the leading "[" and the trailing ",1]",
                // which makes 4 bytes. For the inner " " the text has 24 bytes and the element 20:
                // 18 characters and two quotes.
                EXPECT_EQ(elements[0].size(), text.size() - 4) << text;
                EXPECT_EQ(elements[1], "1") << text;
            }
        }
    }
}

TEST(JsonScan, FindsPlaceholdersInDocumentOrder) {
    JsonScanInfo info;
    ASSERT_TRUE(ValidateJson(
        R"([{"x":{"_placeholder":true,"num":1}},{"num":0,"_placeholder":true},)"
        R"({"_placeholder":false,"num":5},{"_placeholder":true,"num":"2"},{"_placeholder":true}])",
        nullptr, &info));
    // The two members may come in either order. An object whose _placeholder is false is not
    // counted at all, while a true one with a missing or non-integer num is recorded as -1, so
    // that a later check can refuse it.
    EXPECT_EQ(info.placeholders, (std::vector<std::int64_t>{1, 0, -1, -1}));
}

TEST(JsonScan, DecodesStringsIncludingSurrogatePairs) {
    struct Case {
        const char* literal;
        std::string decoded;
    };
    // The pair d83d de00 combines to 0x10000 + 0x3d * 0x400 + 0x200 = 0x1f600, four bytes in
    // UTF-8. A lone high surrogate does not fail the call: it decodes to U+FFFD, the bytes ef bf
    // bd.
    for (const auto& c :
         {Case{R"("plain")", "plain"}, Case{R"("a\tb\"c")", "a\tb\"c"},
          Case{R"("\u00e9")", "\xc3\xa9"}, Case{R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
          Case{R"("\ud83d")", "\xef\xbf\xbd"}}) {
        std::string out;
        ASSERT_TRUE(DecodeJsonString(c.literal, out)) << c.literal;
        EXPECT_EQ(out, c.decoded) << c.literal;
    }
    std::string out;
    // The literal must be one whole quoted string: bare text, anything after the closing quote,
    // and a single quote that would have to serve as both ends are refused.
    EXPECT_FALSE(DecodeJsonString("plain", out));
    EXPECT_FALSE(DecodeJsonString(R"("a"b")", out));
    EXPECT_FALSE(DecodeJsonString("\"", out));
}

TEST(JsonScan, QuotesTextSoThatItDecodesBack) {
    const std::string text = "quote\" slash\\ nl\n ctrl\x01 \xc3\xa9";
    std::string literal;
    AppendJsonString(literal, text);
    EXPECT_EQ(literal, "\"quote\\\" slash\\\\ nl\\n ctrl\\u0001 \xc3\xa9\"");
    std::string back;
    ASSERT_TRUE(DecodeJsonString(literal, back));
    EXPECT_EQ(back, text);
}

TEST(JsonScan, VisitsObjectMembersInOrderWithDecodedKeys) {
    std::vector<std::pair<std::string, std::string>> members;
    ASSERT_TRUE(ForEachJsonMember(
        R"({"z":1,"a\u0062":{"n":[]},"m":"x"})",
        [&](std::string_view key, std::string_view value) { members.emplace_back(key, value); }));
    EXPECT_EQ(members, (std::vector<std::pair<std::string, std::string>>{
                           {"z", "1"}, {"ab", R"({"n":[]})"}, {"m", R"("x")"}}));
    EXPECT_FALSE(ForEachJsonMember("[1]", [](auto, auto) {}));
}

struct PacketCase {
    const char* text;
    bool valid;
    SocketIoPacketType type = SocketIoPacketType::Event;
    const char* nsp = "/";
    // -1 stands for a packet without an id; the test maps an empty optional to the same value.
    long long id = -1;
    std::size_t attachments = 0;
    const char* data = "";
};

void PrintTo(const PacketCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class SocketIoPacketDecoding : public ::testing::TestWithParam<PacketCase> {};

TEST_P(SocketIoPacketDecoding, DecodesHeaderAndValidatesPayload) {
    const auto& c = GetParam();
    SocketIoPacket packet;
    std::string error;
    bool ok = DecodeSocketIoPacket(c.text, packet, error);
    // This is fatal on purpose: after a wrong verdict the packet's fields would only add
    // misleading failures.
    ASSERT_EQ(ok, c.valid) << c.text << " -> " << error;
    if (!ok) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(packet.type, c.type);
    EXPECT_EQ(packet.nsp, c.nsp);
    EXPECT_EQ(packet.id ? static_cast<long long>(*packet.id) : -1, c.id);
    EXPECT_EQ(packet.attachments, c.attachments);
    EXPECT_EQ(packet.data, c.data);
    // Encoding what was decoded gives the same packet back.
    EXPECT_EQ(EncodeSocketIoPacket(packet), c.text);
}

using T = SocketIoPacketType;
// A header reads as type, attachment count with "-", namespace with ",", then id. "213[" is type 2
// with id 13, and "61-7[" is type 6 with one attachment and id 7. Among the malformed rows, "3[1]"
// is an ack without an id, "2[1]" an event whose name is no string, and "51-" with num 1 points
// past its only attachment, index 0. The last row's id has 19 digits and is refused although it
// would fit a signed 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Table, SocketIoPacketDecoding,
    ::testing::Values(
        PacketCase{"0", true, T::Connect},
        PacketCase{R"(0{"sid":"abc"})", true, T::Connect, "/", -1, 0, R"({"sid":"abc"})"},
        PacketCase{R"(0/admin,{"sid":"x"})", true, T::Connect, "/admin", -1, 0, R"({"sid":"x"})"},
        PacketCase{"1", true, T::Disconnect}, PacketCase{"1/admin,", true, T::Disconnect, "/admin"},
        PacketCase{R"(2["hello",1,{"b":1,"a":2}])", true, T::Event, "/", -1, 0,
                   R"(["hello",1,{"b":1,"a":2}])"},
        PacketCase{R"(2/chat,12["m"])", true, T::Event, "/chat", 12, 0, R"(["m"])"},
        PacketCase{R"(213["m"])", true, T::Event, "/", 13, 0, R"(["m"])"},
        PacketCase{R"(31[true])", true, T::Ack, "/", 1, 0, "[true]"},
        PacketCase{R"(4{"message":"not allowed"})", true, T::ConnectError, "/", -1, 0,
                   R"({"message":"not allowed"})"},
        PacketCase{R"(4"bad")", true, T::ConnectError, "/", -1, 0, R"("bad")"},
        PacketCase{R"(52-["b",{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])", true,
                   T::BinaryEvent, "/", -1, 2,
                   R"(["b",{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])"},
        PacketCase{R"(50-["b"])", true, T::BinaryEvent, "/", -1, 0, R"(["b"])"},
        PacketCase{R"(61-7[{"_placeholder":true,"num":0}])", true, T::BinaryAck, "/", 7, 1,
                   R"([{"_placeholder":true,"num":0}])"},
        // Malformed.
        PacketCase{"", false}, PacketCase{"7", false}, PacketCase{"x", false},
        PacketCase{"2", false}, PacketCase{"2[]", false}, PacketCase{"2[1]", false},
        PacketCase{"2{\"a\":1}", false}, PacketCase{R"(2["a",])", false},
        PacketCase{R"(2["a"]x)", false}, PacketCase{"1x", false}, PacketCase{"0[1]", false},
        PacketCase{"0{", false}, PacketCase{"4", false}, PacketCase{"41", false},
        PacketCase{"3[1]", false}, PacketCase{"31{}", false}, PacketCase{R"(5["b"])", false},
        PacketCase{R"(5-["b"])", false}, PacketCase{R"(5x-["b"])", false},
        PacketCase{R"(599999-["b"])", false},
        PacketCase{R"(51-["b",{"_placeholder":true,"num":1}])", false},
        PacketCase{R"(51-["b",{"_placeholder":true,"num":-1}])", false},
        PacketCase{R"(51-["b",{"_placeholder":true}])", false},
        PacketCase{R"(21234567890123456789["m"])", false}));

TEST(EngineIoPacket, DecodesTypeAndPayload) {
    EngineIoPacket packet;
    std::string error;
    // The first character alone is the type and the rest is payload, so "2probe" is a ping
    // carrying "probe". Digits above 6 and non-digits are refused below.
    ASSERT_TRUE(DecodeEngineIoPacket("2probe", packet, error));
    EXPECT_EQ(packet.type, EngineIoPacketType::Ping);
    EXPECT_EQ(packet.data, "probe");
    ASSERT_TRUE(DecodeEngineIoPacket("6", packet, error));
    EXPECT_EQ(packet.type, EngineIoPacketType::Noop);
    EXPECT_FALSE(DecodeEngineIoPacket("", packet, error));
    EXPECT_FALSE(DecodeEngineIoPacket("7x", packet, error));
    EXPECT_FALSE(DecodeEngineIoPacket("a", packet, error));
}

TEST(EngineIoHandshake, ReadsSessionAndHeartbeatTimes) {
    EngineIoHandshake handshake;
    std::string error;
    ASSERT_TRUE(DecodeEngineIoHandshake(
        R"({"sid":"s1","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000000})",
        handshake, error))
        << error;
    EXPECT_EQ(handshake.sid, "s1");
    EXPECT_EQ(handshake.pingInterval, 300);
    EXPECT_EQ(handshake.pingTimeout, 200);
    EXPECT_EQ(handshake.maxPayload, 1000000);
}

TEST(EngineIoHandshake, RejectsUnusableHandshakes) {
    // Times must be positive whole JSON numbers: 0, -5, 1.5 and the quoted "1" all fail, as does
    // 99999999999, which is beyond 32 bits. The sid must be present and a string.
    for (const char* json :
         {R"({"pingInterval":300,"pingTimeout":200})",
          R"({"sid":"","pingInterval":1,"pingTimeout":1})",
          R"({"sid":5,"pingInterval":1,"pingTimeout":1})", R"({"sid":"s","pingTimeout":1})",
          R"({"sid":"s","pingInterval":0,"pingTimeout":1})",
          R"({"sid":"s","pingInterval":-5,"pingTimeout":1})",
          R"({"sid":"s","pingInterval":1.5,"pingTimeout":1})",
          R"({"sid":"s","pingInterval":"1","pingTimeout":1})",
          R"({"sid":"s","pingInterval":1,"pingTimeout":99999999999})", "[]", "{", ""}) {
        EngineIoHandshake handshake;
        std::string error;
        EXPECT_FALSE(DecodeEngineIoHandshake(json, handshake, error)) << json;
        EXPECT_NE(error.find("invalid handshake"), std::string::npos) << json;
    }
}

TEST(SocketIoEvent, SplitsNameAndArguments) {
    SocketIoEventParts parts;
    std::string error;
    // Four elements give one name and three arguments. The name is decoded from its escape, but
    // the arguments stay as JSON text.
    ASSERT_TRUE(SplitSocketIoEvent(R"(["n\u0061me",{"z":1,"a":2},"t",[]])", parts, error));
    EXPECT_EQ(parts.name, "name");
    ASSERT_EQ(parts.args.size(), 3u);
    EXPECT_EQ(parts.args[0], R"({"z":1,"a":2})");
    EXPECT_EQ(parts.args[1], R"("t")");
    EXPECT_EQ(parts.args[2], "[]");

    // An event needs a first element, and that element must be a string.
    EXPECT_FALSE(SplitSocketIoEvent("[1]", parts, error));
    EXPECT_FALSE(SplitSocketIoEvent("[]", parts, error));
}

TEST(SocketIoEvent, EncodesFramesKeepingArgumentTextAsGiven) {
    std::string frame;
    std::string error;
    std::vector<std::string> args{R"({"z":1,"a":{"y":2,"b":3}})", "\"t\"", "4"};
    ASSERT_TRUE(EncodeSocketIoEventFrame("command", args, 0, frame, error)) << error;
    // The leading 4 is the Engine.IO message type and the 2 is the Socket.IO event type, so the
    // frame can be sent as it is.
    EXPECT_EQ(frame, R"(42["command",{"z":1,"a":{"y":2,"b":3}},"t",4])");

    ASSERT_TRUE(EncodeSocketIoEventFrame("na\"me", {}, 0, frame, error));
    EXPECT_EQ(frame, R"(42["na\"me"])");

    std::vector<std::string> binaryArgs{SocketIoPlaceholder(1), SocketIoPlaceholder(0)};
    // A nonzero attachment count switches the type to 5 and adds the "2-" prefix. Placeholders may
    // appear in any order as long as their indexes exist.
    ASSERT_TRUE(EncodeSocketIoEventFrame("bin", binaryArgs, 2, frame, error)) << error;
    EXPECT_EQ(frame, R"(452-["bin",{"_placeholder":true,"num":1},{"_placeholder":true,"num":0}])");
}

TEST(SocketIoEvent, RefusesInvalidArgumentsAndDanglingPlaceholders) {
    std::string frame;
    std::string error;
    std::vector<std::string> bad{"{\"a\":1", "1"};
    EXPECT_FALSE(EncodeSocketIoEventFrame("e", bad, 0, frame, error));
    // The message names the offending argument by its zero-based index, here the object that is
    // never closed.
    EXPECT_NE(error.find("argument 0"), std::string::npos);

    std::vector<std::string> empty{""};
    EXPECT_FALSE(EncodeSocketIoEventFrame("e", empty, 0, frame, error));

    // With two attachments the valid indexes are 0 and 1, so 2 is the first one out of range.
    std::vector<std::string> dangling{SocketIoPlaceholder(2)};
    EXPECT_FALSE(EncodeSocketIoEventFrame("e", dangling, 2, frame, error));
    EXPECT_EQ(error, "placeholder refers to no attachment");
}

}  // namespace
}  // namespace platform::net
