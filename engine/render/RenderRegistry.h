#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class Light;
class Renderer;

// The enabled renderers, cameras and lights of one engine (a context extension),
// in the order they were enabled.
struct RenderRegistry {
  std::vector<Renderer*> renderers;
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;

  static RenderRegistry& Current();

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    for (T* t : list)
      if (t == item) return;
    list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == item) {
        list.erase(list.begin() + static_cast<long>(i));
        return;
      }
    }
  }
};

}  // namespace engine
