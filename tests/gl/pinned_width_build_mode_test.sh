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
play() {
  local name=$1 width=$2
  shift 2
  mkdir -p "$work/$name"
  env "$width" "$game" --screenshot "$work/$name.png" --seed 1 --mute --data-dir "$work/$name" "$@" \
    >"$work/$name.log" 2>&1
}

# Build mode opens between the first throw and the second.
play native --unset=LP_NATIVE_VECTOR_WIDTH --autoplay --throws 2 --frames 20000 ||
  fail "the run at the machine's width failed: $(tail -3 "$work/native.log")"
play pinned LP_NATIVE_VECTOR_WIDTH=128 --autoplay --throws 2 --frames 20000 ||
  fail "the pinned-width run failed: $(tail -3 "$work/pinned.log")"
grep -q "^autoplay done 2 throws" "$work/pinned.log" || fail "the second throw never ended: $(tail -3 "$work/pinned.log")"
