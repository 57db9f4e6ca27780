#include "features/shop/paymentbox/PaymentBoxData.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "features/shop/paymentbox/PaymentBoxLogChannel.h"
#include "foundation/Log.h"

namespace features::shop::PaymentBox {

namespace {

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
    return kStatusTexts.at(static_cast<std::size_t>(status));
}

int BoxData::Index() const {
    const auto underscore = Type.find('_');
    if (Type.empty() || underscore == std::string::npos) {
        throw std::invalid_argument("Cannot fetch index from type");
    }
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
