#!/usr/bin/env bash
# fuzz.sh BUILD SECONDS [TARGET...]: fuzzes the readers side by side. An input that breaks one is written to
# tests/fuzz/inputs/, where the tests replay it from then on.
set -euo pipefail
build=$1
seconds=$2
targets=${*:3}
inputs=$(cd "$(dirname "$0")" && pwd)/inputs

seed() {
    case $1 in
    3ds) cp /usr/share/assimp/models/3DS/*.3[dD][sS] "$2" ;;
    obj) cp /usr/share/assimp/models/OBJ/{box,cube}* "$2" ;;
    mod)
        local index=0
        find "$build/samples/buses" -name '*.ini' -o -name '*.txt' | LC_ALL=C sort | while read -r file; do
            { printf "\\x$(printf %02x $index)"; cat "$file"; } >"$2/sample-$index"
            index=$((index + 1))
        done
        ;;
    esac
}

fuzz() {
    local corpus=$build/corpus/$1
    mkdir -p "$corpus" "$inputs/$1"
    seed "$1" "$corpus"
    if FUZZ_TARGET=$1 "$build/fuzz" -max_total_time="$seconds" -timeout=60 -max_len=16384 -close_fd_mask=2 \
        -rss_limit_mb=4096 -artifact_prefix="$inputs/$1/" "$corpus" "$inputs/$1" >"$corpus.log" 2>&1; then
        echo "$1: $(grep '^Done' "$corpus.log")"
    else
        echo "$1: FAILED, see $corpus.log"
        return 1
    fi
}

pids=()
for target in ${targets:-3ds cipher obj ini savegame mod}; do
    fuzz "$target" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
