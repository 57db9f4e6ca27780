#include "core/data/Rudevav.h"

#include "foundation/Log.h"

namespace core::data::Data {

Rudevav::Rudevav(network::RudevavConfig config) : _config(std::move(config)) {
    if (_config.Joker) {
        _joker = std::make_shared<RudevavJoker>(RudevavJoker::FromResponse(*_config.Joker));
    }
    _jumbo = _config.Jumbo;
}

std::shared_ptr<Rudevav> Rudevav::First(const std::vector<network::RudevavConfig>& configs) {
    return configs.empty() ? nullptr : std::make_shared<Rudevav>(configs.front());
}

std::optional<RudevavType> Rudevav::TypeOf(const std::string& type, const std::string& style) {
    if (type == "internal") {
        if (style == "highroller") {
            return RudevavType::HighrollerRudevav;
        }
        if (style == "mega-rudevav") {
            return RudevavType::MegaRudevav;
        }
        return RudevavType::Rudevav;
    }
    if (type == "joker") {
        return RudevavType::JokerRudevav;
    }
    if (type == "club-rudevav") {
        return RudevavType::ClubRudevav;
    }
    if (type == "jumbo") {
        return RudevavType::JumboRudevav;
    }
    return std::nullopt;
}

RudevavType Rudevav::Type() const {
    if (auto type = TypeOf(_config.Type, _config.Style)) {
        return *type;
    }
    foundation::Log::Warning("The Rudevav for " + _config.Slug +
                             " has no matching Rudevav Style! Returning default Rudevav.");
    return RudevavType::Rudevav;
}

}  // namespace core::data::Data
