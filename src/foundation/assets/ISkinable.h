#pragma once
// ISkinable: the contract of every scene component whose content comes from the active skin
// by content address (namespace foundation): images, texts, sprite-sheet animators, template
// holders and audio injectors.
//
//   for (ISkinable* skinable : scene->FindComponents<ISkinable>(true)) {
//       if (!skinable->IsLoading()) skinable->SetSkinAsync(true).Forget(LogChannel::Skinables);
//   }
//   ...every frame: done once every skinable HasFinishedLoading() ...
//   skinable->Release();                       // the scene closes
//
// Loading state, the same in every implementation (SkinableLoadState): idle (before the first
// load), loading, or finished. Starting a load clears "finished"; finishing clears "loading".
// Every load ends finished, also a failed one, so that whoever waits goes on. HasErrorLoading
// is set by a failed load and never cleared.
//
// Lifetime. Loads are tasks that resume on the main thread, possibly after their component
// (or its whole scene) is gone. A load that resumes after its component was destroyed gives
// back the handle it just received and does nothing else: no field, no event.
//
// Content handles. Implementations keep the handles their loads returned (SkinableHandles:
// only valid ones are kept) and give them all back in Release. Handles add up across reloads
// until Release. A component destroyed without ever having woken (it sat under an inactive
// object) gets no OnDestroy; it gives its handles back when it is deleted.
//
// Rules: main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentHandle.h"
#include "platform/engine/Task.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Sprite.h"

namespace platform::content {
class Sprite;
}
namespace platform::engine {
class Component;
class Object;
}  // namespace platform::engine

namespace foundation {

class ISkinable {
public:
    virtual ~ISkinable() = default;

    // A load started by SetSkinAsync is running.
    virtual bool IsLoading() const = 0;
    // The last load has ended, successfully or not.
    virtual bool HasFinishedLoading() const = 0;
    // Some load of this component failed to find its main asset.
    virtual bool HasErrorLoading() const = 0;
    // The component shows or holds skin content now.
    virtual bool IsSkinned() const = 0;
    // The addresses the component loads from, in a fixed order per implementation.
    virtual std::vector<std::string> SerializedAddresses() const = 0;
    // (Re)loads everything from the current addresses; sendDownloadEvent is passed on to the
    // asset manager.
    virtual platform::engine::Task<void> SetSkinAsync(bool sendDownloadEvent) = 0;
    // Gives back every content handle the component holds.
    virtual void Release() = 0;

    // The component itself, to hold it weakly (Ref<Component>) and to reach its object.
    virtual platform::engine::Component& SkinableComponent() = 0;
    platform::engine::Object& GameObject();
};

// The two loading flags of a skinable.
class SkinableLoadState {
public:
    bool IsLoading() const { return _isLoading; }
    bool HasFinishedLoading() const { return _hasFinishedLoading; }
    // Starting a load clears "finished".
    void SetLoading(bool loading) {
        _isLoading = loading;
        if (loading) {
            _hasFinishedLoading = false;
        }
    }
    // Finishing clears "loading".
    void SetFinished(bool finished) {
        _hasFinishedLoading = finished;
        if (finished) {
            _isLoading = false;
        }
    }

private:
    bool _isLoading = false;
    bool _hasFinishedLoading = false;
};

// The content handles a skinable's loads returned, in load order.
class SkinableHandles {
public:
    using ContentHandle = platform::content::ContentHandle;

    // Keeps a valid handle and returns its index; an invalid one is not kept (-1).
    int Add(const ContentHandle& handle);
    // Gives back the handle at the index and removes it from the list.
    void ReleaseAt(int index);
    // Gives back every handle that is still valid and empties the list.
    void ReleaseAll();
    const std::vector<ContentHandle>& Handles() const { return _handles; }
    std::size_t Count() const { return _handles.size(); }

private:
    std::vector<ContentHandle> _handles;
};

namespace Skinables {

// The warning of a load asked for while one runs.
inline constexpr std::string_view AlreadyLoadingWarning =
    "You are trying to set the skin of an already loading Skinable.";

// A load that ended after its skinable went (gone: the weak reference reads null or the
// component is being destroyed) holds nothing any more: its handle is given back at once.
// Returns gone, so the caller stops: `if (Skinables::DropIfGone(!self || _destroyed, h)) ...`.
bool DropIfGone(bool gone, const platform::content::ContentHandle& handle);

// Whether the engine runs content (a frame loop is current); outside of it, as in a content
// tool's preview, loads complete at once.
bool IsPlaying();

// The engine's colour equality: the squared distance of the four components below
// 9.9999994e-11.
bool ColorsEqual(platform::engine::Color a, platform::engine::Color b);
inline constexpr platform::engine::Color Transparent{0, 0, 0, 0};
inline constexpr platform::engine::Color OpaqueWhite{1, 1, 1, 1};

// The colour to restore after a load: opaque white for a fully transparent black colour (an
// image that was hidden while it loaded), otherwise the colour itself.
platform::engine::Color BackupColor(platform::engine::Color current);

// The UI sprite that shows a loaded sprite asset: same name, texture (by its name), texture
// size, pixel rectangle (turned to the UI's lower-left origin) and pivot.
platform::ui::SpriteRef ToUiSprite(const platform::content::Sprite& sprite);

}  // namespace Skinables
}  // namespace foundation
