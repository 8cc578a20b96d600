#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "GameClasses.inc"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "support/EngineHarness.h"

namespace {

// Every component the game declares, added to an object of its own: one whose code
// does not link, or that cannot be built or torn down bare, fails here.
template <class T>
void AddAlone(std::vector<std::string>& added, const char* name) {
  if constexpr (std::is_base_of_v<engine::Component, T> && !std::is_abstract_v<T>) {
    // UI components stand on the rect transform the UI makes their objects with.
    engine::GameObject* go = std::is_base_of_v<engine::UIBehaviour, T>
                                 ? engine::GameObject::CreateWith<engine::RectTransform>(name)
                                 : engine::GameObject::Create(name);
    if (go->AddComponent<T>() && go->GetComponent<T>()) added.push_back(name);
    engine::Destroy(go);
  }
}

TEST(EveryComponent, EachGameComponentTypeCanBeAddedToAnObject) {
  testing_support::EngineHarness h;
  std::vector<std::string> added;
#define GAME_CLASS(T) AddAlone<T>(added, #T);
  GAME_CLASSES
#undef GAME_CLASS
  h.Step(2);
  // A sample the list must hold, so a broken header scan cannot pass with nothing.
  for (const char* name : {"game::CraneLauncher", "game::UIScaleVectorAnim", "game::FollowSceneCamera",
                           "General::ObjectPooler"})
    EXPECT_NE(std::find(added.begin(), added.end(), name), added.end()) << name;
}

}  // namespace
