#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"

namespace engine {

// A weak reference to an engine object: reads as null once the target has been
// destroyed. "If X still exists" is `if (x)`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), handle_(p ? static_cast<const Object*>(p)->handle() : ObjectHandle{}) {}
  Ref(T& p) : Ref(&p) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const { return ptr_ && ObjectTable::IsAlive(handle_) ? ptr_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const {
    T* p = get();
    ENGINE_ASSERT(p, "dereferencing a dead Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  void Reset() {
    ptr_ = nullptr;
    handle_ = {};
  }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  ObjectHandle handle_;
};

}  // namespace engine
