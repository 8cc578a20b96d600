#pragma once
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/core/Prefab.h"

namespace game {

// A template named in a data table, resolved by name when first used (content
// registers its prefabs before any table is read).
class PrefabRef {
 public:
  PrefabRef() = default;
  PrefabRef(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }
  const engine::Prefab* get() const {
    if (!resolved_ && !name_.empty()) resolved_ = engine::Prefab::Find(name_);
    return resolved_;
  }
  explicit operator bool() const { return get() != nullptr; }
  const engine::Prefab& operator*() const { return *get(); }
  bool operator==(const PrefabRef& o) const { return name_ == o.name_; }

  static engine::json::Json WriteJson(const PrefabRef& r) { return r.name_; }
  static bool ReadJson(const engine::json::Json& j, PrefabRef& r) {
    if (j.is_null()) {
      r = PrefabRef();
      return true;
    }
    if (!j.is_string()) return false;
    r = PrefabRef(j.get<std::string>());
    return true;
  }

 private:
  std::string name_;
  mutable const engine::Prefab* resolved_ = nullptr;
};

}  // namespace game
