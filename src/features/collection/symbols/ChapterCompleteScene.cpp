/*
 * Fills the two completion popups from their scene parameter and sends the claim when the player
 * confirms. Initialize keeps a copy of the chapter or book, and Collect sends a request only if
 * that copy exists, then closes without waiting for the answer. The race place loads separately
 * after the book is shown, so the popup is usable before it arrives.
 */
#include "features/collection/symbols/ChapterCompleteScene.h"

#include <any>
#include <memory>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/symbols/BookCover.h"
#include "features/collection/symbols/ChapterCard.h"
#include "features/collection/symbols/RaceUser.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols {

void ChapterCompleteScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const auto* value = parameter.Find("chapter");
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a missing
    // parameter and one of the wrong type end in the same branch.
    const auto* chapter = value ? std::any_cast<Chapter>(value) : nullptr;
    if (!chapter) {
        foundation::Log::Error("Parameter 'chapter' not supplied.", LogChannelName);
        return;
    }
    _completedChapter = *chapter;
    if (auto* amount = winAmount.Get()) {
        amount->SetText(core::l10n::CoreExtensionMethods::ToChipString(chapter->CompletionReward));
    }
    for (const auto& made : chapterCards) {
        if (auto* card = made.Get()) {
            card->SetChapterData(*chapter);
            // Has to follow SetChapterData, whose redraw switches the badges on from the chapter's
            // flags.
            card->HideBadges();
        }
    }
}

void ChapterCompleteScene::Collect() {
    if (_completedChapter) {
        std::make_shared<ChapterCollectRequest>(_completedChapter->UserChapterId)->Request();
    }
    CloseScene();
}

void BookCompleteScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const auto* value = parameter.Find("book");
    const auto* book = value ? std::any_cast<Book>(value) : nullptr;
    if (!book) {
        foundation::Log::Error("Parameter 'book' not supplied.", LogChannelName);
        CloseScene();
        return;
    }
    _completedBook = *book;
    if (auto* text = cashbookComplete.Get()) {
        text->AddReplacement("city", book->Title);
    }
    if (auto* cover = bookCover.Get()) {
        cover->SetBookData(*book);
        cover->HideBadges();
    }
    DisplayPlayerRace(book->Slug).Forget(LogChannelName);
}

// Takes the slug by value because the coroutine goes on after Initialize has returned. After the
// wait, members are reached through self only, since the popup may have been closed meanwhile.
platform::engine::Task<void> BookCompleteScene::DisplayPlayerRace(std::string bookSlug) {
    const platform::engine::Ref<BookCompleteScene> self(this);
    const auto divisions = co_await Feature::GetLeaderboardsForBook(bookSlug);
    if (!self || !divisions) {
        co_return;
    }
    const Division* own = nullptr;
    int index = 0;
    // The position in the answer is the division: if the second entry holds the player, the loop
    // stops with index 1 and that is cast to RaceDivision. This works only with exactly three
    // entries in enum order, so other sizes leave own null and the race part is hidden below.
    if (divisions->size() == 3) {
        for (; index < 3; ++index) {
            if ((*divisions)[static_cast<std::size_t>(index)].IsUserCluster) {
                own = &(*divisions)[static_cast<std::size_t>(index)];
                break;
            }
        }
    } else {
        foundation::Log::Warning("Race answer without three divisions is not shown.",
                                 LogChannelName);
    }
    auto* part = self->race.Get();
    if (!own || !own->User) {
        if (part) {
            part->SetActive(false);
        }
        co_return;
    }
    const auto division = static_cast<RaceDivision>(index);
    // A copy, because the answer is const and the avatar is replaced: picture and name come from
    // the running user data, not from the answer. Without a running data manager the avatar stays
    // blank.
    RankingUser entry = *own->User;
    auto avatar = std::make_shared<core::data::Avatar::AvatarData>();
    if (const auto* data = core::data::DataManager::Running()) {
        avatar->AvatarUrl = data->User().Avatar();
        avatar->Name = data->User().UserName();
    }
    entry.AvatarData = std::move(avatar);
    if (part) {
        part->SetActive(true);
    }
    if (auto* name = self->raceName.Get()) {
        core::l10n::CoreExtensionMethods::SetSlug(
            name, "symbols.ranking_division_" + DivisionKey(division));
        name->SetColorAddress("symbols/materials/Race" + DivisionName(division));
    }
    if (auto* row = self->raceUser.Get()) {
        row->SetDivision(division);
        row->SetUserData(std::move(entry));
    }
}

void BookCompleteScene::Collect() {
    if (_completedBook) {
        CollectAsync(_completedBook->Slug).Forget(LogChannelName);
    }
    CloseScene();
}

// Static and given its own slug, so it uses nothing of the popup and can finish after CloseScene.
// A failed collect skips the reload.
platform::engine::Task<void> BookCompleteScene::CollectAsync(std::string bookSlug) {
    const auto answer = co_await std::make_shared<BookCollectRequest>(bookSlug)->RequestAsync();
    if (answer) {
        std::make_shared<BookDetailRequest>(bookSlug)->Request();
    }
}

}  // namespace features::collection::Symbols
