#pragma once
// TeaserManager: the registry of teaserables that want to be shown (App::Teasers, a component
// on the root object). Lists ask it for the teasers of their kind and follow Added and
// Removed.
//
//   feature.AddTeaser();                                   // registers with the manager
//   TeaserList lobby = TeaserManager::Running()->GetTeaser(TeaserType::Lobby);
//   manager.Removed.Subscribe([](BaseTeaserable& t) { ... });
//
// Each registration change is announced first to the teaserable's own listeners (its
// teasers), then to the manager's (the lists). Teaserables are held weakly: a destroyed one
// counts as unregistered.
//
// Rules: main thread only. Every registered teaserable implements IFeature; queries throw
// std::logic_error for one that does not. Running() is the manager that woke last, while it
// lives.

#include <optional>
#include <vector>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/IFeature.h"
#include "core/feature/TeaserType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace core::feature {

class TeaserManager : public platform::engine::Component {
public:
    static TeaserManager* Running() { return _running.Get(); }

    platform::engine::Event<BaseTeaserable&> Added;
    platform::engine::Event<BaseTeaserable&> Removed;

    void Add(BaseTeaserable& teaserable);
    void Remove(BaseTeaserable& teaserable);
    void Reload(BaseTeaserable& teaserable);
    bool IsRegistered(const BaseTeaserable& teaserable) const;

    // The teasers of that kind of every registered, enabled teaserable, in registration
    // order; not sorted.
    TeaserList GetTeaser(TeaserType type);
    // Registered, enabled teaserables that answer a list (also an empty one) for the kind.
    int CountTeaser(TeaserType type);
    // None when the feature is not enabled or not registered.
    std::optional<TeaserList> GetTeaserFromFeature(TeaserType type, IFeature& feature);

    // The remote priority, else the index in the designers' list of the kind, else 100.
    static int GetTeaserPriority(const Teasers::Teaser& teaser);

protected:
    void Awake() override { _running = this; }

private:
    std::vector<BaseTeaserable*> Live();

    inline static platform::engine::Ref<TeaserManager> _running;
    std::vector<platform::engine::Ref<BaseTeaserable>> _teaserables;
};

}  // namespace core::feature
