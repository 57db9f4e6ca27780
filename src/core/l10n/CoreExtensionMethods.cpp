/*
 * Builds display texts from amounts, time spans and dates, and holds the helpers for slugs, games,
 * tweens and skinned copies. Unit words and the culture are asked of the running
 * LocalizationManager for each text and not kept here. Links to other parts sit in one shared
 * CoreExtensionServices, and its functions are tested before they are called. Span texts start
 * from SpanParts, which splits the milliseconds once. The waiting helpers are routines that look
 * again every frame until their work is done.
 */
#include "core/l10n/CoreExtensionMethods.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "core/l10n/LocalizationManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/ISkinable.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/device/locale/CivilDateTime.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/device/locale/DateTimeFormatter.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/UnsetHooks.h"
#include "platform/tween/TweenAnimation.h"

namespace core::l10n {

using platform::device::CultureInfo;
using platform::device::NumberFormatInfo;
using platform::device::NumberFormatter;

namespace {

// A local static is built on first use, so the store is ready even when another file's static
// initialisation asks for it.
CoreExtensionServices& ServicesStore() {
    static CoreExtensionServices services;
    return services;
}

// Starts every skin load in the copy, waits until each has finished (or its component is gone),
// then shows the copy as it was two ends of frame later, if it still exists.
platform::engine::Routine SkinThenRestore(platform::engine::Ref<platform::engine::Object> copy,
                                          bool wasActive) {
    using platform::engine::Component;
    using platform::engine::Ref;
    // The interface pointer cannot tell when its object is gone, so each one is paired with a weak
    // reference to its component.
    std::vector<std::pair<Ref<Component>, foundation::ISkinable*>> loading;
    for (auto* skinable : copy->GetComponentsInChildren<foundation::ISkinable>(true)) {
        // Every load is started before any is waited for, so the wait lasts about as long as the
        // slowest one, not the sum.
        skinable->SetSkinAsync(true).Forget(foundation::LogChannel::Skinables);
        loading.emplace_back(Ref<Component>(skinable->SkinableComponent()), skinable);
    }
    while (true) {
        // The reference is tested first; the short circuit keeps HasFinishedLoading from being
        // called on a destroyed component.
        std::erase_if(loading, [](const auto& entry) {
            return !entry.first || entry.second->HasFinishedLoading();
        });
        if (loading.empty()) {
            break;
        }
        co_await platform::engine::WaitFrames{1};
    }
    co_await platform::engine::WaitForEndOfFrame{};
    co_await platform::engine::WaitForEndOfFrame{};
    // The copy may have been destroyed during the waits, so it is tested again. A copy that was
    // inactive from the start stays inactive.
    if (copy) {
        copy->SetActive(wasActive);
    }
}

std::string Translate(std::string_view slug) {
    LocalizationManager* localization = LocalizationManager::Running();
    return localization ? localization->GetTranslatedText(slug) : "###" + std::string(slug) + "###";
}

std::shared_ptr<const CultureInfo> Culture() {
    LocalizationManager* localization = LocalizationManager::Running();
    return localization ? localization->CultureInfo()
                        : LocalizationManager::LocaleLongToCulturalInfo(
                              LocalizationManager::FallbackLocaleLong);
}

// The components of a time span, each truncated toward zero with the span's sign.
struct SpanParts {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;

    // Days have no modulo and take all the excess; the other parts wrap. 93,784,000 ms gives 1
    // day, 2 hours, 3 minutes and 4 seconds; -90,000 ms gives -1 minute and -30 seconds.
    // Milliseconds left over are dropped, so 1,999 ms counts as 1 second.
    explicit SpanParts(CoreExtensionMethods::TimeSpan span) {
        const std::int64_t ms = span.count();
        days = ms / 86'400'000;
        hours = ms / 3'600'000 % 24;
        minutes = ms / 60'000 % 60;
        seconds = ms / 1'000 % 60;
    }
};

std::string TwoDigits(std::int64_t value) {
    // The sign is dropped here, so -5 gives "05"; values of three or more digits are kept whole.
    const std::string digits = std::to_string(std::llabs(value));
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string Join(std::initializer_list<std::int64_t> values) {
    std::string text;
    for (std::int64_t value : values) {
        if (!text.empty()) {
            text += ':';
        }
        text += TwoDigits(value);
    }
    return text;
}

platform::device::CivilDateTime ToCivil(const foundation::DateTime& dateTime) {
    const std::chrono::year_month_day date = dateTime.Date();
    const auto time = dateTime.TimeOfDay();
    platform::device::CivilDateTime civil;
    civil.year = static_cast<int>(date.year());
    // The calendar types convert only to unsigned, and only explicitly, hence the two casts for
    // month and day.
    civil.month = static_cast<int>(static_cast<unsigned>(date.month()));
    civil.day = static_cast<int>(static_cast<unsigned>(date.day()));
    civil.hour = static_cast<int>(time.hours().count());
    civil.minute = static_cast<int>(time.minutes().count());
    civil.second = static_cast<int>(time.seconds().count());
    return civil;
}

std::string FormatDate(const foundation::DateTime& dateTime, std::string_view pattern) {
    // The shared pointer returned by Culture() lives until the end of this statement, which keeps
    // the culture alive while Format reads it.
    return platform::device::DateTimeFormatter::Format(ToCivil(dateTime), pattern, *Culture());
}

}  // namespace

void CoreExtensionMethods::SetServices(CoreExtensionServices services) {
    // Replaces the whole set: a function left empty in the new one is empty afterwards, even if it
    // was set before.
    ServicesStore() = std::move(services);
}

const CoreExtensionServices& CoreExtensionMethods::Services() {
    return ServicesStore();
}

std::vector<std::string> CoreExtensionServices::Unset() const {
    // A new member needs its own Check line here, or its absence goes unreported.
    return platform::engine::UnsetHooks("CoreExtensionServices")
        .Check("activeSkin", activeSkin)
        .Check("localizedSlug", localizedSlug)
        .Check("setLocalizedSlug", setLocalizedSlug)
        .Check("game", game)
        .Check("routineHost", routineHost)
        .Names();
}

std::string CoreExtensionMethods::GetSlug(const foundation::SkinableText* skinableText) {
    const auto& read = Services().localizedSlug;
    if (!skinableText || !read) {
        return std::string();
    }
    // A null text, an empty hook and an object without the component all end in "", so callers
    // cannot tell them apart.
    return read(skinableText->GetObject()).value_or("");
}

void CoreExtensionMethods::SetSlug(foundation::SkinableText* skinableText, const std::string& slug,
                                   const std::optional<TextReplacement>& textReplacements) {
    if (!skinableText) {
        foundation::Log::Trace("Symbols issues", "SkinableText has no GameObject");
        return;
    }
    auto& object = skinableText->GetObject();
    const auto& set = Services().setLocalizedSlug;
    // An empty hook takes the same path as an object without the component, so this error also
    // appears when the services were not set.
    if (!set || !set(object, slug, textReplacements)) {
        foundation::Log::Error(object.Name() + " has no LocalizedText Component attached!");
    }
}

std::shared_ptr<data::Data::Game> CoreExtensionMethods::ToGame(const std::string& gameSlug) {
    const auto& find = Services().game;
    return find ? find(gameSlug) : nullptr;
}

const NumberFormatInfo& CoreExtensionMethods::EmptyNfi() {
    // Built once, on the first call; only the group separator differs from the invariant format,
    // and the returned reference stays valid.
    static const NumberFormatInfo format = [] {
        NumberFormatInfo blanks = NumberFormatInfo::Invariant();
        blanks.groupSeparator = " ";
        return blanks;
    }();
    return format;
}

// --- Chip amounts

std::string CoreExtensionMethods::ToChipString(std::int64_t n, bool withChipIcon, bool shortFlags,
                                               bool hideDecimals) {
    // Returns before the icon step, so a negative amount carries no chip icon even when one is
    // asked for.
    if (n < 0) {
        return "<nobr>0</nobr>";
    }
    std::string text;
    // From 1000 on the letter is K or higher, so the slug below never ends in the blank unit.
    // 1234567 gives 1.23 and 'M', hence "numbers.M".
    if (n >= 1000 && shortFlags) {
        auto [value, letter] = GetNumberShort(n);
        if (hideDecimals) {
            // Cuts instead of rounding, so an amount never shows as more than it is: 1.99 becomes
            // 1.
            value = std::trunc(value);
        }
        text = NumberFormatter::FormatOptionalDecimals(value, 2, Culture()->NumberFormat()) + " " +
               Translate("numbers." + std::string(1, letter));
    } else if (n < 10000) {
        // 9999 stays "9999", while 10000 goes to the grouped branch and reads "10 000".
        text = std::to_string(n);
    } else {
        text = NumberFormatter::FormatInteger(n, EmptyNfi());
    }
    if (withChipIcon) {
        const auto& activeSkin = Services().activeSkin;
        text += " " + foundation::TextIcons::Chip(activeSkin ? activeSkin() : std::string());
    }
    // Group separators, the unit word and the icon bring blanks into the text; the tag keeps a
    // line from breaking at them.
    return "<nobr>" + text + "</nobr>";
}

std::pair<float, char> CoreExtensionMethods::GetNumberShort(std::int64_t number) {
    if (number < 1) {
        return {0.0f, ' '};
    }
    const auto value = static_cast<std::uint64_t>(number);
    // The smallest b >= 1 with 1000^b > value; 1000^7 is beyond 64 bits, so b stops at 7.
    int b = 1;
    // Holds 1000^b while b is below 7. The inner test skips the last multiplication, since 1000^7
    // would overflow.
    std::uint64_t power = 1000;
    while (b < 7 && power <= value) {
        ++b;
        if (b < 7) {
            power *= 1000;
        }
    }
    // Becomes 1000^(b-1), the size of the unit. For 999999, b is 2 and the divisor 1000, so 999999
    // / 10 = 99999 hundredths, which is 999.99. With b at 1 the divisor is 1 and divisor / 100
    // would be 0, so that case multiplies instead; its value is below 1000 and cannot overflow.
    std::uint64_t divisor = 1;
    for (int i = 1; i < b; ++i) {
        divisor *= 1000;
    }
    // Floored to hundredths in whole numbers, so nothing is lost to binary fractions.
    const std::uint64_t hundredths = b == 1 ? value * 100 : value / (divisor / 100);
    // There are at most 99999 hundredths, few enough digits for a float to keep the two decimals
    // apart. The letter index is b - 1: blank for 1, K for 2, E for 7.
    return {static_cast<float>(static_cast<double>(hundredths) / 100.0),
            UnitLetters[static_cast<std::size_t>(b - 1)]};
}

// --- Time spans and dates

std::string CoreExtensionMethods::Readable(TimeSpan span, bool seconds, bool minutes, bool hours,
                                           int maxFlags) {
    if (span.count() < 0) {
        return {};
    }
    const SpanParts parts(span);
    std::string text;
    int made = 0;
    auto add = [&](std::int64_t amount, std::string_view one, std::string_view many) {
        // Each part ends in a blank, the last one too, so the whole text does as well. The plural
        // starts at 2.
        text += std::to_string(amount) + " " + Translate(amount > 1 ? many : one) + " ";
        ++made;
    };
    // Days ignore maxFlags but still count toward it, so with a limit of 1 a span of a day or more
    // shows days alone.
    if (parts.days >= 1) {
        add(parts.days, "div.day", "div.days");
    }
    // Parts that are 0 do not use up the limit: 1 day, 0 hours and 5 minutes with maxFlags 2 reads
    // "1 day 5 minutes ".
    if (hours && parts.hours > 0 && made < maxFlags) {
        add(parts.hours, "div.hour", "div.hours");
    }
    if (minutes && parts.minutes > 0 && made < maxFlags) {
        add(parts.minutes, "div.minute", "div.minutes");
    }
    if (seconds && parts.seconds > 0 && made < maxFlags) {
        add(parts.seconds, "div.second", "div.seconds");
    }
    return text;
}

std::string CoreExtensionMethods::Formatted(TimeSpan span, bool seconds, bool minutes) {
    const SpanParts parts(span);
    // Negative spans also land here, since their days are 0 or less.
    if (parts.days < 1) {
        if (seconds) {
            // 330 seconds has no hours and gives "05:30" as minutes and seconds.
            if (parts.hours == 0) {
                return Join({parts.minutes, parts.seconds});
            }
            // 3900 seconds falls on a whole minute and gives "01:05" as hours and minutes; 3930
            // seconds gives "01:05:30".
            if (parts.hours > 0 && parts.seconds == 0) {
                return Join({parts.hours, parts.minutes});
            }
            return Join({parts.hours, parts.minutes, parts.seconds});
        }
        // The minutes flag counts only when seconds are off; without both, 45 minutes reads "00".
        return minutes ? Join({parts.hours, parts.minutes}) : Join({parts.hours});
    }
    // From one day on both flags are ignored and minutes and seconds left out: 26 hours and 3
    // minutes gives the day plus 2 hours, exactly 24 hours the day alone.
    std::string text =
        std::to_string(parts.days) + " " + Translate(parts.days > 1 ? "div.days" : "div.day");
    if (parts.hours > 0) {
        text += " " + std::to_string(parts.hours) + " " + Translate("div.hoursshort");
    }
    return text;
}

std::string CoreExtensionMethods::Formatted(TimeSpan span, ClockFormat format) {
    if (format == ClockFormat::Clock) {
        const SpanParts parts(span);
        // 26 hours reads "02:00:00", because the hours wrap at 24 and the days are not shown.
        return Join({parts.hours, parts.minutes, parts.seconds});
    }
    return Formatted(span, true, true);
}

std::string CoreExtensionMethods::FormattedDays(TimeSpan span) {
    const SpanParts parts(span);
    // Only full days count, so 23 hours gives an empty text.
    if (parts.days <= 0) {
        return {};
    }
    return std::to_string(parts.days) + " " + Translate(parts.days > 1 ? "div.days" : "div.day");
}

std::string CoreExtensionMethods::FormattedDay(int dayAmount) {
    return std::to_string(dayAmount) + " " + Translate(dayAmount < 2 ? "div.day" : "div.days");
}

std::string CoreExtensionMethods::DateTimeFormatted(const foundation::DateTime& dateTime) {
    return FormatDate(dateTime, "g");
}

std::string CoreExtensionMethods::DateFormatted(const foundation::DateTime& dateTime) {
    return FormatDate(dateTime, "d");
}

std::string CoreExtensionMethods::TimeFormatted(const foundation::DateTime& dateTime) {
    return FormatDate(dateTime, "t");
}

// --- Scenes and animations

std::vector<platform::tween::TweenHandle> CoreExtensionMethods::PlayChildrenAnimations(
    platform::engine::Object& object, std::string_view animationId, bool playCompletedBackwards) {
    std::vector<platform::tween::TweenHandle> tweens;
    for (auto* animation : object.GetComponentsInChildren<platform::tween::TweenAnimation>()) {
        if (!animationId.empty() && animation->Id() != animationId) {
            continue;
        }
        if (!animation->HasTween()) {
            foundation::Log::Warning(
                "Did you forget to set AutoKill to false for the animation on " + object.Name() +
                "?");
            // A skipped animation is missing from the result too, so a caller that waits on the
            // returned tweens does not wait for it.
            continue;
        }
        const platform::tween::TweenHandle tween = animation->Tween();
        tweens.push_back(tween);
        // A tween that is not yet complete is restarted even when playCompletedBackwards is set.
        if (playCompletedBackwards && tween.IsComplete()) {
            tween.PlayBackwards();
        } else {
            tween.Restart(true);
        }
    }
    return tweens;
}

platform::engine::Routine CoreExtensionMethods::WaitForTweensToComplete(
    std::vector<platform::tween::TweenHandle> tweens) {
    // The lambda refers to the by-value parameter, which lives in the routine's own frame and so
    // outlasts each wait.
    auto anyPlaying = [&tweens] {
        return std::any_of(
            tweens.begin(), tweens.end(),
            [](const platform::tween::TweenHandle& tween) { return tween.IsPlaying(); });
    };
    // Tested before the first wait, so an empty list ends the routine without spending a frame.
    while (anyPlaying()) {
        co_await platform::engine::WaitFrames{1};
    }
}

platform::engine::Routine CoreExtensionMethods::PlayAndWaitForChildrenAnimations(
    platform::engine::Ref<platform::engine::Object> object, std::string animationId) {
    // The object is held by a weak reference because it may be gone by the time the routine runs;
    // then nothing plays.
    if (!object) {
        co_return;
    }
    co_await WaitForTweensToComplete(PlayChildrenAnimations(*object, animationId, false));
}

void CoreExtensionMethods::SkinBeforeShowing(platform::engine::Component& caller,
                                             platform::engine::Object& copy) {
    // Read before the copy is switched off; read afterwards it would be false every time and the
    // copy would never show again.
    const bool wasActive = copy.ActiveSelf();
    copy.SetActive(false);
    // The hook itself is tested first, since calling an empty std::function throws; it may also
    // return null, and then the caller hosts the routine.
    platform::engine::Component* host = Services().routineHost ? Services().routineHost() : nullptr;
    (host ? *host : caller)
        .StartRoutine(
            SkinThenRestore(platform::engine::Ref<platform::engine::Object>(copy), wasActive));
}

}  // namespace core::l10n
