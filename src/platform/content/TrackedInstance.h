#pragma once
// TrackedInstance: sits on the root of every object that ContentSystem::InstantiateAsync
// made, and gives the instantiation's reference back when that object is destroyed, so the
// template it came from is freed once nothing uses it.
//
//   ContentHandle handle = content.InstantiateAsync(location, &parent);
//   ...
//   Object::Destroy(*handle.Instance());     // the template's count drops at end of frame
//
// It releases in OnDestroy, and in its destructor for an instance that never woke (built
// under an inactive parent and destroyed there). Releasing twice is harmless.
// Rules: main thread only; added by the content system, not by hand.

#include <memory>

#include "platform/content/ContentHandle.h"
#include "platform/engine/Component.h"

namespace platform::content {

class TrackedInstance final : public engine::Component {
public:
    TrackedInstance(std::weak_ptr<internal::ContentState> owner, ContentHandle handle)
        : _owner(std::move(owner)), _handle(std::move(handle)) {}
    ~TrackedInstance() override;

    const ContentHandle& Handle() const { return _handle; }

protected:
    void OnDestroy() override;

private:
    void Give();

    std::weak_ptr<internal::ContentState> _owner;
    ContentHandle _handle;
};

}  // namespace platform::content
