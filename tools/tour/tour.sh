#!/usr/bin/env bash
# tour.sh BUILD FOLDER: pictures of every menu, every bus and the sights of the maps, on a first run's settings.
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
cd "$2"

# Takes a map, a line and bus codes.
buses() {
    for bus in "${@:3}"; do
        printf '%s\n' "trip $bus $1 \"$2\"" 'wait 6' 'view -4.3 2.3 14.5 157 2' "shot bus-$bus-outside.png" 'view' \
            'key C' "shot bus-$bus-seat.png"
    done
}

road=(PAR1200 ID770 visstaHI Nsenior)
mapfile -t urban < <(basename -s .json "$here"/../../data/buses/models/*.json | grep -vxF "$(printf '%s\n' "${road[@]}")")

play() { "$build/playtest" "$@" 2> >(grep -v '^\[' >&2); }
play "$here/menus.play"
play "$here/places.play"
# The broken-down bus shows by its chance, once a run: try seeds until one draws it and the drive gets there.
for seed in $(seq 1 30); do
    if log=$("$build/playtest" --seed "$seed" "$here/breakdown.play" 2>&1) && grep -q "Breakdown aparece: True" <<<"$log"; then
        break
    fi
done
play "$here/weather.play"
play --edition urban "$here/urban.play"
buses Litoral 5511_ida "${road[@]}" | play -
buses Valverde "101C-10 TP" "${urban[@]}" | play --edition urban -
echo "$(ls ./*.png | wc -l) pictures in $PWD"
