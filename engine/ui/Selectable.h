#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Base of the widgets that react to the pointer: an interactable flag (also
// switched off by enclosing canvas groups) and a visual transition between
// normal, highlighted, pressed and disabled: a tint of the target graphic or a
// scale of the object, eased over `fadeDuration` of real time.
class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, Scale };
  enum class State { Normal, Highlighted, Pressed, Disabled };
  struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
  };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  float pressedScale = 0.92f;  // Scale transition
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Interactable itself and in every enclosing canvas group.
  bool IsInteractable() const;
  State currentState() const;
  bool isPointerDown() const { return pointerDown_ > 0; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 private:
  void ApplyTransition(bool instant);

  bool interactable_ = true;
  int pointerDown_ = 0;
  int pointerInside_ = 0;
  Color tintFrom_ = Color::White(), tintTo_ = Color::White();
  float scaleFrom_ = 1, scaleTo_ = 1, fade_ = 1;
  Vector3 baseScale_{1};
  State shown_ = State::Normal;
  bool hasShown_ = false;
};

}  // namespace engine
