/*
 * Keeps one replaceable source function in a process-wide static and asks it for the game
 * catalogue, with the running data manager as the fallback.
 */
#include "features/lobby/rudevavbar/RudevavCatalogue.h"

#include <utility>

#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"

namespace features::lobby {

namespace {

RudevavCatalogue::Source& Installed() {
    static RudevavCatalogue::Source source;
    return source;
}

}  // namespace

void RudevavCatalogue::SetSource(Source source) {
    Installed() = std::move(source);
}

core::data::GamesManager* RudevavCatalogue::Get() {
    // An installed source decides alone: a null from it is returned as it is, without the
    // fallback.
    if (const auto& source = Installed()) {
        return source();
    }
    auto* data = core::data::DataManager::Running();
    return data ? &data->Games() : nullptr;
}

}  // namespace features::lobby
