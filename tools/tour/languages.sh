#!/usr/bin/env bash
# languages.sh BUILD FOLDER: pictures of every menu in Portuguese and English, and of the entry menu in Spanish, at
# the smallest, a middle and the largest window size.
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
cd "$2"

play() { "$build/playtest" "$@" 2> >(grep -v '^\[' >&2); }
for size in 960x540 1280x720 2560x1440; do
    for language in pt-BR en-US; do
        { printf '%s\n' "set idioma $language" 'scene 0'; sed "s/shot menu-/shot $language-$size-/" "$here/menus.play"; } |
            play --size "$size" -
    done
    printf '%s\n' 'set idioma es-ES' 'scene 0' 'wait 1' "shot es-ES-$size-menu-entry.png" 'click Menu' \
        "shot es-ES-$size-menu-entry-open.png" | play --size "$size" -
done
echo "$(ls ./*.png | wc -l) pictures in $PWD"
