#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace game::content {

// The distance meter a launcher carries over its box: a bold white world text
// turned to the camera, hidden until the launch fades it in.
engine::TextMesh* AddDistanceMeter(engine::GameObject& root, const engine::Vector3& at);

}  // namespace game::content
