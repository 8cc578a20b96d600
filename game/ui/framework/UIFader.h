#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// A fade-to-restart overlay: covering the screen restarts the scene, and the new
// scene is revealed at once. One for the whole run.
class UIFader : public engine::Behaviour {
 public:
  static UIFader* Instance();

  engine::Ref<engine::Image> img;
  float alpha = 0;
  float fadeDamp = 1;
  engine::Color fadeColor = engine::Color::Black();
  bool revealing = false;
  bool start = false;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  void Begin();
  void FadeIn();
  void SetImageColor(const engine::Color& color);

 private:
};

}  // namespace game
