#pragma once
// The bet-select popups of the rudevav kinds that have their own, registered as the bet-select
// feature registers them while the object lives, so that the play flow's choice is tested
// with the table the client runs with.

#include <string>
#include <utility>
#include <vector>

#include "core/data/BetSelectRegistry.h"

namespace gamestest {

class RegisteredBetSelectPopups {
public:
    RegisteredBetSelectPopups() {
        for (const auto& [kind, address] : Popups()) {
            core::data::BetSelectRegistry::Register(kind, address);
        }
    }
    ~RegisteredBetSelectPopups() {
        for (const auto& entry : Popups()) {
            core::data::BetSelectRegistry::Unregister(entry.first);
        }
    }
    RegisteredBetSelectPopups(const RegisteredBetSelectPopups&) = delete;
    RegisteredBetSelectPopups& operator=(const RegisteredBetSelectPopups&) = delete;

private:
    using RudevavType = core::data::RudevavType;
    static std::vector<std::pair<RudevavType, std::string>> Popups() {
        return {
            {RudevavType::JokerRudevav, "rudevavbet-joker/scenes/JokerRudevavBetSelect"},
            {RudevavType::ClubRudevav, "clubs/scenes/ClubRudevavBetSelect"},
            {RudevavType::MegaRudevav, "megarudevav/scenes/MegaRudevavBetSelect"},
            {RudevavType::JumboRudevav, "jumborudevav/scenes/JumboRudevavBetSelect"},
        };
    }
};

}  // namespace gamestest
