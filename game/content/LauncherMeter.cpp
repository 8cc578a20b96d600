#include "game/content/LauncherMeter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "game/audio/Billboard.h"
#include "game/content/PropMeshes.h"

namespace game::content {

engine::TextMesh* AddDistanceMeter(engine::GameObject& root, const engine::Vector3& at) {
  engine::GameObject* meter = AddNode(root, "DistanceMeter", at);
  auto* text = meter->AddComponent<engine::TextMesh>();
  // The meter's text sizes its number with "<size=5>", so the base size is small
  // and the glyphs are rasterised larger to stay crisp.
  text->fontSize = 3;
  text->rasterScale = 20;
  text->characterSize = 0.5f / (text->fontSize * 0.1f);
  text->bold = true;
  text->color = engine::Color(1, 1, 1, 0);
  meter->AddComponent<Billboard>()->flipped = true;  // the text's face looks back along the camera
  return text;
}

}  // namespace game::content
