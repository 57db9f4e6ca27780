#pragma once
// Data::Rudevav: one rudevav of a game in the catalogue, wrapping the backend's record. The
// amount changes with the socket's rudevav pushes; the joker and jumbo data may be replaced
// by the features that own them.
//
//   auto rudevav = std::make_shared<Data::Rudevav>(config);
//   if (rudevav->Type() == RudevavType::MegaRudevav) { ... }
//   rudevav->SetAmount(1'250'000);
//
// Type is worked out from the record's "type" and "style" on every read (texts compared
// exactly); an unknown type reads as Rudevav with a warning.
//
// Rules: main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/RudevavConfig.h"
#include "core/data/RudevavJoker.h"

namespace core::data {

enum class RudevavType {
    Rudevav = 0,
    JokerRudevav = 1,
    ClubRudevav = 2,
    MegaRudevav = 3,
    JumboRudevav = 4,
    HighrollerRudevav = 5,
};

namespace Data {

class Rudevav {
public:
    explicit Rudevav(network::RudevavConfig config);
    // A new rudevav made from the first entry, or nullptr for none.
    static std::shared_ptr<Rudevav> First(const std::vector<network::RudevavConfig>& configs);

    const std::string& Slug() const { return _config.Slug; }
    bool Active() const { return _config.Active; }
    std::int64_t MinBetAmount() const { return _config.MinBetAmount; }
    std::int32_t MinUserLevel() const { return _config.MinUserLevel; }

    std::int64_t Amount() const { return _config.Amount; }
    void SetAmount(std::int64_t amount) { _config.Amount = amount; }

    // None when the rudevav has no joker data.
    const std::shared_ptr<RudevavJoker>& Joker() const { return _joker; }
    void SetJoker(std::shared_ptr<RudevavJoker> joker) { _joker = std::move(joker); }
    const std::optional<network::RudevavConfig::JumboData>& Jumbo() const { return _jumbo; }
    void SetJumbo(std::optional<network::RudevavConfig::JumboData> jumbo) {
        _jumbo = std::move(jumbo);
    }

    RudevavType Type() const;
    // The kind from the two texts, without the warning.
    static std::optional<RudevavType> TypeOf(const std::string& type, const std::string& style);

    const network::RudevavConfig& Config() const { return _config; }

private:
    network::RudevavConfig _config;
    std::shared_ptr<RudevavJoker> _joker;
    std::optional<network::RudevavConfig::JumboData> _jumbo;
};

}  // namespace Data
}  // namespace core::data
