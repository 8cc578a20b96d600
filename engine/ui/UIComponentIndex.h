#pragma once
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class UIBehaviour;

// The UI components of each object of one engine, kept as they are attached
// and destroyed, so the per-frame walks find them without probing every
// component's type.
class UIComponentIndex {
 public:
  void Add(const GameObject* go, UIBehaviour* c) { map_[go].push_back(c); }
  void Remove(const GameObject* go, UIBehaviour* c) {
    auto it = map_.find(go);
    if (it == map_.end()) return;
    std::erase(it->second, c);
    if (it->second.empty()) map_.erase(it);
  }
  // Empty for an object without UI components.
  const std::vector<UIBehaviour*>& Of(const GameObject* go) const {
    auto it = map_.find(go);
    return it == map_.end() ? empty_ : it->second;
  }

 private:
  std::unordered_map<const GameObject*, std::vector<UIBehaviour*>> map_;
  std::vector<UIBehaviour*> empty_;
};

}  // namespace engine
