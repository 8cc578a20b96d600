#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;

// An on/off switch: a click flips it; `graphic` (the check mark) is shown
// while it is on. The value can be set with or without raising onValueChanged.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnEnable() override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  void Set(bool value, bool notify);
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace engine
