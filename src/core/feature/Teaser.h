#pragma once
// Teaser: one small advertising view of a teaserable, as a list shows it: where its view
// template lives, its kind, its priority (lower first) and a condition checked when a list
// asks for teasers.
//
//   auto teaser = feature.CreateTeaser(TeaserType::Lobby, "shop/teasers/LobbyTeaser");
//   teaser->Removed.Subscribe([&] { list.Drop(teaser); });
//   teaser->Load([&](Object& view) { list.Show(view); });
//
// A teaser is Live until its teaserable leaves the teaser manager (or Remove is called), then
// Removed for good. It follows its teaserable's TeaserableRemoved only while it lives itself.
//
// Rules: main thread only; held through std::shared_ptr (lists share teasers).

#include <functional>
#include <memory>
#include <string>

#include "core/feature/TeaserType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace core::feature {
class BaseTeaserable;
}

namespace core::Teasers {

class Teaser : public std::enable_shared_from_this<Teaser> {
public:
    // Makes the view object of a teaser: calls back once with the instantiated object and
    // whether preloading its skinned content reported errors, or with null when there is no
    // object. Set by the asset layer's owner; without one Load does nothing.
    using ViewLoader =
        std::function<void(const std::string& address,
                           std::function<void(platform::engine::Object*, bool hadErrors)>)>;
    // Hands the loaded object to its teaser view (DefaultTeaser) when it carries one.
    using ViewInitializer = std::function<void(platform::engine::Object&, Teaser&)>;
    static void SetViewLoader(ViewLoader loader);
    // A view loader over the asset layer: the template instantiated in the active skin (no
    // parent, no download event), then the skinned content of its active children preloaded.
    static ViewLoader AssetLayerViewLoader();
    static void SetViewInitializer(ViewInitializer initializer);

    Teaser(feature::BaseTeaserable& teaserable, feature::TeaserType type, std::string address,
           int priority, std::function<bool()> condition);
    Teaser(const Teaser&) = delete;
    Teaser& operator=(const Teaser&) = delete;

    platform::engine::Event<> Removed;

    // Null once the owner has been destroyed.
    feature::BaseTeaserable* AssociatedTeaserable() const { return _teaserable.Get(); }
    const std::string& AssetAddress() const { return _assetAddress; }
    feature::TeaserType Type() const { return _type; }
    bool Condition() const { return _condition(); }
    int Priority() const { return _priority; }
    bool IsRemoved() const { return _isRemoved; }

    // Instantiates the view and calls back with it, unless the teaser is removed before or
    // while it loads, or the view loads with errors.
    void Load(std::function<void(platform::engine::Object&)> callback);
    void Remove();

private:
    bool _isRemoved = false;
    platform::engine::Ref<feature::BaseTeaserable> _teaserable;
    std::string _assetAddress;
    feature::TeaserType _type;
    std::function<bool()> _condition;
    int _priority;
    platform::engine::Subscription _teaserableRemoved;
};

}  // namespace core::Teasers
