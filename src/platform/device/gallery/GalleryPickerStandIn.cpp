#include "platform/device/gallery/GalleryPickerStandIn.h"

#include <utility>

#include "platform/engine/Loop.h"

namespace platform::device {

void GalleryPickerStandIn::PickImage(const std::string& mimeType, const std::string&,
                                     PickCallback done) {
    _asked.push_back(mimeType);
    auto* loop = engine::Loop::Current();
    if (!loop || !done) {
        return;
    }
    loop->GetDispatcher().Post([done = std::move(done), file = _pickedFile] { done(file); });
}

}  // namespace platform::device
