#pragma once
// MessagePack maps of the digging socket as the emulator's encoder writes them (hex), for the
// tests of the service and the event.

#include <string>
#include <string_view>

namespace dinodiggertest {

inline std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

namespace maps {
// {"status": "playing"}
inline constexpr std::string_view Playing = "81a6737461747573a7706c6179696e67";
// {"status": "pending"}
inline constexpr std::string_view Pending = "81a6737461747573a770656e64696e67";
// {"status": "paused"}
inline constexpr std::string_view Paused = "81a6737461747573a6706175736564";
// {"status": "inactive"}
inline constexpr std::string_view Inactive = "81a6737461747573a8696e616374697665";
// {"status": "playing", "gameData": {"stages": {"current": 1, "total": 3,
//  "map": [[{"x": 2, "y": 5, "status": "dig", "userId": "u1"}]]}}}
inline constexpr std::string_view PlayingWithGame =
    "82a6737461747573a7706c6179696e67a867616d654461746181a673746167657383a763757272656e7401a574"
    "6f74616c03a36d6170919184a17802a17905a6737461747573a3646967a6757365724964a27531";
// {"status": "game-quit", "gameData": {"shop": []}, "lastGame": {"stats": {"digUps": 3}},
//  "userData": {"xRayAmount": 2, "ShovelAmount": 4}, "gameUserData": {"xRay": {"tiles":
//  [{"x": 1, "y": 1}]}, "shovel": {"amount": 2, "max": 3, "progress": 40}}}
inline constexpr std::string_view Everything =
    "85a6737461747573a967616d652d71756974a867616d654461746181a473686f7090a86c61737447616d6581a5"
    "737461747381a664696755707303a8757365724461746182aa78526179416d6f756e7402ac53686f76656c416d"
    "6f756e7404ac67616d65557365724461746182a47852617981a574696c65739182a17801a17901a673686f7665"
    "6c83a6616d6f756e7402a36d617803a870726f677265737328";
// {"gameUserData": {"shovel": {"AMOUNT": 1}}}
inline constexpr std::string_view ShovelOnly =
    "81ac67616d65557365724461746181a673686f76656c81a6414d4f554e5401";
// {"userData": {"XRAYAMOUNT": 7, "shovelamount": 2}}
inline constexpr std::string_view UserDataAnyCase =
    "81a8757365724461746182aa58524159414d4f554e5407ac73686f76656c616d6f756e7402";
// {"gameData": 5}
inline constexpr std::string_view GameDataNumber = "81a867616d654461746105";
// {"status": 5}
inline constexpr std::string_view StatusNumber = "81a673746174757305";
// {}
inline constexpr std::string_view Empty = "80";
// {1: "x"}
inline constexpr std::string_view IntegerKey = "8101a178";
// no MessagePack
inline constexpr std::string_view Garbage = "c10001";
}  // namespace maps

}  // namespace dinodiggertest
