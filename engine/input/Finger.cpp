/*
 * Turns pixel movement into screen fractions: 192 pixels across a 1920-pixel width gives 0.1.
 */
#include "engine/input/Finger.h"

#include "engine/render/Screen.h"

namespace engine {

Vector2 Finger::ScaledDelta() const {
  const Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  return ScreenDelta() / size;
}

}  // namespace engine
