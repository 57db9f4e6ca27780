#pragma once
// LoadSceneMode: how a loaded scene meets the scenes already loaded (see SceneManager::Load).

namespace platform::engine {

// Replace: the new scene takes the place of every other loaded scene but the survivor scene
// (the engine's single mode). Additive: it joins them.
enum class LoadSceneMode { Replace = 0, Additive = 1 };

}  // namespace platform::engine
