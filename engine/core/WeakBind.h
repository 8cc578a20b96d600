#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

// A callback for tweens, buttons, ads and events that may fire after the object
// that asked for it is gone: it holds the object weakly and does nothing once
// the object is destroyed (a callback with a result then gives a value-
// initialised one). `f` is a member function of T, or a callable taking T&
// first, then the callback's own arguments:
//
//   button->onClick->AddListener(engine::WeakBind(this, &UICell::OnCellClicked));
//   tween.OnComplete(engine::WeakBind(this, [](UIHighscore& self) { self.ShowButtons(); }));
template <class T, class F>
auto WeakBind(T* self, F f) {
  return [ref = Ref<T>(self), f = std::move(f)](auto&&... args) mutable {
    using R = decltype(std::invoke(f, *ref.get(), std::forward<decltype(args)>(args)...));
    if (T* p = ref.get()) return std::invoke(f, *p, std::forward<decltype(args)>(args)...);
    if constexpr (!std::is_void_v<R>) return R{};
  };
}

}  // namespace engine
