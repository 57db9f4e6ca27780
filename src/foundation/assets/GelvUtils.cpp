/*
 * Supplies helpers that turn a few numbers into tweens, card placement, scene unloads, a video
 * address or random values. The tween helpers return while their tween is still to run, so the
 * running value lives in a shared_ptr that the tween's callbacks hold together. The fan layout
 * reads the transform's current values and writes the new ones back in the same call. The video
 * base address is the one value stored here; SetVideoEmbedBaseUrl has to run before an address is
 * built from it.
 */
#include "foundation/assets/GelvUtils.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/Easing.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace foundation {
namespace {

using platform::tween::Tweens;

// A function-local static is created on first use, so a caller in another source file's static
// initialisation still finds a constructed string.
std::string& VideoBaseUrlStore() {
    static std::string url;
    return url;
}

// Brings an angle into a single positive turn. fmod keeps the sign of its input, hence the
// correction: 390 gives 30, while -30 stays -30 and is lifted to 330.
double Normalized360(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

}  // namespace

// --- Tweens

GelvUtils::TweenHandle GelvUtils::TweenBetween(std::int64_t startingNumber,
                                               std::int64_t targetNumber, float secondsToComplete,
                                               Ease easingType,
                                               std::function<void(std::int64_t)> callback) {
    // Starts at startingNumber, so an update that came before the first write would still report a
    // sensible value. The completion callback passes targetNumber itself rather than the stored
    // value, which makes the last reported number exact whatever the last update wrote.
    auto current = std::make_shared<std::int64_t>(startingNumber);
    return Tweens::Int64(startingNumber, targetNumber, secondsToComplete,
                         [current](std::int64_t value) { *current = value; })
        .SetEase(easingType)
        .OnUpdate([current, callback] { callback(*current); })
        .OnComplete([targetNumber, callback] { callback(targetNumber); });
}

GelvUtils::TweenHandle GelvUtils::TweenBetween(float startingNumber, float targetNumber,
                                               float secondsToComplete, Ease easingType,
                                               std::function<void(float)> callback) {
    // The tween computes in double and the value is narrowed on storing. Unlike the whole-number
    // overload, completion repeats the stored value, so the caller ends on what the tween last
    // wrote.
    auto current = std::make_shared<float>(startingNumber);
    return Tweens::Float(startingNumber, targetNumber, secondsToComplete,
                         [current](double value) { *current = static_cast<float>(value); })
        .SetEase(easingType)
        .OnUpdate([current, callback] { callback(*current); })
        .OnComplete([current, callback] { callback(*current); });
}

GelvUtils::TweenHandle GelvUtils::NumberStreamEffect(std::int64_t startingNumber,
                                                     std::int64_t targetNumber,
                                                     float secondsToComplete,
                                                     std::function<void(std::int64_t)> callback) {
    return TweenBetween(startingNumber, targetNumber, secondsToComplete, Ease::InQuad,
                        std::move(callback));
}

// The tween's handle is not handed out, so the caller cannot stop the sequence through it;
// whatever the callback refers to has to live until the run is over.
void GelvUtils::WeightedCallbackSequence(int callbackAmount, float secondsToComplete,
                                         Ease easingType, std::function<void()> callback) {
    struct Progress {
        double value = 0;
        int made = 0;
    };
    // Shared by the setter and the update callback. With an amount of 5, an update that jumps from
    // 0.9 to 3.2 makes one call and sets made to 1; the next update makes the second call if the
    // value is still at least 2.
    auto progress = std::make_shared<Progress>();
    Tweens::Float(0, callbackAmount, secondsToComplete,
                  [progress](double value) { progress->value = value; })
        .SetEase(easingType)
        .OnUpdate([progress, callbackAmount, callback] {
            // An ease that overshoots must not add calls beyond the amount.
            if (progress->made < callbackAmount && progress->value >= progress->made + 1) {
                // Counted before the callback runs, so the state is already up to date while the
                // caller's code executes.
                ++progress->made;
                callback();
            }
        });
}

// --- Layout

void GelvUtils::FanTransform(platform::engine::Transform& fanObject, int currentObjectIndex,
                             int totalObjects, const FanProperties& properties) {
    // Five cards get -1, -0.5, 0, 0.5 and 1. The check for a single card avoids a division by
    // zero.
    const double t = totalObjects > 1 ? 2.0 / (totalObjects - 1) * currentObjectIndex - 1.0 : 0.0;
    const double reach = std::abs(t);

    // Position and scale work from |t|, so two cards at mirrored places get the same offset.
    // Rotation further down uses t with its sign and tilts the two halves in opposite directions.
    const double eased = InSinEasing().Calculate(static_cast<float>(reach));
    const Vector3 offset = properties.Position * eased;
    // Without the override the offset is added to the card's present position, so calling this
    // again on the same card moves it further. Scale and rotation accumulate in the same way.
    fanObject.SetLocalPosition(properties.OverridePosition ? offset
                                                           : fanObject.LocalPosition() + offset);

    const Vector3 scale = properties.Scale * reach;
    fanObject.SetLocalScale(properties.OverrideScale ? scale : fanObject.LocalScale() + scale);

    // x and y are not composed through the parents; z is.
    const Vector3 local = fanObject.LocalEulerAngles();
    const Vector3 world{Normalized360(local.x), Normalized360(local.y),
                        Normalized360(fanObject.WorldRotationZ())};
    const Vector3 turn = properties.Rotation * t;
    const Vector3 target = properties.OverrideRotation ? turn : world + turn;
    // The parents' share of z is world minus local, and taking it off the target makes the card's
    // world z come out right. With world 30 and local 10 the parents hold 20; a turn of 15 gives
    // target 45, local 25, and world 45 again.
    const double parentZ = fanObject.WorldRotationZ() - local.z;
    fanObject.SetLocalEulerAngles({target.x, target.y, target.z - parentZ});
}

// --- Scenes

void GelvUtils::UnloadSceneAsyncIfLoaded(std::string_view sceneName) {
    platform::engine::Loop* loop = platform::engine::Loop::Current();
    if (!loop) {
        return;
    }
    auto& scenes = loop->Scenes();
    for (platform::engine::Scene* scene : scenes.LoadedScenes()) {
        if (scene->Name() == sceneName) {
            scenes.Unload(*scene);
        }
    }
}

// --- Help videos

std::string GelvUtils::YoutubeVideoIDtoEmbeddedURL(std::string_view videoID, bool autoPlay,
                                                   bool fullscreen, bool controls, int startAt) {
    // The ID is appended as given, without URL escaping, so it has to be the bare ID. For "abc"
    // with autoplay, no fullscreen, no controls and start 30 the tail reads
    // "abc?modestbranding=1&playsinline=1&autoplay=1&start=30&controls=0"; playsinline is the
    // inverse of fullscreen.
    std::string url = VideoEmbedBaseUrl();
    url.append(videoID);
    url += "?modestbranding=1";
    url += std::string("&playsinline=") + (fullscreen ? "0" : "1");
    url += std::string("&autoplay=") + (autoPlay ? "1" : "0");
    url += "&start=" + std::to_string(startAt);
    url += std::string("&controls=") + (controls ? "1" : "0");
    return url;
}

const std::string& GelvUtils::VideoEmbedBaseUrl() {
    return VideoBaseUrlStore();
}

void GelvUtils::SetVideoEmbedBaseUrl(std::string url) {
    VideoBaseUrlStore() = std::move(url);
}

// --- Chance

bool GelvUtils::RandomBool(int trueProbability) {
    // Out-of-range input is pulled to the nearest end: 150 becomes 1.0, which every draw up to 1.0
    // meets, and -5 counts as 0.
    const double p = std::clamp(trueProbability, 0, 100) / 100.0;
    return platform::engine::Random::Range(0.0, 1.0) <= p;
}

std::string GelvUtils::RandomStringGenerator(int length) {
    static constexpr std::string_view kCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::string result;
    for (int i = 0; i < length; ++i) {
        // The table has 62 characters and its size is passed as the upper end, so this relies on
        // the integer Range excluding that end; an index of 62 would read past the table.
        result += kCharacters[static_cast<std::size_t>(
            platform::engine::Random::Range(0, static_cast<int>(kCharacters.size())))];
    }
    return result;
}

}  // namespace foundation
