#pragma once
#include <algorithm>
#include <vector>

namespace engine {

class Canvas;

// The enabled canvases of one engine, in the order they were enabled.
class CanvasRegistry {
 public:
  void Add(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
  }
  void Remove(Canvas* c) { std::erase(canvases_, c); }
  const std::vector<Canvas*>& canvases() const { return canvases_; }

 private:
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
