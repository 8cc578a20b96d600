#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

enum class CurrencyType { Coins = 0, Hammers = 1 };

// An on-screen balance. The number may lag behind the saved balance while flying
// icons land and count it up.
class UICurrency : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> value;
  engine::Ref<engine::RectTransform> icon;
  engine::Ref<engine::RectTransform> reference;
  CurrencyType type = CurrencyType::Coins;
  int shownAmount = 0;
  engine::tween::Tween countTween;
  // While `Spend` counts: what the number shown still lies above `shownAmount`.
  float countOffset = 0;

  void OnEnable() override;

  int ReadSavedAmount();
  // Counts from the number shown (0 when it is not a plain integer) to the saved
  // balance over `duration` after `delay`; at once when duration <= 0.
  void UpdateCurrency(float duration, float delay);
  void UpdateValueTo(int n);
  void Add(int n);
  // Counts the number shown down by `amount` over `duration` after `delay`, from
  // what it shows rather than from the saved balance: icons still on their way
  // (already in the save) land on top of it, so it ends at the balance.
  void Spend(int amount, float duration, float delay);
  void Activate(bool shown);
  engine::Vector3 GetReferencePos() const;
  engine::RectTransform* Icon() const { return icon.get(); }
};

}  // namespace game
