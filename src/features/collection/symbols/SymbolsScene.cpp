#include "features/collection/symbols/SymbolsScene.h"

#include <memory>
#include <string>

#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::collection::Symbols {

void SymbolsScene::Initialize(const core::scenes::SceneParameter&) {
    InitializeAsync().Forget(LogChannelName);
}

platform::engine::Task<void> SymbolsScene::InitializeAsync() {
    const platform::engine::Ref<SymbolsScene> self(this);
    if (auto* indicator = loader.Get()) {
        indicator->SetActive(true);
    }
    const auto answer = co_await std::make_shared<BookOverviewRequest>()->RequestAsync();
    if (!self) {
        co_return;
    }
    if (!answer) {
        foundation::Log::Error("BookOverviewRequest failed.", LogChannelName);
        self->CloseScene();
        co_return;
    }
    self->_books = answer->Data->Books;
    if (auto* indicator = self->loader.Get()) {
        indicator->SetActive(false);
    }
    if (auto* list = self->bookList.Get()) {
        std::string titles;
        for (const auto& book : self->_books) {
            titles += (titles.empty() ? "" : "\n") + book.Title;
        }
        list->SetText(titles);
    }
    auto* feature = Feature::Instance();
    if (!feature) {
        co_return;
    }
    self->_updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* scene = self.Get()) {
            scene->CheckForCollectables(updated);
        }
    });
    self->CheckForCollectables(*feature);
}

void SymbolsScene::CheckForCollectables(Feature& feature) {
    if (const auto& chapters = feature.CompletedChapters(); chapters && !chapters->empty()) {
        feature.OpenChapterCompleteScene(chapters->front());
    }
    if (const auto& books = feature.CompletedBooks(); books && !books->empty()) {
        feature.OpenBookCompleteScene(books->front());
    }
    if (const auto cards = feature.CollectableCards(); !cards.empty()) {
        feature.OpenCardsFoundScene(cards);
    }
    if (const auto& booster = feature.BoosterPackCurrent()) {
        feature.OpenBoosterOpenScene(*booster);
    }
}

void SymbolsScene::OnDestroy() {
    _updated.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::collection::Symbols
