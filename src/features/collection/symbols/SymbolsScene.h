#pragma once
// SymbolsScene: the album overlay "symbols/scenes/Symbols" (namespace
// features::collection::Symbols). Opening loads the books overview ("symbols/user/books/
// overview"); without an answer it logs "BookOverviewRequest failed." and closes. With one it
// builds the main list and the history (AlbumLists), checks for pending popups at once and on
// every Updated of the feature while it is open (the first completed chapter and book, queued
// once each; the found cards; the booster pack waiting to be opened) and acts on the "goto"
// parameter. An Upcoming book of the main list opens the locked-book error popup instead of the
// book.
//
// Rules: main thread only. The overview's wait resumes only while the scene exists.

#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/collection/symbols/AlbumLists.h"
#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class DefaultButton;
class LocalizedText;
class SwitchViewController;
class SwitchViewManager;
}  // namespace ui

namespace features::collection::Symbols {

class BookView;
class Feature;
class HeaderController;
class HistoryView;
class MainView;

class SymbolsScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::SwitchViewManager> switchView;
    platform::engine::Ref<ui::LocalizedText> headline;
    platform::engine::Ref<HeaderController> header;
    platform::engine::Ref<platform::engine::Object> nextPrevBook;
    platform::engine::Ref<ui::DefaultButton> historyButton;
    platform::engine::Ref<platform::engine::Object> loader;
    platform::engine::Ref<MainView> mainView;
    platform::engine::Ref<HistoryView> historyView;
    platform::engine::Ref<BookView> bookView;
    platform::engine::Ref<ui::SwitchViewController> infoView;
    platform::engine::Ref<platform::engine::Object> sharedViews;

    // The open album, or null.
    static SymbolsScene* Current();

    const std::vector<Book>& Books() const { return _books; }
    const std::vector<Book>& LobbyList() const { return _lobby; }
    const std::vector<Book>& HistoryList() const { return _history; }
    // AlbumLists::BooksLine once the lists are built.
    const std::string& ListsText() const { return _listsText; }
    // What the "goto" parameter asked for.
    const AlbumLists::GoTo& GoTo() const { return _goTo; }

    void CheckForCollectables(Feature& feature);
    void OpenLobbyBook(const Book& book);
    void OpenHistoryBook(const Book& book);
    void OnBookUpdated(const Book& book);
    void OnSubViewActivated(ui::SwitchViewController& view);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> InitializeAsync(std::string goTo);
    void BuildLists();
    void ActOn(const std::string& goTo);
    void ActivateView(const std::string& name);

    std::vector<Book> _books;
    std::vector<Book> _lobby;
    std::vector<Book> _history;
    std::string _listsText;
    AlbumLists::GoTo _goTo;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _bookUpdated;
    platform::engine::Subscription _subViewActivated;
    std::vector<platform::engine::Subscription> _bookOpened;
};

}  // namespace features::collection::Symbols
