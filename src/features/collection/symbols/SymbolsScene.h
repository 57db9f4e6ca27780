#pragma once
// SymbolsScene: the album overlay "symbols/scenes/Symbols" (namespace
// features::collection::Symbols). Opening loads the books overview ("symbols/user/books/
// overview"); without an answer it logs "BookOverviewRequest failed." and closes. With one it
// keeps the books, lists their titles, and checks for pending popups at once and on every
// Updated of the feature while it is open: the first completed chapter and book (queued), the
// found cards, then the booster pack waiting to be opened.
//
// Rules: main thread only. The overview's wait resumes only while the scene exists.

#include <vector>

#include "core/scenes/SceneController.h"
#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace foundation {
class SkinableText;
}

namespace features::collection::Symbols {

class Feature;

class SymbolsScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> loader;
    platform::engine::Ref<foundation::SkinableText> bookList;

    const std::vector<Book>& Books() const { return _books; }
    void CheckForCollectables(Feature& feature);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> InitializeAsync();

    std::vector<Book> _books;
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::Symbols
