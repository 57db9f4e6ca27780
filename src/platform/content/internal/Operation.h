#pragma once
// The shared state behind a ContentHandle: one per operation, shared by the handle's copies
// and the coroutine that runs it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/ContentHandle.h"
#include "platform/content/ContentPack.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"

namespace platform::content::internal {

class ContentState;
struct AssetRecord;

enum class OperationKind {
    Initialize,
    Load,
    Download,
    Instantiate,
    SceneLoad,
    SceneActivate,
    SceneUnload,
    CatalogLoad,
    CatalogCheck,
    CatalogUpdate,
    PackLoad,
};

struct Operation {
    std::uint64_t id = 0;
    OperationKind kind = OperationKind::Load;
    std::string debugName;
    std::weak_ptr<ContentState> owner;

    bool valid = true;
    bool done = false;
    OperationStatus status = OperationStatus::None;
    std::string error;
    std::uint64_t totalBytes = 0;
    std::uint64_t downloadedBytes = 0;

    // Loads: the asset and the record whose count this operation holds.
    std::shared_ptr<const Asset> asset;
    std::weak_ptr<AssetRecord> record;
    bool holdsReference = false;
    // A load made for an instantiation, not handed out.
    bool internalUse = false;

    engine::Ref<engine::Object> instance;
    std::shared_ptr<Operation> templateLoad;
    engine::Ref<engine::Scene> scene;
    std::vector<std::string> catalogIds;
    engine::Ref<ContentPack> pack;

    engine::TaskCompletionSource<void> completion;

    void Succeed() { Finish(OperationStatus::Succeeded, {}); }
    void Fail(std::string message) { Finish(OperationStatus::Failed, std::move(message)); }

    void Finish(OperationStatus result, std::string message) {
        if (done) {
            return;
        }
        done = true;
        status = result;
        error = std::move(message);
        completion.SetResult();
    }
};

}  // namespace platform::content::internal
