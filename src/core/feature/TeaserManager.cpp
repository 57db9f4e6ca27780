/*
 * Keeps weak references to the registered teaserables and answers queries by walking them in
 * registration order. The list queries go through Live, which first drops references whose object
 * is gone. Add and Remove change the list before they tell the teaserable and then the manager's
 * listeners, so both already see the new state. Ranking does not use the list: GetTeaserPriority
 * works from the teaser's own teaserable and the running PriorityConfig.
 */
#include "core/feature/TeaserManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/feature/IFeature.h"
#include "core/feature/PriorityConfig.h"
#include "core/feature/Teaser.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"

namespace core::feature {

namespace {
constexpr int kUnlistedPriority = 100;

IFeature& AsFeature(BaseTeaserable& teaserable) {
    auto* feature = dynamic_cast<IFeature*>(&teaserable);
    if (!feature) {
        throw std::logic_error("teaserable '" + teaserable.GetObject().Name() +
                               "' is not a feature");
    }
    return *feature;
}
}  // namespace

std::vector<BaseTeaserable*> TeaserManager::Live() {
    // Purging comes first, so the pointers below are non-null; they hold only while no teaserable
    // is destroyed, so callers use them at once and do not store them.
    std::erase_if(_teaserables, [](const auto& ref) { return !ref; });
    std::vector<BaseTeaserable*> live;
    live.reserve(_teaserables.size());
    for (const auto& ref : _teaserables) {
        live.push_back(ref.Get());
    }
    return live;
}

bool TeaserManager::IsRegistered(const BaseTeaserable& teaserable) const {
    return std::any_of(_teaserables.begin(), _teaserables.end(),
                       [&](const auto& ref) { return ref.Get() == &teaserable; });
}

void TeaserManager::Add(BaseTeaserable& teaserable) {
    // A second Add is a no-op: neither the teaserable nor the listeners hear of it again.
    if (IsRegistered(teaserable)) {
        return;
    }
    _teaserables.emplace_back(&teaserable);
    teaserable.Added();
    try {
        Added.Raise(teaserable);
    } catch (const std::exception& e) {
        foundation::Log::Error(std::string("Teaser added listener failed: ") + e.what());
    }
}

void TeaserManager::Remove(BaseTeaserable& teaserable) {
    auto it = std::find_if(_teaserables.begin(), _teaserables.end(),
                           [&](const auto& ref) { return ref.Get() == &teaserable; });
    if (it == _teaserables.end()) {
        return;
    }
    // Erased before the announcements, because a listener may change the list and make the
    // iterator invalid.
    _teaserables.erase(it);
    teaserable.Removed();
    try {
        Removed.Raise(teaserable);
    } catch (const std::exception& e) {
        foundation::Log::Error(std::string("Teaser removed listener failed: ") + e.what());
    }
}

void TeaserManager::Reload(BaseTeaserable& teaserable) {
    // A registered teaserable moves to the end of the order; an unregistered one is simply added.
    Remove(teaserable);
    Add(teaserable);
}

TeaserList TeaserManager::GetTeaser(TeaserType type) {
    TeaserList teasers;
    for (auto* teaserable : Live()) {
        if (!AsFeature(*teaserable).IsEnabled()) {
            continue;
        }
        // No list and an empty list both add nothing here, while CountTeaser tells them apart.
        if (auto own = teaserable->GetTeaser(type)) {
            teasers.insert(teasers.end(), own->begin(), own->end());
        }
    }
    return teasers;
}

int TeaserManager::CountTeaser(TeaserType type) {
    int count = 0;
    for (auto* teaserable : Live()) {
        if (AsFeature(*teaserable).IsEnabled() && teaserable->GetTeaser(type)) {
            // Counts teaserables, not teasers: one that answers three Lobby teasers adds 1.
            ++count;
        }
    }
    return count;
}

std::optional<TeaserList> TeaserManager::GetTeaserFromFeature(TeaserType type, IFeature& feature) {
    if (!feature.IsEnabled()) {
        return std::nullopt;
    }
    for (auto* teaserable : Live()) {
        // A plain cast instead of AsFeature, so an entry that is no feature is passed over without
        // a throw.
        if (dynamic_cast<IFeature*>(teaserable) == &feature) {
            return teaserable->GetTeaser(type);
        }
    }
    return std::nullopt;
}

int TeaserManager::GetTeaserPriority(const Teasers::Teaser& teaser) {
    auto* teaserable = teaser.AssociatedTeaserable();
    if (!teaserable) {
        return kUnlistedPriority;
    }
    IFeature& feature = AsFeature(*teaserable);
    // -1 stands for "no remote priority"; 0 is a real value and wins over the config.
    if (int remote = feature.RemotePriority(); remote != -1) {
        return remote;
    }
    auto* config = PriorityConfig::Running();
    if (!config) {
        return kUnlistedPriority;
    }
    // Stays empty for kinds without a designers' list, so the search below ends at 100.
    std::vector<IFeature*> order;
    switch (teaser.Type()) {
        case TeaserType::Rotation:
            order = config->RotationTeaser();
            break;
        case TeaserType::Feature:
            order = config->FeatureTeaser();
            break;
        case TeaserType::Tab:
        case TeaserType::TabRight:
            order = config->TabTeaser();
            break;
        case TeaserType::Lobby:
            order = config->LobbyTeaser();
            break;
        case TeaserType::Game:
        case TeaserType::Bar:
        case TeaserType::Big:
        case TeaserType::Fullscreen:
            break;
    }
    auto it = std::find(order.begin(), order.end(), &feature);
    // The third feature in the list gets 2.
    return it == order.end() ? kUnlistedPriority : static_cast<int>(it - order.begin());
}

}  // namespace core::feature
