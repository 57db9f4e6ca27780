/*
 * Declares the coroutines that carry content operations over one shared state. An asset load is
 * split between two of them: LoadRecord is started once for a newly created record, while
 * AwaitRecord is started for each load operation that joins the record, so several operations can
 * share one load. Shared pointers, strings and lists are taken by value, so a suspended coroutine
 * owns its copies and doesn't depend on the caller's variables.
 */
#pragma once
// The coroutines that run the content system's operations. Each takes the state and its
// operation, finishes the operation whatever happens, and is started with Forget().

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ResourceLocation.h"
#include "platform/engine/LoadSceneMode.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}

namespace platform::content::internal {

class ContentState;
struct AssetRecord;
struct Operation;

using StatePtr = std::shared_ptr<ContentState>;
using OperationPtr = std::shared_ptr<Operation>;

engine::Task<void> RunInitialize(StatePtr s, OperationPtr op);
engine::Task<void> RunCatalogLoad(StatePtr s, OperationPtr op, std::string url);
engine::Task<void> RunCatalogCheck(StatePtr s, OperationPtr op);
engine::Task<void> RunCatalogUpdate(StatePtr s, OperationPtr op, std::vector<std::string> ids);
engine::Task<void> RunDownload(StatePtr s, OperationPtr op, std::vector<LocationPtr> packs);
// Takes a record where the others take an operation, because its outcome belongs to every
// operation joined to that record.
engine::Task<void> LoadRecord(StatePtr s, std::shared_ptr<AssetRecord> record, LocationPtr location,
                              ResourceType requested);
engine::Task<void> AwaitRecord(StatePtr s, OperationPtr op, std::shared_ptr<AssetRecord> record);
engine::Task<void> RunInstantiate(StatePtr s, OperationPtr op, LocationPtr location,
                                  engine::Ref<engine::Object> parent, bool hadParent,
                                  bool worldPositionStays);
engine::Task<void> RunSceneLoad(StatePtr s, OperationPtr op, LocationPtr location, std::string name,
                                engine::LoadSceneMode mode, bool activateOnLoad);
engine::Task<void> RunSceneActivate(StatePtr s, OperationPtr op, OperationPtr sceneLoad);
engine::Task<void> RunSceneUnload(StatePtr s, OperationPtr op, OperationPtr sceneLoad,
                                  bool releaseHandle);
engine::Task<void> RunPackLoad(StatePtr s, OperationPtr op, std::string url, std::uint32_t version);

}  // namespace platform::content::internal
