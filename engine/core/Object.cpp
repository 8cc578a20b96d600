/*
 * Gives each engine object a table slot on construction and takes it back on destruction. Freed
 * slots are reused, latest first, so a handle is matched by generation as well as index.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

Object::Object() : handle_(ObjectTable::Register(this)), instanceId_(ObjectTable::table().nextInstanceId++) {}

Object::~Object() { ObjectTable::Unregister(handle_); }

ObjectHandle ObjectTable::Register(Object* object) {
  Table& t = table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = object;
  ++t.live;
  return {index, t.slots[index].generation};
}

void ObjectTable::Unregister(ObjectHandle h) {
  Table& t = table();
  if (h.index == 0 || h.index >= t.slots.size()) return;
  Slot& s = t.slots[h.index];
  if (s.generation != h.generation) return;
  s.object = nullptr;
  // Must change before the slot is reused: a handle holding generation 3 fails once the slot is at
  // 4.
  ++s.generation;
  t.free.push_back(h.index);
  --t.live;
}

Object* ObjectTable::Get(ObjectHandle h) { return IsAlive(h) ? table().slots[h.index].object : nullptr; }

size_t ObjectTable::LiveCount() { return table().live; }

}  // namespace engine
