#pragma once
// ContentHandle: names one operation of the content system (an asset load, a download, an
// instantiation, a scene load or unload, a catalogue check or update, a pack load) and holds
// the reference that the operation took until it is released.
//
//   ContentHandle handle = content.LoadAssetAsync(location);
//   co_await handle.Completion();                 // never throws; look at Status()
//   if (handle.Status() == OperationStatus::Succeeded) {
//       const Sprite* sprite = handle.ResultAs<Sprite>();
//   } else {
//       Log(handle.DebugName() + " failed: " + handle.OperationException());
//   }
//   content.Release(handle);                      // IsValid() is false from now on
//
// Copies name the same operation: releasing one releases all. The empty handle (default
// constructed) is never valid. Status is None until the operation ends, then Succeeded or
// Failed for good. Results read empty once the handle is released. Completion and
// OnCompleted resume on the main thread through the dispatcher, never inside the call that
// started the operation.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
class Scene;
}  // namespace platform::engine

namespace platform::content {

class Asset;
class ContentPack;
class ContentSystem;

namespace internal {
struct Operation;
class ContentState;
}  // namespace internal

enum class OperationStatus { None, Succeeded, Failed };

struct DownloadStatus {
    std::uint64_t totalBytes = 0;
    std::uint64_t downloadedBytes = 0;
    bool isDone = false;

    // 0..1; 1 once done, and for nothing to download.
    double Percent() const;
};

class ContentHandle {
public:
    ContentHandle() = default;

    // --- Identity
    // True from the start until the handle is released.
    bool IsValid() const;
    std::uint64_t Id() const;
    // "Load Sprite 'common/sprites/coin'"; readable after release too.
    const std::string& DebugName() const;

    // --- Progress
    bool IsDone() const;
    OperationStatus Status() const;
    // The error text of a failed operation; empty otherwise.
    const std::string& OperationException() const;
    // 0..1, from the bytes downloaded while the operation needs downloads; 1 once done.
    double PercentComplete() const;
    DownloadStatus GetDownloadStatus() const;
    // Completes once the operation ended (successfully or not). The empty handle's completes
    // at once.
    engine::Task<void> Completion() const;
    // Called once on the main thread after the operation ended.
    void OnCompleted(std::function<void(const ContentHandle&)> callback) const;

    // --- Results (empty while running, after failure and after release)
    // Asset loads.
    const Asset* Result() const;
    template <class T>
    const T* ResultAs() const {
        return dynamic_cast<const T*>(Result());
    }
    // Instantiations: the instance's root (nullptr once destroyed).
    engine::Object* Instance() const;
    // Scene loads.
    engine::Scene* GetScene() const;
    // Catalogue checks (the ids with updates) and updates (the ids updated).
    const std::vector<std::string>& CatalogIds() const;
    // Pack loads (nullptr once unloaded).
    ContentPack* Pack() const;

    friend bool operator==(const ContentHandle& a, const ContentHandle& b) {
        return a._op == b._op;
    }

private:
    friend class ContentSystem;
    friend class internal::ContentState;
    explicit ContentHandle(std::shared_ptr<internal::Operation> op) : _op(std::move(op)) {}

    std::shared_ptr<internal::Operation> _op;
};

}  // namespace platform::content
