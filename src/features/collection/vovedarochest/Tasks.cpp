/*
 * Chooses, for each task kind, the translation key and the values to put into it. Tasks tied to a
 * game start from SlotReplacement and add their own values; the others build a single replacement
 * or none. Several kinds switch key by amount or flag, so singular and plural wordings are
 * separate translations. The results are not yet translated: Task::Description does that, and
 * SpecialWin alone translates one part beforehand.
 */
#include "features/collection/vovedarochest/Tasks.h"

#include <utility>

#include "core/l10n/LocalizationManager.h"

namespace features::collection::VovedaroChest {

namespace {

using core::l10n::TextReplacement;

// Leaves the replacements empty as an optional, which Description hands on unchanged to the
// translation call.
TaskText Plain(std::string key) {
    return {std::move(key), std::nullopt};
}

TaskText With(std::string key, TextReplacement replacements) {
    return {std::move(key), std::move(replacements)};
}

}  // namespace

TaskText MakeSpins::Text() const {
    TextReplacement replacements = SlotReplacement();
    replacements.AddOrReplace("spinAmount", ChipText(Amount));
    // A minimum bet of 0 means no such condition, so the first key is used and minbetAmount is not
    // supplied. With MinBet 500 the second key gets both amounts.
    if (MinBet == 0) {
        return With("fortuna.task_makespins1", std::move(replacements));
    }
    replacements.AddOrReplace("minbetAmount", ChipText(MinBet));
    return With("fortuna.task_makespins2", std::move(replacements));
}

TaskText WinChips::Text() const {
    TextReplacement replacements = SlotReplacement();
    replacements.AddOrReplace("chipAmount", ChipText(Amount));
    return With(SingleWin ? "fortuna.task_winchips1" : "fortuna.task_winchips2",
                std::move(replacements));
}

TaskText SpecialWin::Text() const {
    TextReplacement replacements = SlotReplacement();
    replacements.AddOrReplace("specialWinTypeAmount", ChipText(Amount));
    // The win type is itself a translated phrase, so it is looked up first and then inserted into
    // the outer text. Type "big" gives the key "fortuna.task_specialwin_big"; with no localization
    // running, that key is inserted as it is.
    const TaskText kind = Plain("fortuna.task_specialwin_" + Type);
    auto* localization = core::l10n::LocalizationManager::Running();
    replacements.AddOrReplace("specialWinType",
                              localization ? localization->GetTranslatedText(kind.key) : kind.key);
    return With("fortuna.task_specialwin", std::move(replacements));
}

TaskText CollectSymbols::Text() const {
    TextReplacement replacements = SlotReplacement();
    // The size raised to 150% here is set back to 100% at the end of symbolType, so the two
    // replacements belong together. An amount of 20 shows as "20x", in bare digits and not as chip
    // text.
    replacements.AddOrReplace("symbolAmount", "\n\n<size=150%>" + std::to_string(Amount) + "x");
    // The sprite name joins slug and symbol: slug "abc" and symbol "wild-star" give
    // "abc-wild-star". This is why SymbolName must already be in its lower-case, dashed form.
    replacements.AddOrReplace("symbolType", "<sprite=\"fortuna_symbols\" name=\"" + GameSlug() +
                                                "-" + SymbolName + "\">\n<size=100%>");
    return With("fortuna.task_collectsymbols", std::move(replacements));
}

TaskText WinStreak::Text() const {
    TextReplacement replacements = SlotReplacement();
    replacements.AddOrReplace("winAmount", ChipText(Amount));
    return With("fortuna.task_winstreak", std::move(replacements));
}

TaskText GenericGameTask::Text() const {
    TextReplacement replacements = SlotReplacement();
    replacements.AddOrReplace("amount", ChipText(Amount));
    // The key is built from the wire type, so a new type needs only a matching translation entry,
    // not a new class.
    return With("fortuna.task_" + TaskType, std::move(replacements));
}

TaskText VerifyMail::Text() const {
    return Plain("fortuna.task_email");
}

TaskText MagicBonusWheel::Text() const {
    return With("fortuna.task_collectbonus",
                TextReplacement("collectAmount", std::to_string(Amount)));
}

TaskText LevelUp::Text() const {
    return Plain("fortuna.task_levelup");
}

TaskText WatchVideos::Text() const {
    // Amounts of 1, 0 or less take the singular text, which gets no number.
    if (Amount < 2) {
        return Plain("fortuna.task_watchvideo");
    }
    return With("fortuna.task_watchvideos", TextReplacement("watchAmount", std::to_string(Amount)));
}

TaskText CollectCards::Text() const {
    return With("fortuna.task_collecttc", TextReplacement("cardAmount", std::to_string(Amount)));
}

TaskText CollectStars::Text() const {
    // Both keys receive starAmount, even for a single star, unlike the singular league text below,
    // which gets no replacement.
    return With(Amount > 1 ? "fortuna.task_collectstars2" : "fortuna.task_collectstars1",
                TextReplacement("starAmount", ChipText(Amount)));
}

TaskText LeagueBonusCollect::Text() const {
    if (Amount < 2) {
        return Plain("fortuna.task_collectleague1");
    }
    return With("fortuna.task_collectleague2", TextReplacement("starAmount", ChipText(Amount)));
}

TaskText GenericTask::Text() const {
    return With("fortuna.task_" + TaskType, TextReplacement("amount", ChipText(Amount)));
}

}  // namespace features::collection::VovedaroChest
