#pragma once
// BaseTeaserable: a component that offers teasers by kind and registers with the teaser
// manager. The base of every feature (BaseFeature<T>) and of the remote teasers.
//
//   class Shop : public BaseFeature<Shop> {
//       std::optional<TeaserList> GetLobbyTeaser() override {
//           return CreateTeaserList(TeaserType::Lobby, "shop/teasers/LobbyTeaser");
//       }
//   };
//
// The getters build new teaser objects on every call. A teaser listens to its teaserable's
// TeaserableRemoved only while the teaser itself lives, so teasers that nobody holds any
// more cost the teaserable nothing.
//
// Rules: main thread only. Every teaserable that reaches the manager also implements IFeature.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/feature/TeaserType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace core::Teasers {
class Teaser;
}

namespace core::feature {

using TeaserList = std::vector<std::shared_ptr<Teasers::Teaser>>;

class BaseTeaserable : public platform::engine::Component {
public:
    // Raised by the teaser manager when it registers or drops this teaserable.
    platform::engine::Event<> TeaserableRemoved;
    platform::engine::Event<> TeaserableAdded;

    // Registers with the running teaser manager.
    virtual void AddTeaser();
    void RemoveTeaser();
    // Remove, then the virtual AddTeaser: every list rebuilds this teaserable's teasers.
    void RefreshTeaser();

    // The kind's getter, filtered by each teaser's condition at this moment; none when the
    // getter answers none.
    virtual std::optional<TeaserList> GetTeaser(TeaserType type);

    virtual std::optional<TeaserList> GetLobbyTeaser() { return std::nullopt; }
    virtual std::optional<TeaserList> GetBigTeaser() { return std::nullopt; }
    virtual std::optional<TeaserList> GetBarTeaser() { return std::nullopt; }
    virtual std::optional<TeaserList> GetTabRightTeaser() { return std::nullopt; }
    virtual std::optional<TeaserList> GetTabTeaser() { return std::nullopt; }
    virtual std::optional<TeaserList> GetGameTeaser() { return std::nullopt; }
    virtual std::optional<TeaserList> GetRotationTeaser() { return std::nullopt; }
    virtual std::optional<TeaserList> GetFeatureTeaser() { return std::nullopt; }

    // A negative priority takes TeaserManager::GetTeaserPriority; no condition is always true.
    std::shared_ptr<Teasers::Teaser> CreateTeaser(TeaserType type, std::string address,
                                                  int priority = -1,
                                                  std::function<bool()> condition = {});
    TeaserList CreateTeaserList(TeaserType type, std::string address, int priority = -1,
                                std::function<bool()> condition = {});

    // Raise TeaserableAdded / TeaserableRemoved.
    void Added() { TeaserableAdded.Raise(); }
    void Removed() { TeaserableRemoved.Raise(); }

protected:
    // Run when the component is destroyed. Overrides of OnDestroy call the base.
    virtual void OnTeaserableDestroy() {}
    void OnDestroy() override { OnTeaserableDestroy(); }
};

}  // namespace core::feature
