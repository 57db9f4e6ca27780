// The bet-select popups, and which of them the play flow opens for each rudevav kind (a kind
// not listed opens the play flow's plain rudevav popup).

#include "core/data/BetSelectRegistry.h"
#include "core/feature/FeatureRegistry.h"
#include "features/lobby/betselect/BetSelectContent.h"
#include "features/lobby/betselect/BetSelectLogChannel.h"

namespace {

void RegisterPopups() {
    using core::data::BetSelectRegistry;
    using core::data::RudevavType;
    namespace lobby = features::lobby;
    BetSelectRegistry::Register(RudevavType::JokerRudevav,
                                std::string(lobby::JokerRudevavBetSelectAddress));
    BetSelectRegistry::Register(RudevavType::ClubRudevav,
                                std::string(lobby::ClubRudevavBetSelectAddress));
    BetSelectRegistry::Register(RudevavType::MegaRudevav,
                                std::string(lobby::MegaRudevavBetSelectAddress));
    BetSelectRegistry::Register(RudevavType::JumboRudevav,
                                std::string(lobby::JumboRudevavBetSelectAddress));
}

}  // namespace

CASINO_FEATURE_REGISTRATION(lobby, betselect) {
    registration.AddContent(&features::lobby::RegisterBetSelectContent);
    registration.AddLogChannel(features::lobby::BetSelectLogChannel);
    registration.AddHooks(&RegisterPopups);
}
