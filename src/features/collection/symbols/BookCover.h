#pragma once
// BookCover: the cover of one book (namespace features::collection::Symbols): its picture, a
// status badge and text by the book's stage (a grey cover and a padlock while Upcoming, the
// glowing rays while Active), the completed, new and better badges and "collected/total". It
// follows the feature's BookUpdated while it exists. A tap raises OnBookClicked once per bounce
// of the cover (0.4 s).
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
class RemoteImage;
}  // namespace ui

namespace features::collection::Symbols {

class BookCover : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::RemoteImage> bookCover;
    platform::engine::Ref<platform::engine::Object> padlock;
    platform::engine::Ref<foundation::SkinableImage> statusBadge;
    platform::engine::Ref<foundation::SkinableImage> statusRays;
    platform::engine::Ref<ui::LocalizedText> statusText;
    platform::engine::Ref<foundation::SkinableText> collectedAmount;
    platform::engine::Ref<platform::engine::Object> newBadge;
    platform::engine::Ref<platform::engine::Object> betterBadge;
    platform::engine::Ref<platform::engine::Object> completedBadge;

    platform::engine::Event<const Book&> OnBookClicked;

    const std::optional<Book>& BookData() const { return _bookData; }
    void SetBookData(Book book);
    void Display();
    void HideBadges();
    void BookClicked();

    const std::string& BadgeAddress() const { return _badgeAddress; }
    const std::string& RaysAddress() const { return _raysAddress; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _badgeAddress;
    std::string _raysAddress;
    bool _clicked = false;
    std::optional<Book> _bookData;
    platform::engine::Subscription _bookUpdated;
};

}  // namespace features::collection::Symbols
