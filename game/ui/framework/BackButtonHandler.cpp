/*
 * Keeps a stack of shared events and invokes the top one when the back key goes down. Entries are
 * compared by pointer, so two separate events with the same listeners count as different.
 */
#include "game/ui/framework/BackButtonHandler.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/input/Input.h"

namespace game {
namespace {
struct BackStack {
  std::vector<BackEvent> events;
};
}  // namespace

std::vector<BackEvent>& BackButtonHandler::events() {
  return engine::Context::Current().Require<BackStack>().events;
}

void BackButtonHandler::PushEvent(const BackEvent& event) {
  if (!event) return;
  auto& list = events();
  // An event already listed keeps its place; to reach the top again it must be popped first.
  if (std::find(list.begin(), list.end(), event) == list.end()) list.push_back(event);
}

void BackButtonHandler::PopEvent(const BackEvent& event) {
  auto& list = events();
  auto it = std::find(list.begin(), list.end(), event);
  if (it != list.end()) list.erase(it);
}

void BackButtonHandler::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  auto& list = events();
  if (list.empty()) return;
  BackEvent top = list.back();  // the action may pop itself
  top->Invoke();
}

}  // namespace game
