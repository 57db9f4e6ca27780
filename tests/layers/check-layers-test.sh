#!/usr/bin/env bash
# The layer check against small planted trees: a clean tree passes, each bad include fails and
# is named by file and line. Usage: check-layers-test.sh PATH_TO_CHECK_LAYERS
set -euo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# plant DIR FILE INCLUDE...: a file whose first lines include the given headers.
plant() {
    local dir="$1" file="$2" include
    shift 2
    mkdir -p "$dir/$(dirname "$file")"
    : >"$dir/$file"
    for include in "$@"; do
        printf '#include "%s"\n' "$include" >>"$dir/$file"
    done
}

clean_tree() {
    local dir="$1"
    rm -rf "$dir"
    plant "$dir" platform/engine/Object.h
    plant "$dir" foundation/Log.h "platform/engine/Object.h"
    plant "$dir" core/base/Wallet.h "foundation/Log.h"
    plant "$dir" core/network/transport/ApiManager.h "core/base/Wallet.h" "core/config/Config.h"
    plant "$dir" core/data/DataManager.cpp "core/network/transport/ApiManager.h" "<vector>"
    plant "$dir" features/lobby/lobby/Lobby.cpp "core/data/DataManager.h" "services/ads/Ads.h" \
        "content/SceneSkeleton.h"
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

# name | file | bad include | what the output must name
while IFS='|' read -r name file include want; do
    clean_tree "$work/$name"
    printf '#include "%s"\n' "$include" >>"$work/$name/$file"
    expect "$name" "$want"
done <<'CASES'
foundation-reaches-core|foundation/Log.h|core/data/DataManager.h|foundation/Log.h:2: foundation may not include core/data
transport-reaches-data|core/network/transport/ApiManager.h|core/data/DataManager.h|ApiManager.h:3: core/network/transport may not include core/data
base-reaches-config|core/base/Wallet.h|core/config/Config.h|core/base may not include core/config
features-reach-screens|features/lobby/lobby/Lobby.cpp|screens/account/LoginScene.h|features may not include screens
platform-reaches-foundation|platform/engine/Object.h|foundation/Log.h|platform may not include foundation
app-reaches-render|app/App.cpp|render/Renderer.h|app may not include render
CASES

clean_tree "$work/stray"
plant "$work/stray" tools/Stray.cpp "foundation/Log.h"
expect stray "tools/Stray.cpp:1: file outside every layer"

[[ $failures -eq 0 ]]
