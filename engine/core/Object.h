#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const ObjectHandle&) const = default;
};

// Base of everything that lives in a scene and can be destroyed. Each object
// holds a slot in the process-wide object table; a weak reference (`Ref<T>`)
// is the slot and its generation, so it reads as null once the object is gone.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle handle() const { return handle_; }
  int GetInstanceID() const { return instanceId_; }
  // True once Destroy was asked for (the object stays usable until the end of the frame).
  bool IsDestroyPending() const { return destroyPending_; }

 private:
  friend class Context;
  ObjectHandle handle_;
  int instanceId_ = 0;
  bool destroyPending_ = false;
};

class ObjectTable {
 public:
  static ObjectHandle Register(Object* object);
  static void Unregister(ObjectHandle handle);
  // Inline: every read of a weak reference asks it.
  static bool IsAlive(ObjectHandle h) {
    const Table& t = table();
    return h.index != 0 && h.index < t.slots.size() && t.slots[h.index].generation == h.generation &&
           t.slots[h.index].object != nullptr;
  }
  static Object* Get(ObjectHandle handle);
  static size_t LiveCount();

 private:
  friend class Object;
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null handle
    std::vector<uint32_t> free;
    size_t live = 0;
    int nextInstanceId = 1;
  };
  static Table& table() {
    static Table t;
    return t;
  }
};

}  // namespace engine
