/*
 * Ties a teaser's life to its teaserable and loads its view through two shared hooks, a loader and
 * an initializer, that must be set beforehand. Load hands the address to the loader; when the view
 * arrives, it is checked for errors and for a teaser removed or dropped meanwhile, then
 * initialized and passed to the caller.
 */
#include "core/feature/Teaser.h"

#include <exception>
#include <utility>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/TeaserManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/AssetPreloader.h"
#include "platform/content/ContentHandle.h"
#include "platform/engine/Object.h"

namespace core::Teasers {

namespace {
// A function-local static exists from its first use, whatever order other statics are built in. It
// starts empty, and Load then returns at once.
Teaser::ViewLoader& Loader() {
    static Teaser::ViewLoader loader;
    return loader;
}
Teaser::ViewInitializer& Initializer() {
    static Teaser::ViewInitializer initializer;
    return initializer;
}
}  // namespace

void Teaser::SetViewLoader(ViewLoader loader) {
    Loader() = std::move(loader);
}
void Teaser::SetViewInitializer(ViewInitializer initializer) {
    Initializer() = std::move(initializer);
}

Teaser::ViewLoader Teaser::AssetLayerViewLoader() {
    return
        [](const std::string& address, std::function<void(platform::engine::Object*, bool)> done) {
            auto handle =
                foundation::AssetManager::InstantiateSkinnedAsset(address, nullptr, false, false);
            if (!handle.IsValid()) {
                return;
            }
            handle.OnCompleted([done](const platform::content::ContentHandle& completed) {
                platform::engine::Object* view = completed.Instance();
                if (!view) {
                    done(nullptr, false);
                    return;
                }
                // Preloading may end after the view has been destroyed; the Ref then reads null
                // where a raw pointer would dangle.
                platform::engine::Ref<platform::engine::Object> ref(view);
                auto preloaded = [done, ref](bool noError) {
                    if (auto* loaded = ref.Get()) {
                        done(loaded, !noError);
                    }
                };
                foundation::AssetPreloader::PreloadChildren(*view, false, false, preloaded)
                    .Forget(foundation::LogChannel::TeaserSystem);
            });
        };
}

// An empty condition becomes one that returns true, so Condition() can call it unchecked.
Teaser::Teaser(feature::BaseTeaserable& teaserable, feature::TeaserType type, std::string address,
               int priority, std::function<bool()> condition)
    : _teaserable(&teaserable),
      _assetAddress(std::move(address)),
      _type(type),
      _condition(condition ? std::move(condition) : [] { return true; }),
      _priority(priority) {
    // The subscription goes with the teaser: a dropped teaser leaves nothing behind.
    _teaserableRemoved = teaserable.TeaserableRemoved.SubscribeScoped([this] { Remove(); });
    // A priority of 0 or more is kept; -1 asks the manager. This comes last because the manager
    // receives this teaser and may read the members set above.
    if (_priority < 0) {
        _priority = feature::TeaserManager::GetTeaserPriority(*this);
    }
}

void Teaser::Remove() {
    // The flag is set before the event is raised, so handlers of Removed already see IsRemoved()
    // as true.
    _isRemoved = true;
    _teaserableRemoved.Reset();
    Removed.Raise();
}

void Teaser::Load(std::function<void(platform::engine::Object&)> callback) {
    if (_isRemoved || !Loader()) {
        return;
    }
    // A pending load must not keep the teaser alive. The weak pointer is filled only when a
    // shared_ptr owns the teaser; otherwise the lock below fails and the view is destroyed.
    std::weak_ptr<Teaser> self = weak_from_this();
    // The kind and address are copied so that the error can be logged even when the teaser is
    // gone.
    std::string kind(feature::TeaserTypeName(_type));
    Loader()(_assetAddress, [self, kind, address = _assetAddress, callback = std::move(callback)](
                                platform::engine::Object* view, bool hadErrors) {
        if (!view) {
            return;
        }
        if (hadErrors) {
            foundation::Log::Error(kind + " Teaser loaded with errors. " + address,
                                   foundation::LogChannel::TeaserSystem);
            platform::engine::Object::Destroy(*view);
            return;
        }
        auto teaser = self.lock();
        if (!teaser || teaser->_isRemoved) {
            platform::engine::Object::Destroy(*view);
            return;
        }
        // A std::exception from the initializer is logged and goes no further, so the caller still
        // gets the view.
        if (Initializer()) {
            try {
                Initializer()(*view, *teaser);
            } catch (const std::exception& e) {
                foundation::Log::Error(e.what(), foundation::LogChannel::TeaserSystem);
            }
        }
        callback(*view);
    });
}

}  // namespace core::Teasers
