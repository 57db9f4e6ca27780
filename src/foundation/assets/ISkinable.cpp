/*
 * Keeps the content handles of skinables and holds the checks and conversions their loads share. A
 * handle that arrives after its component went is given back by DropIfGone; otherwise
 * SkinableHandles can keep it until ReleaseAt or ReleaseAll returns it to the AssetManager.
 */
#include "foundation/assets/ISkinable.h"

#include "foundation/assets/AssetManager.h"
#include "platform/content/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/Loop.h"

namespace foundation {

platform::engine::Object& ISkinable::GameObject() {
    return SkinableComponent().GetObject();
}

int SkinableHandles::Add(const ContentHandle& handle) {
    if (!handle.IsValid()) {
        return -1;
    }
    _handles.push_back(handle);
    return static_cast<int>(_handles.size()) - 1;
}

void SkinableHandles::ReleaseAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _handles.size()) {
        return;
    }
    // Copied out and erased before the release, so the list no longer contains the handle while
    // AssetManager runs. Erasing shifts later handles down: after ReleaseAt(0), the one Add
    // reported as 1 sits at 0.
    ContentHandle handle = _handles[static_cast<std::size_t>(index)];
    _handles.erase(_handles.begin() + index);
    AssetManager::Release(handle);
}

void SkinableHandles::ReleaseAll() {
    // The list is emptied first, so a nested call during a release finds nothing to give back
    // twice. The clear is needed because a moved-from vector has no guaranteed content.
    auto handles = std::move(_handles);
    _handles.clear();
    for (const auto& handle : handles) {
        // A handle that went invalid meanwhile (its content system is gone) holds nothing.
        if (handle.IsValid()) {
            AssetManager::Release(handle);
        }
    }
}

namespace Skinables {

bool DropIfGone(bool gone, const platform::content::ContentHandle& handle) {
    if (gone && handle.IsValid()) {
        AssetManager::Release(handle);
    }
    return gone;
}

bool IsPlaying() {
    return platform::engine::Loop::Current() != nullptr;
}

bool ColorsEqual(platform::engine::Color a, platform::engine::Color b) {
    const double r = a.r - b.r;
    const double g = a.g - b.g;
    const double bl = a.b - b.b;
    const double al = a.a - b.a;
    // The limit applies to the squared distance, so it means roughly 0.00001 in one component: a
    // difference of 0.000009 squares to 8.1e-11 and counts as equal.
    return r * r + g * g + bl * bl + al * al < 9.9999994e-11;
}

platform::engine::Color BackupColor(platform::engine::Color current) {
    return ColorsEqual(current, Transparent) ? OpaqueWhite : current;
}

platform::ui::SpriteRef ToUiSprite(const platform::content::Sprite& sprite) {
    const auto& texture = sprite.GetTexture();
    const auto& rect = sprite.Rect();
    auto ui = std::make_shared<platform::ui::Sprite>();
    ui->name = sprite.Name();
    ui->texture = texture.Name();
    ui->textureWidth = texture.Width();
    ui->textureHeight = texture.Height();
    // Flips y between a top and a bottom origin: in a texture 256 high, a rectangle at y 10 with
    // height 50 lands at 256 - 10 - 50 = 196.
    ui->rect = platform::ui::Rect{
        static_cast<double>(rect.x), static_cast<double>(texture.Height() - rect.y - rect.height),
        static_cast<double>(rect.width), static_cast<double>(rect.height)};
    ui->pivot = sprite.Pivot();
    ui->pixels = sprite.SharedTexture();
    return ui;
}

}  // namespace Skinables
}  // namespace foundation
