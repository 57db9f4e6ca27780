#pragma once
// The payment box's chests as the backend sends them (namespace features::shop::PaymentBox):
// the answer of "payment-box/get" and "payment-box/collect" (DataResponse) and the progress
// push "suite_user_payment-box" (SocketResponse). Read without regard to case; a missing key
// keeps its default.
//
//   auto answer = foundation::json::Read<DataResponse>(json, "payment-box/get");
//   BoxStatus status = chest.Status();     // throws std::invalid_argument on an unknown text
//   int index = chest.Index();             // "paymentbox_3" -> 3; throws without "_"
//
// Status texts, in the order of BoxStatus: "open", "active", "collectable", "collected",
// "closed". The type is "paymentbox_" and the chest index; an unreadable index reads 0.
//
// Rules: plain values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::shop::PaymentBox {

enum class BoxStatus { Open = 0, Active = 1, Collectable = 2, Collected = 3, Closed = 4 };

// The status of a text; throws std::invalid_argument("invalid box status string!").
BoxStatus ParseBoxStatus(std::string_view text);
std::string_view BoxStatusName(BoxStatus status);

struct BoxData {
    std::int32_t Order = 0;
    std::string Name;
    std::string Type;
    std::int32_t Progress = 0;
    std::vector<core::data::SerializedReward> Rewards;
    std::vector<std::vector<std::string>> Info;
    std::string StatusString;

    BoxStatus Status() const { return ParseBoxStatus(StatusString); }
    // Throws std::invalid_argument("Cannot fetch index from type") for a type without "_".
    int Index() const;
    bool IsXMasBox() const { return Index() > 4; }

    static void Map(foundation::json::Mapper<BoxData>& m);
};

struct PaymentBoxData {
    bool IsFeatureEnabled = true;
    std::vector<BoxData> Active;
    std::vector<BoxData> Open;

    static void Map(foundation::json::Mapper<PaymentBoxData>& m);
};

struct DataResponse : core::network::BaseResponse {
    PaymentBoxData Data;

    static void Map(foundation::json::Mapper<DataResponse>& m);
};

struct SocketResponse {
    std::int32_t Progress = 0;
    bool DisplaySidebar = false;
    bool BoxBought = false;
    std::string StringStatus;

    BoxStatus Status() const { return ParseBoxStatus(StringStatus); }

    static void Map(foundation::json::Mapper<SocketResponse>& m);
};

// The chests whose status and index read, in their order; each other one is logged with the
// reason it cannot be read and left out.
std::vector<BoxData> ReadableBoxes(std::vector<BoxData> boxes);

}  // namespace features::shop::PaymentBox
