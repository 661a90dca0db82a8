#!/usr/bin/env bash
# Saves a screen of the trainer at the sizes learners have: 1366x768, 1280x720 and
# 1920x1080, and 1920x1080 at 2x scale, each on a virtual X server with a window
# manager (Xvfb, openbox), as OUT_DIR/<name>-<size>.png.
#
#   [SIZES="1366x728 1280x680 2560x1400@2"] scripts/screenshots.sh NAME OUT_DIR ro|en FOLDER STEP...
#
# SIZES, when given, names the screens instead: WIDTHxHEIGHT, @2 for twice the scale.
# FOLDER holds the bank (Tarvela.mdb or Ondrisk.mdb); each run works on a copy of it.
# The steps are those of tests/screens/screenshot.cpp, e.g. "test" or "browser verify".
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 5 ] || { sed -n 2,10p "$0"; exit 2; }
name=$1 out=$2 edition=$3 folder=$4
shift 4
shot=build/tests/screens/screen_shot
[ -x "$shot" ] || cmake --build build --target screen_shot -j"${JOBS:-2}" >/dev/null
command -v openbox >/dev/null || { echo "openbox is needed (apt-get install openbox)" >&2; exit 1; }
mkdir -p "$out"
display=:$((90 + RANDOM % 100))
for size in ${SIZES:-1366x768 1280x720 1920x1080 1920x1080@2}; do
    geometry=${size%@*} scale=${size#*@}
    [ "$scale" != "$size" ] || scale=1
    [ "$scale" = 1 ] && label=$geometry || label=${geometry}@${scale}x
    Xvfb "$display" -screen 0 "${geometry}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 0.5
    DISPLAY=$display openbox >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
    work=$(mktemp -d)
    cp "$folder"/*.mdb "$work/"
    DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
        "$shot" "$edition" "$work" "$out/$name-$label.png" "$@" || echo "screen_shot failed at $label" >&2
    rm -rf "$work"
    kill "$wm" "$xvfb" 2>/dev/null || true
    wait "$wm" "$xvfb" 2>/dev/null || true
done
ls "$out"/"$name"-*.png
