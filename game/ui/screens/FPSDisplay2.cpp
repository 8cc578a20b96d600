/*
 * Moves a smoothed frame time a tenth of the way to each real delta; from 0, a first frame of 0.02
 * gives 0.002, so early readings are low.
 */
#include "game/ui/screens/FPSDisplay2.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void FPSDisplay2::Awake() { text = GetComponent<engine::TextMesh>(); }

std::string FPSDisplay2::Label(float seconds) {
  return engine::Format("{0:0.0} ms ({1:0.} fps)", seconds * 1000.0f, 1.0f / seconds);
}

void FPSDisplay2::Update() {
  smoothed += (engine::Time::unscaledDeltaTime() - smoothed) * 0.1f;
  if (text && smoothed > 0) text->text = Label(smoothed);
}

}  // namespace game
