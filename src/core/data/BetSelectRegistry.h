#pragma once
// BetSelectRegistry: which bet-select popup the play flow opens for the kind of a session's
// first rudevav (namespace core::data). The popups are a feature's scenes: the feature that
// builds them registers the address of each kind it has a popup for, once at start-up, so that
// the games manager names none of them:
//
//   BetSelectRegistry::Register(RudevavType::JumboRudevav, "jumborudevav/scenes/...");
//   BetSelectRegistry::AddressFor(RudevavType::JumboRudevav);       // that address
//   BetSelectRegistry::AddressFor(RudevavType::HighrollerRudevav);  // DefaultAddress
//
// A kind nobody registered opens core's default, the plain rudevav popup. A session without
// rudevavs and one with three have fixed popups of their own (NoRudevavAddress,
// TripleRudevavAddress). Registering a kind again replaces its address; Unregister drops it.
//
// Rules: main thread only; registrations are process-wide.

#include <optional>
#include <string>
#include <string_view>

#include "core/data/Rudevav.h"

namespace core::data {

class BetSelectRegistry {
public:
    static constexpr std::string_view DefaultAddress = "rudevavbet/scenes/RudevavBetSelect";
    static constexpr std::string_view NoRudevavAddress = "rudevavbet/scenes/BetSelect";
    static constexpr std::string_view TripleRudevavAddress =
        "rudevavbet/scenes/TripleRudevavBetSelect";

    // --- Filled by the features
    static void Register(RudevavType kind, std::string address);
    static void Unregister(RudevavType kind);

    // --- Read by the play flow
    // The address registered for the kind, none when nobody registered one.
    static std::optional<std::string> Find(RudevavType kind);
    // The registered address, else DefaultAddress.
    static std::string AddressFor(RudevavType kind);
};

}  // namespace core::data
