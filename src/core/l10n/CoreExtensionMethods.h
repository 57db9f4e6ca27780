#pragma once
// CoreExtensionMethods: chip amounts, time spans and dates as display texts, the same way
// everywhere, and a few helpers around localised texts, games, scenes, tween animations and
// skinned copies of object templates.
//
//   CoreExtensionMethods::ToChipString(1234567);                      // <nobr>1 234 567</nobr>
//   CoreExtensionMethods::ToChipString(999999, false, true);          // <nobr>999.99 K</nobr>
//   CoreExtensionMethods::Formatted(std::chrono::seconds(330));       // 05:30
//   CoreExtensionMethods::Readable(span, true, true, true, 2);        // "1 day 2 hours "
//
// Chip amounts: below 10 000 plain digits, from 10 000 on grouped by three with blanks in
// every culture; shortened ("1.23 BIL") with at most two decimals, floored, the decimal
// separator of the player's culture and a unit word from the texts ("numbers.K" ... "numbers.E").
// Negative amounts show as 0. Every amount is wrapped in <nobr> ... </nobr>.
//
// Time spans are signed milliseconds (std::chrono::seconds converts implicitly); their days,
// hours (0 to 23), minutes and seconds are truncated toward zero and carry the span's sign.
// Unit words come from the texts by the slugs "div.day", "div.days", "div.hour", "div.hours",
// "div.hoursshort", "div.minute", "div.minutes", "div.second", "div.seconds".
//
// Texts and the culture come from LocalizationManager::Running(); without a running manager
// the culture is "en-GB" and every unit word reads "###slug###". The chip icon names the
// active skin, which CoreExtensionServices supplies.
//
// Rules: main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/l10n/TextReplacement.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/GelvUtils.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/tween/Tween.h"

namespace platform::device {
struct NumberFormatInfo;
}
namespace platform::engine {
class Component;
class Object;
}  // namespace platform::engine
namespace foundation {
class SkinableText;
}
namespace core::data::Data {
class Game;
}
// Named only as defaults of the scene templates below: a caller that instantiates them
// includes the scene layer itself.
namespace core::scenes {
class SceneController;
class SceneLoader;
}  // namespace core::scenes

namespace core::l10n {

enum class ClockFormat { Clock = 0, Default = 1 };

// What the formatting reads from other parts; an empty function reads as noted.
struct CoreExtensionServices {
    // SkinManager::ActiveSkin: the name of the active skin. Empty function: "".
    std::function<std::string()> activeSkin;
    // The translation slug of the localised-text component on the object; none when it has
    // none. Empty function: no object has one.
    std::function<std::optional<std::string>(platform::engine::Object& object)> localizedSlug;
    // Sets slug and replacements on that component (none keeps its replacements); false when
    // the object has none. Empty function: false.
    std::function<bool(platform::engine::Object& object, const std::string& slug,
                       const std::optional<TextReplacement>& replacements)>
        setLocalizedSlug;
    // GamesManager::GetGame of the running data. Empty function: none.
    std::function<std::shared_ptr<data::Data::Game>(const std::string& gameSlug)> game;
    // The root object: hosts the routines that must outlive their caller. Empty function or
    // null: the caller hosts them.
    std::function<platform::engine::Component*()> routineHost;

    // "CoreExtensionServices.<member>" of every empty member.
    std::vector<std::string> Unset() const;
};

class CoreExtensionMethods {
public:
    using TimeSpan = std::chrono::milliseconds;

    // The unit letters of shortened amounts, for the powers 1000^0 to 1000^6.
    static constexpr std::string_view UnitLetters = " KMGTPE";

    // The invariant number format with a blank as group separator.
    static const platform::device::NumberFormatInfo& EmptyNfi();

    // --- Chip amounts
    static std::string ToChipString(std::int64_t n, bool withChipIcon = false,
                                    bool shortFlags = false, bool hideDecimals = false);
    // (value floored to two decimals, unit letter): 999999 -> (999.99, 'K'); below 1: (0, ' ').
    static std::pair<float, char> GetNumberShort(std::int64_t number);

    // --- Time spans and dates
    // Parts "<n> <unit word> " for days (always), then hours, minutes and seconds while they
    // are asked for, above 0 and fewer than maxFlags parts were made; "" for a negative span.
    static std::string Readable(TimeSpan span, bool seconds, bool minutes, bool hours,
                                int maxFlags);
    // The countdown: below one day a clock text ("05:30", "01:05", "01:05:30"); from one day on
    // the days with their unit word and the hours with "div.hoursshort".
    static std::string Formatted(TimeSpan span, bool seconds, bool minutes);
    // Clock: "hh:mm:ss" without the days; Default: Formatted(span, true, true).
    static std::string Formatted(TimeSpan span, ClockFormat format = ClockFormat::Default);
    // "<days> <div.day|div.days>" when the days are above 0, else "".
    static std::string FormattedDays(TimeSpan span);
    // "<dayAmount> div.day" below 2, else with "div.days".
    static std::string FormattedDay(int dayAmount);
    // The culture's short date and short time ("g"), short date ("d") and short time ("t");
    // the date-time is printed as it reads, without time-zone conversion.
    static std::string DateTimeFormatted(const foundation::DateTime& dateTime);
    static std::string DateFormatted(const foundation::DateTime& dateTime);
    static std::string TimeFormatted(const foundation::DateTime& dateTime);

    // --- Localised texts and games
    // The slug of the localised-text component on the text's object; "" without one.
    static std::string GetSlug(const foundation::SkinableText* skinableText);
    // Sets the slug, then the replacements (none keeps the old ones). A missing text traces
    // "Symbols issues"; an object without the component logs an error.
    static void SetSlug(foundation::SkinableText* skinableText, const std::string& slug,
                        const std::optional<TextReplacement>& textReplacements = std::nullopt);
    // The catalogue's game of that slug; none when there is none.
    static std::shared_ptr<data::Data::Game> ToGame(const std::string& gameSlug);

    // --- Scenes and animations
    // The first component of type T (the scene controller when not named) among the scene's
    // root objects and their children, in order, inactive objects included; nullptr when there
    // is none or the scene is not loaded.
    template <class T = scenes::SceneController>
    static T* GetSceneController(const platform::engine::Scene* scene) {
        auto found = foundation::GelvUtils::FindObjectsOfTypeInScene<T>(scene, true);
        return found.empty() ? nullptr : found.front();
    }
    // The scene loader of the first root object that carries one; nullptr when none does or
    // the scene is not loaded.
    template <class Loader = scenes::SceneLoader>
    static Loader* GetSceneLoader(const platform::engine::Scene* scene) {
        if (!scene || !scene->IsLoaded()) {
            return nullptr;
        }
        for (auto* root : scene->RootObjects()) {
            if (auto* loader = root->template GetComponent<Loader>()) {
                return loader;
            }
        }
        return nullptr;
    }
    // Restarts (or, with playCompletedBackwards, plays a completed one backwards) the tween of
    // every TweenAnimation on the object and its active children whose id matches (any id
    // when animationId is empty), in hierarchy order; the tweens in that order. An animation
    // whose tween is gone (auto-killed) logs a warning and is skipped.
    static std::vector<platform::tween::TweenHandle> PlayChildrenAnimations(
        platform::engine::Object& object, std::string_view animationId,
        bool playCompletedBackwards);
    // Ends in the first frame in which none of the tweens is playing.
    static platform::engine::Routine WaitForTweensToComplete(
        std::vector<platform::tween::TweenHandle> tweens);
    // PlayChildrenAnimations(object, animationId, false), then WaitForTweensToComplete.
    static platform::engine::Routine PlayAndWaitForChildrenAnimations(
        platform::engine::Ref<platform::engine::Object> object, std::string animationId);

    // --- Templates
    // A copy of the template under the parent. For the plain object type the copy is skinned
    // before it shows: it stays inactive until every skinable in it (inactive ones included)
    // has finished the skin load started here, and gets its own active state back two ends of
    // frame later; the routine runs on the root object, so it goes on when the caller goes
    // away. For a component type: that component of the copy as made, not skinned (nullptr
    // when the copy has none).
    template <class T = platform::engine::Object>
    static T* InstantiateAndSkin(platform::engine::Component& caller,
                                 const platform::content::ObjectTemplate& templ,
                                 platform::engine::Object* parent,
                                 bool worldPositionStays = false) {
        platform::engine::Object& copy = platform::engine::Instantiate(
            templ.Builder(), templ.Name(), parent, worldPositionStays);
        if constexpr (std::is_same_v<T, platform::engine::Object>) {
            SkinBeforeShowing(caller, copy);
            return &copy;
        } else {
            return copy.template GetComponent<T>();
        }
    }

    // --- Pairs
    template <class K, class V>
    static void Deconstruct(const std::pair<K, V>& pair, K& key, V& value) {
        key = pair.first;
        value = pair.second;
    }

    static void SetServices(CoreExtensionServices services);
    static const CoreExtensionServices& Services();

private:
    static void SkinBeforeShowing(platform::engine::Component& caller,
                                  platform::engine::Object& copy);
};

}  // namespace core::l10n
