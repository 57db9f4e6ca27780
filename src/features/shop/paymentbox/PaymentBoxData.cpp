/*
 * Maps the backend's JSON onto plain structs and filters out chests that the feature could not
 * use. Status and chest index stay raw text in the structs and are parsed anew at each call.
 * ReadableBoxes runs both parsers once per chest, so a chest that passed can later be asked for
 * either without a throw, as long as its texts stay the same.
 */
#include "features/shop/paymentbox/PaymentBoxData.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "features/shop/paymentbox/PaymentBoxLogChannel.h"
#include "foundation/Log.h"

namespace features::shop::PaymentBox {

namespace {

// The position of a text is the numeric value of its BoxStatus, so table and enum must change
// together: "collectable" stands at 2, as does BoxStatus::Collectable.
constexpr std::array<std::string_view, 5> kStatusTexts = {"open", "active", "collectable",
                                                          "collected", "closed"};

}  // namespace

BoxStatus ParseBoxStatus(std::string_view text) {
    for (std::size_t i = 0; i < kStatusTexts.size(); ++i) {
        if (text == kStatusTexts[i]) {
            return static_cast<BoxStatus>(i);
        }
    }
    throw std::invalid_argument("invalid box status string!");
}

std::string_view BoxStatusName(BoxStatus status) {
    // at() answers a value cast from outside the enum with std::out_of_range instead of reading
    // past the table.
    return kStatusTexts.at(static_cast<std::size_t>(status));
}

int BoxData::Index() const {
    const auto underscore = Type.find('_');
    if (Type.empty() || underscore == std::string::npos) {
        throw std::invalid_argument("Cannot fetch index from type");
    }
    // The number starts after the first underscore and must fill the rest of the text:
    // "paymentbox_12" gives 12, while "paymentbox_3b" and "paymentbox_" give 0.
    const std::string_view digits = std::string_view(Type).substr(underscore + 1);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return error == std::errc() && end == digits.data() + digits.size() ? index : 0;
}

std::vector<BoxData> ReadableBoxes(std::vector<BoxData> boxes) {
    std::vector<BoxData> readable;
    readable.reserve(boxes.size());
    for (auto& box : boxes) {
        try {
            // Both calls are made for their exceptions alone. The move comes last, so a chest is
            // taken only once both have passed.
            box.Status();
            box.Index();
            readable.push_back(std::move(box));
        } catch (const std::invalid_argument& error) {
            foundation::Log::Error(error.what(), LogChannelName);
        }
    }
    return readable;
}

}  // namespace features::shop::PaymentBox

namespace features::shop::PaymentBox {

void BoxData::Map(foundation::json::Mapper<BoxData>& m) {
    m.Field("Order", &BoxData::Order);
    m.Field("Name", &BoxData::Name);
    m.Field("Type", &BoxData::Type);
    m.Field("Progress", &BoxData::Progress);
    m.Field("Rewards", &BoxData::Rewards);
    m.Field("Info", &BoxData::Info);
    m.Field("StatusString", &BoxData::StatusString).Key("status");
}

void PaymentBoxData::Map(foundation::json::Mapper<PaymentBoxData>& m) {
    m.Field("IsFeatureEnabled", &PaymentBoxData::IsFeatureEnabled);
    m.Field("Active", &PaymentBoxData::Active);
    m.Field("Open", &PaymentBoxData::Open);
}

void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("Data", &DataResponse::Data);
}

void SocketResponse::Map(foundation::json::Mapper<SocketResponse>& m) {
    m.Field("Progress", &SocketResponse::Progress);
    m.Field("DisplaySidebar", &SocketResponse::DisplaySidebar);
    m.Field("BoxBought", &SocketResponse::BoxBought);
    m.Field("StringStatus", &SocketResponse::StringStatus).Key("status");
}

}  // namespace features::shop::PaymentBox
