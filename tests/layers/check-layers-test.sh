#!/usr/bin/env bash
# The layer check against small planted trees: a clean tree passes, each bad include, DEPS file
# or liveness flag fails and is named by file and line. Usage: check-layers-test.sh
# PATH_TO_CHECK_LAYERS
set -euo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# plant DIR FILE INCLUDE...: a file whose first lines include the given headers ("<...>" as
# given, anything else quoted).
plant() {
    local dir="$1" file="$2" include
    shift 2
    mkdir -p "$dir/$(dirname "$file")"
    : >"$dir/$file"
    for include in "$@"; do
        if [[ "$include" == \<* ]]; then
            printf '#include %s\n' "$include" >>"$dir/$file"
        else
            printf '#include "%s"\n' "$include" >>"$dir/$file"
        fi
    done
}

# declare DIR FEATURE LINE...: the feature folder's DEPS file.
declare_deps() {
    local dir="$1" feature="$2"
    shift 2
    mkdir -p "$dir/features/$feature"
    printf '%s\n' "$@" >"$dir/features/$feature/DEPS"
}

clean_tree() {
    local dir="$1"
    rm -rf "$dir"
    plant "$dir" platform/engine/Object.h
    plant "$dir" foundation/Log.h "platform/engine/Object.h"
    plant "$dir" core/base/Wallet.h "foundation/Log.h"
    plant "$dir" core/network/transport/ApiManager.h "core/base/Wallet.h" "core/config/Config.h"
    plant "$dir" core/data/DataManager.cpp "core/network/transport/ApiManager.h" "<vector>"
    plant "$dir" core/app/Session.cpp "<core/data/DataManager.h>" "<gtest/gtest.h>"
    printf 'std::shared_ptr<Session> session;\nstd::vector<bool> flags;\n' \
        >>"$dir/core/app/Session.cpp"
    plant "$dir" features/lobby/shared/LobbySkins.h "core/data/DataManager.h"
    plant "$dir" features/lobby/gameicons/GameIcon.h "features/lobby/shared/LobbySkins.h"
    plant "$dir" features/lobby/lobby/Lobby.cpp "core/data/DataManager.h" "services/ads/Ads.h" \
        "content/SceneSkeleton.h" "features/lobby/lobby/Lobby.h" \
        "features/lobby/shared/LobbySkins.h" "features/lobby/gameicons/GameIcon.h" \
        "<features/progression/loyalty/Loyalty.h>"
    declare_deps "$dir" lobby/lobby "# the tiles and the tier" "lobby/gameicons" \
        "  progression/loyalty   # the tier"
    plant "$dir" features/progression/loyalty/Loyalty.h "features/lobby/gameicons/GameIcon.h"
    declare_deps "$dir" progression/loyalty "lobby/gameicons"
    plant "$dir" app/App.cpp "screens/account/LoginScene.h" "features/lobby/lobby/Lobby.h"
}

expect() {
    local name="$1" want="$2" dir="$work/$1"
    local out code=0
    out=$("$check" "$dir" 2>&1) || code=$?
    if [[ $code -eq 0 && -n "$want" ]]; then
        echo "FAIL $name: passed, expected a failure naming '$want'"
        failures=$((failures + 1))
    elif [[ $code -ne 0 && -z "$want" ]]; then
        echo "FAIL $name: failed on a clean tree:"
        echo "$out"
        failures=$((failures + 1))
    elif [[ -n "$want" && "$out" != *"$want"* ]]; then
        echo "FAIL $name: output does not name '$want':"
        echo "$out"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

clean_tree "$work/clean"
expect clean ""

# name | file | line added to it | what the output must name
while IFS='|' read -r name file text want; do
    clean_tree "$work/$name"
    printf '%s\n' "$text" >>"$work/$name/$file"
    expect "$name" "$want"
done <<'CASES'
foundation-reaches-core|foundation/Log.h|#include "core/data/DataManager.h"|foundation/Log.h:2: foundation may not include core/data
transport-reaches-data|core/network/transport/ApiManager.h|#include "core/data/DataManager.h"|ApiManager.h:3: core/network/transport may not include core/data
base-reaches-config|core/base/Wallet.h|#include "core/config/Config.h"|core/base may not include core/config
features-reach-screens|features/lobby/lobby/Lobby.cpp|#include "screens/account/LoginScene.h"|features may not include screens
platform-reaches-foundation|platform/engine/Object.h|#include "foundation/Log.h"|platform may not include foundation
app-reaches-render|app/App.cpp|#include "render/Renderer.h"|app may not include render
angle-reaches-up|foundation/Log.h|#include <core/app/Session.h>|foundation/Log.h:2: foundation may not include core/app
spaced-angle-reaches-up|core/base/Wallet.h|#  include<core/app/Session.h>|core/base/Wallet.h:2: core/base may not include core/app
relative-include|core/data/DataManager.cpp|#include "../../data/UserData.h"|DataManager.cpp:3: include through ../
relative-angle-include|core/base/Wallet.h|#include <../base/Money.h>|Wallet.h:2: include through ../
undeclared-sibling|features/lobby/gameicons/GameIcon.h|#include "features/lobby/lobby/Lobby.h"|GameIcon.h:2: features/lobby/gameicons may not include features/lobby/lobby
undeclared-angle-sibling|features/progression/loyalty/Loyalty.h|#include <features/lobby/lobby/Lobby.h>|Loyalty.h:2: features/progression/loyalty may not include features/lobby/lobby
other-groups-shared|features/progression/loyalty/Loyalty.h|#include "features/lobby/shared/LobbySkins.h"|features/progression/loyalty may not include features/lobby/shared
shared-reaches-feature|features/lobby/shared/LobbySkins.h|#include "features/lobby/gameicons/GameIcon.h"|features/lobby/shared may not include features/lobby/gameicons
feature-outside-folder|features/lobby/Registry.h|#include "core/data/DataManager.h"|features/lobby/Registry.h:1: file outside every feature folder
shared-flag|foundation/Log.h|    std::shared_ptr<bool> _alive;|foundation/Log.h:2: shared_ptr<bool>
weak-flag|core/app/Session.cpp|    std::weak_ptr< const bool > alive = _alive;|core/app/Session.cpp:5: shared_ptr<bool> / weak_ptr<bool>
made-flag|core/app/Session.cpp|    auto alive = std::make_shared<bool>(true);|core/app/Session.cpp:5: shared_ptr<bool>
CASES

# name | DEPS file | line added to it | what the output must name
while IFS='|' read -r name file text want; do
    clean_tree "$work/$name"
    printf '%s\n' "$text" >>"$work/$name/$file"
    expect "$name" "$want"
done <<'CASES'
two-folder-cycle|features/lobby/gameicons/DEPS|lobby/lobby|DEPS cycle lobby/gameicons -> lobby/lobby -> lobby/gameicons
self-cycle|features/progression/loyalty/DEPS|progression/loyalty|DEPS cycle progression/loyalty -> progression/loyalty
missing-folder|features/lobby/lobby/DEPS|lobby/nosuch|features/lobby/lobby/DEPS:4: lobby/nosuch is no feature folder
not-group-slash-feature|features/lobby/lobby/DEPS|gameicons|features/lobby/lobby/DEPS:4: gameicons is no feature folder
lists-shared|features/progression/loyalty/DEPS|lobby/shared|features/progression/loyalty/DEPS:2: lobby/shared is a group's shared folder
shared-declares|features/lobby/shared/DEPS|lobby/gameicons|features/lobby/shared/DEPS: a group's shared folder
CASES

# A cycle through three folders: gameicons -> search -> loyalty -> gameicons.
clean_tree "$work/three-folder-cycle"
declare_deps "$work/three-folder-cycle" lobby/gameicons "lobby/search"
declare_deps "$work/three-folder-cycle" lobby/search "progression/loyalty"
expect three-folder-cycle \
    "DEPS cycle lobby/gameicons -> lobby/search -> progression/loyalty -> lobby/gameicons"

clean_tree "$work/stray"
plant "$work/stray" tools/Stray.cpp "foundation/Log.h"
expect stray "tools/Stray.cpp:1: file outside every layer"

[[ $failures -eq 0 ]]
