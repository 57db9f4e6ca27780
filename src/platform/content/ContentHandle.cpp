/*
 * Reads everything through the shared operation, so copies of a handle agree and each getter shows
 * the state at that moment. Identity and progress need only the pointer and keep working after
 * release; results also require the valid flag. An empty handle gets neutral fallback values.
 */
#include "platform/content/ContentHandle.h"

#include <algorithm>

#include "platform/content/internal/Operation.h"

namespace platform::content {
namespace {

// A function-local static lets getters return a reference that outlives the call even when there
// is no operation.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

const std::vector<std::string>& EmptyIds() {
    static const std::vector<std::string> empty;
    return empty;
}

}  // namespace

// The early return keeps a zero total out of the division. 30 of 120 bytes gives 0.25; 150 of 120
// is capped at 1.
double DownloadStatus::Percent() const {
    if (isDone || totalBytes == 0) {
        return isDone ? 1.0 : 0.0;
    }
    return std::min(1.0, static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes));
}

bool ContentHandle::IsValid() const {
    return _op && _op->valid;
}

std::uint64_t ContentHandle::Id() const {
    return _op ? _op->id : 0;
}

const std::string& ContentHandle::DebugName() const {
    static const std::string emptyName = "(empty handle)";
    return _op ? _op->debugName : emptyName;
}

bool ContentHandle::IsDone() const {
    return _op && _op->done;
}

OperationStatus ContentHandle::Status() const {
    return _op ? _op->status : OperationStatus::None;
}

const std::string& ContentHandle::OperationException() const {
    return _op ? _op->error : EmptyText();
}

double ContentHandle::PercentComplete() const {
    if (!_op) {
        return 0;
    }
    if (_op->done) {
        return 1;
    }
    return _op->totalBytes == 0 ? 0.0 : GetDownloadStatus().Percent();
}

DownloadStatus ContentHandle::GetDownloadStatus() const {
    if (!_op) {
        return {};
    }
    return DownloadStatus{_op->totalBytes, _op->downloadedBytes, _op->done};
}

// The empty handle gets an already completed task, so awaiting it does not hang.
engine::Task<void> ContentHandle::Completion() const {
    return _op ? _op->completion.GetTask() : engine::Task<void>::Completed();
}

void ContentHandle::OnCompleted(std::function<void(const ContentHandle&)> callback) const {
    // The callback captures the operation rather than this, so the handle it was registered on may
    // be gone by the time it runs.
    auto op = _op;
    Completion().OnCompleted([op, callback = std::move(callback)] { callback(ContentHandle(op)); });
}

// The pointer is borrowed: holding it does not keep the asset loaded.
const Asset* ContentHandle::Result() const {
    return IsValid() && _op->status == OperationStatus::Succeeded ? _op->asset.get() : nullptr;
}

engine::Object* ContentHandle::Instance() const {
    return IsValid() ? _op->instance.Get() : nullptr;
}

engine::Scene* ContentHandle::GetScene() const {
    return IsValid() ? _op->scene.Get() : nullptr;
}

const std::vector<std::string>& ContentHandle::CatalogIds() const {
    return IsValid() ? _op->catalogIds : EmptyIds();
}

ContentPack* ContentHandle::Pack() const {
    return IsValid() ? _op->pack.Get() : nullptr;
}

}  // namespace platform::content
