/*
 * Runs the open album: it loads the books overview, splits the books into the main list and the
 * history, follows the feature's events and switches between the sub views. Initialize only reads
 * the parameter and starts InitializeAsync, which does the rest once the answer is there. The
 * lists must be built before the "goto" text is acted on, because the text is matched against
 * them. Event handlers and delayed steps hold a Ref and look the scene up again when they run, so
 * one that fires after the scene is gone does nothing.
 */
#include "features/collection/symbols/SymbolsScene.h"

#include <any>
#include <memory>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/collection/symbols/BookView.h"
#include "features/collection/symbols/CurrentScene.h"
#include "features/collection/symbols/HeaderController.h"
#include "features/collection/symbols/HistoryView.h"
#include "features/collection/symbols/MainView.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/Screen.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::collection::Symbols {

namespace {

using platform::engine::Ref;

std::string Translated(const std::string& slug, const std::string& date) {
    auto* texts = core::l10n::LocalizationManager::Running();
    // Without a running localization manager the slug itself is the text, so the popup is never
    // left blank by this.
    return texts ? texts->GetTranslatedText(slug, core::l10n::TextReplacement("date", date)) : slug;
}

}  // namespace

SymbolsScene* SymbolsScene::Current() {
    return CurrentScene<SymbolsScene>().Get();
}

void SymbolsScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // Set before the load starts, so Current() already finds the album while the overview is on
    // its way.
    CurrentScene<SymbolsScene>() = Ref<SymbolsScene>(this);
    std::string goTo;
    if (const auto* value = parameter.Find("goto")) {
        // The pointer form of any_cast gives null for another type instead of throwing. A "goto"
        // that is missing or holds anything but a std::string leaves goTo empty, and the album
        // opens without a jump.
        if (const auto* text = std::any_cast<std::string>(value)) {
            goTo = *text;
        }
    }
    InitializeAsync(std::move(goTo)).Forget(LogChannelName);
}

platform::engine::Task<void> SymbolsScene::InitializeAsync(std::string goTo) {
    // Taken before the wait, because the scene can be destroyed during it. After co_await the
    // members are reached through self, once it has been tested; goTo is a by-value parameter and
    // lives in the coroutine.
    const Ref<SymbolsScene> self(this);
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
    // The list comes from the answer itself: the overview raised its BookUpdated events as it was
    // accepted, before the subscription below exists. It is filled first because OnBookUpdated
    // only replaces books already held.
    self->_books = answer->Data->Books;
    if (auto* indicator = self->loader.Get()) {
        indicator->SetActive(false);
    }
    if (auto* feature = Feature::Instance()) {
        self->_updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
            if (auto* scene = self.Get()) {
                scene->CheckForCollectables(updated);
            }
        });
        self->_bookUpdated = feature->BookUpdated.SubscribeScoped([self](const Book& book) {
            if (auto* scene = self.Get()) {
                scene->OnBookUpdated(book);
            }
        });
    }
    if (auto* views = self->switchView.Get()) {
        self->_subViewActivated =
            views->SubViewActivated.SubscribeScoped([self](ui::SwitchViewController& view) {
                if (auto* scene = self.Get()) {
                    scene->OnSubViewActivated(view);
                }
            });
    }
    self->BuildLists();
    // Rewards may have been pending before the subscription was made; this check finds them
    // without waiting for the next Updated.
    if (auto* feature = Feature::Instance()) {
        self->CheckForCollectables(*feature);
    }
    if (!goTo.empty()) {
        self->ActOn(goTo);
    }
}

void SymbolsScene::BuildLists() {
    const int year = AlbumLists::CurrentYear();
    if (auto* text = headline.Get()) {
        text->AddReplacement("year", std::to_string(year));
    }
    _lobby = AlbumLists::Lobby(_books, year);
    _history = AlbumLists::History(_books, year);
    const Ref<SymbolsScene> self(this);
    if (auto* view = bookView.Get()) {
        view->LobbyBooks.clear();
        for (const auto& book : _lobby) {
            // Upcoming books stay in the main list, where a tap explains that they are locked, but
            // the book view does not get them. Of three lobby books with one Upcoming, two are
            // passed on.
            if (book.Status != Book::BookStatus::Upcoming) {
                view->LobbyBooks.push_back(book);
            }
        }
    }
    if (auto* view = mainView.Get()) {
        view->InstantiateBooks(_lobby);
        // Kept in _bookOpened together with the history view's subscription, so that OnDestroy can
        // end both.
        _bookOpened.push_back(view->BookOpened.SubscribeScoped([self](const Book& book) {
            if (auto* scene = self.Get()) {
                scene->OpenLobbyBook(book);
            }
        }));
    }
    if (auto* view = historyView.Get()) {
        // The column count follows from the screen size at this moment; the lists are built once
        // per opening, so a later change of size does not alter it here.
        view->InstantiateBooks(_history,
                               AlbumLists::HistoryColumns(platform::ui::Screen::Width(),
                                                          platform::ui::Screen::Height()));
        _bookOpened.push_back(view->BookOpened.SubscribeScoped([self](const Book& book) {
            if (auto* scene = self.Get()) {
                scene->OpenHistoryBook(book);
            }
        }));
    }
    if (auto* button = historyButton.Get()) {
        button->GetObject().SetActive(!_history.empty());
    }
    _listsText = AlbumLists::BooksLine(_lobby, _history);
}

void SymbolsScene::ActOn(const std::string& goTo) {
    _goTo = AlbumLists::ReadGoTo(goTo, _lobby, _history);
    using Kind = AlbumLists::GoTo::Kind;
    const Ref<SymbolsScene> self(this);
    // A copy for the delayed lambdas, which run after this method has returned.
    const std::string slug = _goTo.slug;
    switch (_goTo.kind) {
        case Kind::None:
            return;
        case Kind::InfoView:
            return ActivateView("Info View");
        case Kind::History:
            return ActivateView("History View");
        case Kind::HistoryBooster:
            // The view is switched at once and scrolled a frame later, so the scroll does not run
            // in the same frame as the activation.
            ActivateView("History View");
            foundation::ExtensionMethods::DelayActionByFrame(*this, [self] {
                if (auto* scene = self.Get(); scene && scene->historyView) {
                    scene->historyView->ScrollToBoosterBook();
                }
            });
            return;
        case Kind::LobbyBook:
            // A lobby book is scrolled to, not opened, and no view is switched for it. The wait
            // here is two frames.
            foundation::ExtensionMethods::DelayActionByFrame(
                *this,
                [self, slug] {
                    if (auto* scene = self.Get(); scene && scene->mainView) {
                        scene->mainView->ScrollToBook(slug);
                    }
                },
                2);
            return;
        case Kind::HistoryBook:
            ActivateView("History View");
            foundation::ExtensionMethods::DelayActionByFrame(
                *this,
                [self, slug] {
                    if (auto* scene = self.Get(); scene && scene->historyView) {
                        scene->historyView->ScrollToBook(slug);
                    }
                },
                2);
            return;
    }
}

void SymbolsScene::ActivateView(const std::string& name) {
    if (auto* views = switchView.Get()) {
        views->ActivateViewByName(name);
    }
}

// The four checks are independent, so one call can ask for several popups. With two completed
// chapters and one completed book it opens the scene for the first chapter and the one for the
// book; the second chapter is left to a later call that finds it at the front.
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

void SymbolsScene::OpenLobbyBook(const Book& book) {
    // An Upcoming book returns here in any case: without a running feature there is no popup, but
    // the book still stays closed.
    if (book.Status == Book::BookStatus::Upcoming) {
        if (auto* feature = Feature::Instance()) {
            const auto date = core::l10n::CoreExtensionMethods::DateFormatted(book.StartTime());
            feature->ShowErrorPopup(Feature::ErrorType::Locked,
                                    Translated("symbols.info_book_locked_title", date),
                                    Translated("symbols.info_book_locked_desc", date));
        }
        return;
    }
    if (auto* controls = nextPrevBook.Get()) {
        controls->SetActive(true);
    }
    // The book is handed over after the switch, so that the header refresh in OnSubViewActivated,
    // if the switch triggers it, comes first.
    ActivateView("Book View");
    if (auto* view = bookView.Get()) {
        view->SetBookToDisplay(book);
    }
}

void SymbolsScene::OpenHistoryBook(const Book& book) {
    // The book view's LobbyBooks holds books of the main list only, so a history book is shown
    // without the next and previous controls.
    if (auto* controls = nextPrevBook.Get()) {
        controls->SetActive(false);
    }
    ActivateView("Book View");
    if (auto* view = bookView.Get()) {
        view->SetBookToDisplay(book);
    }
}

// Replaces the held book with the same slug in place, which keeps the order. A slug that the
// overview did not contain is ignored. Only _books changes here; the main list and the history are
// separate copies.
void SymbolsScene::OnBookUpdated(const Book& book) {
    for (auto& held : _books) {
        if (held.Slug == book.Slug) {
            held = book;
            return;
        }
    }
}

void SymbolsScene::OnSubViewActivated(ui::SwitchViewController& view) {
    const auto& name = view.GetObject().Name();
    // Views are told apart by the name of their object, so renaming one in the scene would hide
    // the shared parts without any error.
    const bool shared = name == "Book View" || name == "Chapter View";
    if (auto* parts = sharedViews.Get()) {
        parts->SetActive(shared);
    }
    if (name == "Book View") {
        if (auto* top = header.Get(); top && top->BookData()) {
            // Gives the header the book it already holds, to refresh it when the player comes
            // back, for instance from a chapter. A header without a book is left alone.
            top->SetBookData(*top->BookData());
        }
    }
}

void SymbolsScene::OnDestroy() {
    // Listening ends before the base class tears the scene down, so no event reaches a
    // half-destroyed album.
    _updated.Reset();
    _bookUpdated.Reset();
    _subViewActivated.Reset();
    _bookOpened.clear();
    SceneController::OnDestroy();
}

}  // namespace features::collection::Symbols
