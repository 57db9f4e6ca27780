/*
 * Keeps one cosmetic object together with its pack use, so that both are given back as a pair.
 * Begin numbers each load, and Place accepts only the current number. Place does not clear the
 * slot itself: the Begin before it has done so.
 */
#include "features/profile/legacy/LoadedCosmetic.h"

#include "features/profile/profile/CosmeticPacks.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::profile::Profile {

using platform::engine::Object;

std::uint64_t LoadedCosmetic::Begin() {
    Release();
    return _run;
}

void LoadedCosmetic::Place(std::uint64_t run, Loaded loaded, const std::string& slug) {
    // If Begin gave 1 and then 2, a late Place with 1 ends here.
    if (run != _run) {
        Drop(loaded, slug);
        return;
    }
    _instance = loaded.second;
    if (loaded.first) {
        _bundle = slug;
    }
    if (auto* object = _instance.Get()) {
        auto& rect = platform::ui::EnsureRect(*object);
        rect.SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
        rect.SetPivot({0.5, 0.5});
    }
}

void LoadedCosmetic::Release() {
    // Counting up here also makes a load still under way stale.
    ++_run;
    if (auto* object = _instance.Get()) {
        Object::Destroy(*object);
    }
    _instance = {};
    if (!_bundle.empty()) {
        ProfileV2::CosmeticPacks::Release(_bundle);
        _bundle.clear();
    }
}

void LoadedCosmetic::Drop(const Loaded& loaded, const std::string& slug) {
    if (auto* object = loaded.second.Get()) {
        Object::Destroy(*object);
    }
    if (loaded.first) {
        ProfileV2::CosmeticPacks::Release(slug);
    }
}

}  // namespace features::profile::Profile
