#pragma once
// Awaiting a tween in a sequence: `co_await tween::Scale(*t, 0, 0.1f);` goes on once the
// tween has completed or been killed.
#include "engine/sequence/Awaitables.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine::tween {

inline auto operator co_await(Tween tween) {
  return engine::Until([tween] { return !tween.IsActive() || tween.IsComplete(); });
}
template <class T>
auto operator co_await(TweenOf<T> tween) {
  return operator co_await(Tween(tween));
}
inline auto operator co_await(TweenSequence sequence) { return operator co_await(Tween(sequence)); }

}  // namespace engine::tween
