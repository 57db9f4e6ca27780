#pragma once
// ISceneResource: a component that holds content of its own which a closing scene must give
// back, beyond the sprites, skinned texts and skinables that the scene controller releases
// itself (namespace core::scenes). The remote images of the UI layer implement it for their
// downloaded textures.
//
//   class RemoteImage : public Image, public core::scenes::ISceneResource {
//       void ReleaseSceneResource() override { Clear(); }
//   };
//
// Rules: main thread only; called once per close, before the scene is unloaded.

namespace core::scenes {

class ISceneResource {
public:
    virtual ~ISceneResource() = default;
    virtual void ReleaseSceneResource() = 0;
};

}  // namespace core::scenes
