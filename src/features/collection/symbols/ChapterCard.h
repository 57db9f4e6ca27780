#pragma once
// ChapterCard: one chapter shown as a card (namespace features::collection::Symbols): the
// chapter's logo, its theme's card picture, "collected/total" and the new, better and
// completed badges. Unless revealedOnAwake, it starts at scale 0 and grows on Reveal with a
// pop and a star burst. It follows the feature's BookUpdated while it exists.
//
// Rules: main thread only.

#include <optional>

#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class RemoteImage;
}

namespace features::collection::Symbols {

// "Green", "Orange" or "Violet".
std::string ThemeName(Theme theme);

class ChapterCard : public platform::engine::Component {
public:
    // --- Set in the scene
    bool revealedOnAwake = false;
    platform::engine::Ref<foundation::SkinableImage> card;
    platform::engine::Ref<ui::RemoteImage> logo;
    platform::engine::Ref<foundation::SkinableText> collected;
    platform::engine::Ref<platform::engine::Object> pivot;
    platform::engine::Ref<platform::engine::Object> newBadge;
    platform::engine::Ref<platform::engine::Object> betterBadge;
    platform::engine::Ref<platform::engine::Object> completedBadge;

    platform::engine::Event<const Chapter&> OnChapterClicked;

    platform::engine::Object* Pivot() const { return pivot.Get(); }
    const std::optional<Chapter>& ChapterData() const { return _chapterData; }
    void SetChapterData(Chapter chapter);
    void Display();
    void HideBadges();
    void Reveal();
    void CardClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<Chapter> _chapterData;
    platform::engine::Subscription _bookUpdated;
};

}  // namespace features::collection::Symbols
