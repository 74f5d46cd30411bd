#!/usr/bin/env bash
# Content page switch time (median over 50 switches in each content module) and
# the memory (PSS) of the trainer with its browser-engine helper processes after
# both content modules were visited. Last line: "pss_mb: N".
#   bench/content_switch.sh [BUILD_DIR]      (default build-content-bench, Release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-content-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_BENCH=ON >/dev/null
targets=(content_switch stage_bank)
if cmake --build "$build" --target help | grep -q '^stage_art:'; then targets+=(stage_art); fi
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$build/bench/content_switch"
