#include "game/content/LauncherMeter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextMesh.h"
#include "game/audio/Billboard.h"
#include "game/content/PropMeshes.h"
#include "game/physics/BoxController.h"

namespace game::content {
namespace {

// A white rounded plate with a soft edge; the sprite's colour tints it.
std::shared_ptr<engine::Texture2D> PlateTexture() {
  static std::shared_ptr<engine::Texture2D> texture = [] {
    const int w = 128, h = 64;
    const float r = 22;
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 255);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float cx = std::clamp(static_cast<float>(x) + 0.5f, r, w - r);
        const float cy = std::clamp(static_cast<float>(y) + 0.5f, r, h - r);
        const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
        px[static_cast<size_t>((y * w + x) * 4 + 3)] = static_cast<uint8_t>(std::clamp(r - d, 0.0f, 1.0f) * 255);
      }
    auto t = std::make_shared<engine::Texture2D>(w, h);
    t->SetPixels(px.data());
    t->Apply();
    return t;
  }();
  return texture;
}

}  // namespace

void AddDistanceMeter(BoxController& launcher, engine::GameObject& root, const engine::Vector3& at) {
  engine::GameObject* meter = AddNode(root, "DistanceMeter", at);
  meter->AddComponent<Billboard>()->flipped = true;  // the faces look back along the camera
  auto* plate = meter->AddComponent<engine::SpriteRenderer>();
  plate->texture = PlateTexture();
  plate->size = {3.5f, 1.8f};
  plate->color = engine::Color(0.08f, 0.11f, 0.2f, 0);  // faded in to the launcher's meter alpha
  plate->castShadows = false;
  engine::GameObject* label = AddNode(*meter, "Text", {0, 0, 0.02f});
  auto* text = label->AddComponent<engine::TextMesh>();
  // The meter's text sizes its number with "<size=5>", so the base size is small
  // and the glyphs are rasterised larger to stay crisp.
  text->fontSize = 3;
  text->rasterScale = 20;
  text->characterSize = 0.5f / (text->fontSize * 0.1f);
  text->bold = true;
  text->color = engine::Color(1, 1, 1, 0);
  launcher.distanceMeter = plate;
  launcher.distanceMeterText = text;
}

}  // namespace game::content
