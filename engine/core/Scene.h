/*
 * Holds a scene's data behind read-only accessors, while the friend classes below change its state
 * directly.
 */
#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name and its root objects in order.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Context;
  friend class Transform;
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  // Plain pointers: destroying a Scene deletes none of these objects, so their lifetime has to be
  // managed elsewhere.
  std::vector<GameObject*> roots_;
};

}  // namespace engine
