#pragma once
// GelvUtils: small helpers of the scenes: count-up tweens of numbers, a callback sequence
// spread over time, the fan layout of cards, scene queries and unloading, the embedded-player
// address of a help video, and random helpers.
//
//   GelvUtils::NumberStreamEffect(0, 5000, 1.5, [&](std::int64_t v) { label.SetText(v); });
//   GelvUtils::FanTransform(card.GetTransform(), i, cards.size(), fan);
//   auto buttons = GelvUtils::FindObjectsOfTypeInScene<Button>(scene, true);
//   GelvUtils::UnloadSceneAsyncIfLoaded("Loading");
//
// The embedded-player address starts with VideoEmbedBaseUrl, a per-build setting (it ends
// with "/embed/") that the root object installs from the build settings.
//
// Rules: main thread only (tweens, scenes and transforms belong to the frame loop). The
// random helpers draw from the engine's shared generator (platform::engine::Random).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/UnixTime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Transform;
}

namespace foundation {

class GelvUtils {
public:
    using Vector3 = platform::engine::Vector3;
    using Ease = platform::tween::Ease;
    using TweenHandle = platform::tween::TweenHandle;

    // One fan of cards: the values at its two ends, added to each card's own unless overridden.
    struct FanProperties {
        Vector3 Rotation;
        Vector3 Position;
        Vector3 Scale;
        bool OverrideRotation = false;
        bool OverridePosition = false;
        bool OverrideScale = false;

        FanProperties(Vector3 rotation, Vector3 position, Vector3 scale)
            : Rotation(rotation), Position(position), Scale(scale) {}
    };

    // --- Tweens
    // A whole number from start to target: the callback gets the current value on every
    // update and the target once more at the end.
    static TweenHandle TweenBetween(std::int64_t startingNumber, std::int64_t targetNumber,
                                    float secondsToComplete, Ease easingType,
                                    std::function<void(std::int64_t)> callback);
    // The same for a float; at the end the callback gets the final current value once more.
    static TweenHandle TweenBetween(float startingNumber, float targetNumber,
                                    float secondsToComplete, Ease easingType,
                                    std::function<void(float)> callback);
    // The count-up of chip amounts: TweenBetween with Ease::InQuad.
    static TweenHandle NumberStreamEffect(std::int64_t startingNumber, std::int64_t targetNumber,
                                          float secondsToComplete,
                                          std::function<void(std::int64_t)> callback);
    // Calls back up to callbackAmount times over the time, shaped by the ease: a value runs
    // from 0 to callbackAmount, and each update in which it has passed the next whole number
    // makes one call. At most one call per update, none after the end, so a fast sequence may
    // make fewer calls.
    static void WeightedCallbackSequence(int callbackAmount, float secondsToComplete,
                                         Ease easingType, std::function<void()> callback);

    // --- Layout
    // Places card currentObjectIndex of totalObjects along the fan: t runs from -1 (first
    // card) to 1 (last), 0 for a single card; position gets InSin(|t|) x Position, scale
    // |t| x Scale (both local), the world rotation t x Rotation degrees.
    static void FanTransform(platform::engine::Transform& fanObject, int currentObjectIndex,
                             int totalObjects, const FanProperties& properties);

    // --- Scenes
    // Every component of type T under the scene's root objects, root by root in hierarchy
    // order (inactive ones too when asked); empty for no scene or a scene not loaded.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeInScene(const platform::engine::Scene* scene,
                                                    bool includeInactive) {
        if (!scene || !scene->IsLoaded()) {
            return {};
        }
        return scene->FindComponents<T>(includeInactive);
    }
    // Starts unloading every loaded scene of that name; nothing is awaited.
    static void UnloadSceneAsyncIfLoaded(std::string_view sceneName);

    // --- Help videos
    // VideoEmbedBaseUrl + videoID + "?modestbranding=1&playsinline=..&autoplay=..&start=..
    // &controls=..".
    static std::string YoutubeVideoIDtoEmbeddedURL(std::string_view videoID, bool autoPlay,
                                                   bool fullscreen, bool controls, int startAt);
    static const std::string& VideoEmbedBaseUrl();
    static void SetVideoEmbedBaseUrl(std::string url);

    // --- Time and chance
    static DateTime TimestampToDateTime(int seconds) { return UnixTime::ToDateTime(seconds); }
    // True with trueProbability percent (clamped to 0..100): a uniform value in [0, 1] is at
    // most trueProbability / 100.
    static bool RandomBool(int trueProbability);
    // `length` characters drawn uniformly from a-z, A-Z and 0-9; empty for length <= 0.
    static std::string RandomStringGenerator(int length);
};

}  // namespace foundation
