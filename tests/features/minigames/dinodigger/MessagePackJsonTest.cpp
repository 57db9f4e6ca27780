// The MessagePack reader of the digging socket: maps, arrays, numbers, nil and strings of every
// length become the JSON value; whatever JSON cannot hold, malformed bytes and trailing bytes
// are refused with a reason. The accepted bytes were written by the emulator's encoder.

#include "features/minigames/dinodigger/MessagePackJson.h"

#include <gtest/gtest.h>

#include <string>

#include "features/minigames/dinodigger/DigMaps.h"

namespace dinodiggertest {
namespace {

namespace MessagePackJson = features::minigames::DinoDigger::MessagePackJson;

// Checks the MessagePack decoder with two tables of hex-written input: in one the decoded value
// must dump to a given JSON text, in the other decoding must throw an error that names its reason.
// Both pass through FromHex and then Decode, and the row's name goes into the trace so that a
// failure tells which row broke. A null JSON text leaves the dump unchecked; the two long strings
// use it and are compared by index after the loop. The last test decodes nesting of exactly the
// bound, the neighbour of the refused row that is one level deeper.
struct Accepted {
    const char* name;
    std::string hex;
    const char* json;
};

// Writes out long payloads from one byte's hex: "78" taken 40 times is forty letters x, and the
// length byte before it in the str8 row is 28, hex for 40. The str16 row does the same with 012c
// for 300.
std::string Repeated(std::string_view hexByte, int times) {
    std::string hex;
    for (int i = 0; i < times; ++i) {
        hex += hexByte;
    }
    return hex;
}

TEST(MessagePackJsonTest, EncodedValuesBecomeTheirJson) {
    const Accepted cases[] = {
        {"nested map", "81a16181a162920181a163c0", R"({"a":{"b":[1,{"c":null}]}})"},
        {"negative int16", "81a16ed1ff7f", R"({"n":-129})"},
        {"float64", "81a166cb3ff8000000000000", R"({"f":1.5})"},
        {"nil", "81a17ac0", R"({"z":null})"},
        {"booleans", "82a174c3a166c2", R"({"t":true,"f":false})"},
        {"uint64 inside the signed range", "81a175cf001fffffffffffff", R"({"u":9007199254740991})"},
        {"str8", "81a173d928" + Repeated("78", 40), nullptr},
        {"str16", "81a173da012c" + Repeated("79", 300), nullptr},
        {"empty map", "80", "{}"},
        {"UTF-8 text", "81a173a5c3a4e282ac", "{\"s\":\"\u00e4\u20ac\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = MessagePackJson::Decode(FromHex(c.hex));
        if (c.json) {
            EXPECT_EQ(value.Dump(), c.json);
        }
    }
    // These indexes depend on the table's order: row 6 is str8 and row 7 is str16, so a row
    // inserted before them changes what is read here.
    EXPECT_EQ(MessagePackJson::Decode(FromHex(cases[6].hex))["s"].AsString(), std::string(40, 'x'));
    EXPECT_EQ(MessagePackJson::Decode(FromHex(cases[7].hex))["s"].AsString(),
              std::string(300, 'y'));
}

struct Refused {
    const char* name;
    std::string hex;
    const char* reason;
};

TEST(MessagePackJsonTest, WhatJsonCannotHoldIsRefusedWithItsReason) {
    // Byte 91 opens an array of one element, so this is a nil inside MaxDepth + 1 arrays, one more
    // than the last test reads.
    const std::string deep = Repeated("91", MessagePackJson::MaxDepth + 1) + "c0";
    const Refused cases[] = {
        {"integer map key", "8101a178", "map key that is not a string"},
        {"nested integer key", "81a16181c3c0", "map key that is not a string"},
        {"ext value", "81a165d40102", "ext value"},
        {"binary value", "81a162c4020102", "binary value"},
        {"uint64 past int64", "81a175cfffffffffffffffff", "past the signed 64-bit range"},
        {"never-used byte", "c10001", "malformed MessagePack"},
        {"truncated map", "82a161", "malformed MessagePack"},
        {"array announcing more than the bytes", "dd7fffffff01", "malformed MessagePack"},
        {"bytes after the value", "80c0", "1 bytes after the value"},
        {"nesting past the bound", deep, "nesting deeper than 64"},
        {"no bytes", "", "no bytes"},
        {"NaN", "81a166cb7ff8000000000000", "not finite"},
        {"string not UTF-8", "81a173a2c328", "string that is not UTF-8"},
        {"overlong UTF-8", "81a173a2c0af", "string that is not UTF-8"},
        {"key not UTF-8", "81a1ffc0", "map key that is not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            MessagePackJson::Decode(FromHex(c.hex));
            // Reached when Decode returns instead of throwing, so a wrongly accepted input fails
            // its row.
            ADD_FAILURE() << "accepted";
        } catch (const MessagePackJson::Error& e) {
            // The reason has to occur somewhere in the message, so a row can name a part such as
            // "past the signed 64-bit range".
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(MessagePackJsonTest, NestingUpToTheBoundIsRead) {
    const auto value =
        MessagePackJson::Decode(FromHex(Repeated("91", MessagePackJson::MaxDepth) + "c0"));
    EXPECT_TRUE(value.IsArray());
}

}  // namespace
}  // namespace dinodiggertest
