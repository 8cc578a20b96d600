#pragma once

namespace engine {

// What a virtual camera asks of the real camera's lens.
struct LensSettings {
  float fieldOfView = 60;  // vertical, degrees
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
};

}  // namespace engine
