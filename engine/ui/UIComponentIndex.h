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
  // `layout`: a size fitter or layout group, which the layout pass visits.
  void Add(const GameObject* go, UIBehaviour* c, bool layout) {
    map_[go].push_back(c);
    if (layout) layouts_.push_back(c);
  }
  void Remove(const GameObject* go, UIBehaviour* c) {
    std::erase(layouts_, c);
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
  // Every size fitter and layout group, in the order they were attached: a screen
  // has a few dozen against thousands of UI objects, so the layout pass starts here.
  const std::vector<UIBehaviour*>& layouts() const { return layouts_; }
  // The layout pass's working list, kept so a frame allocates nothing.
  std::vector<UIBehaviour*>& layoutScratch() { return layoutScratch_; }

 private:
  std::unordered_map<const GameObject*, std::vector<UIBehaviour*>> map_;
  std::vector<UIBehaviour*> empty_;
  std::vector<UIBehaviour*> layouts_;
  std::vector<UIBehaviour*> layoutScratch_;
};

}  // namespace engine
