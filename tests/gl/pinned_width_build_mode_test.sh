#!/usr/bin/env bash
# Plays into build mode at the tests' pinned llvmpipe width (128 bits) after a
# run at the machine's own width has filled Mesa's shader cache, as a
# developer's or CI's cache is filled. Code the cache holds for one width must
# never run at the other: it shades more vertices than the driver made room
# for, and the heap corruption aborted the game as build mode opened. (On a
# machine whose own width is 128 bits both runs build the same code.)
#   pinned_width_build_mode_test.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "pinned width: $*" >&2; exit 1; }

export MESA_SHADER_CACHE_DIR=$work/shader-cache XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy
unset MESA_SHADER_CACHE_DISABLE
# Seed 1's first throw ends near frame 1220; the shop's obstacle previews draw from frame 1237.
play() {
  mkdir -p "$work/$1"
  env "$2" "$game" --screenshot "$work/$1.png" --autoplay --throws 5 --frames 1237 --seed 1 --mute \
    --data-dir "$work/$1" >"$work/$1.log" 2>&1
}

play native --unset=LP_NATIVE_VECTOR_WIDTH || fail "the run at the machine's width failed: $(tail -3 "$work/native.log")"
play pinned LP_NATIVE_VECTOR_WIDTH=128 || fail "the pinned-width run failed: $(tail -3 "$work/pinned.log")"
grep -q "^throw 1 world 1 level 1 " "$work/pinned.log" || fail "the first throw never ended: $(tail -3 "$work/pinned.log")"
grep -q "^ran 1237 frames" "$work/pinned.log" || fail "the run stopped early: $(tail -3 "$work/pinned.log")"
[ -s "$work/pinned.png" ] || fail "no screenshot"
