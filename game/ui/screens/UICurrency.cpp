/*
 * Keeps a number label in step with a balance, either by setting it at once or by counting with a
 * tween. `shownAmount` is the balance the label is heading for, and `countOffset` is what a
 * running Spend has yet to take off, so the two together give the text. UpdateCurrency rereads the
 * save, while Add and Spend change only these fields and leave the save alone.
 */
#include "game/ui/screens/UICurrency.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"

namespace game {
namespace {
// The whole text as a decimal integer, or 0.
int ParsePlainInt(const std::string& text) {
  int n = 0;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, n);
  // For "12a" parsing stops at the letter, short of the end, so the result is 0 and not 12.
  return r.ec == std::errc() && r.ptr == end ? n : 0;
}
}  // namespace

void UICurrency::OnEnable() { UpdateCurrency(0, 0.2f); }

int UICurrency::ReadSavedAmount() {
  shownAmount = 0;
  if (SaveData* save = GameManager::saveData()) shownAmount = type == CurrencyType::Coins ? save->coins : save->hammers;
  return shownAmount;
}

void UICurrency::UpdateCurrency(float duration, float delay) {
  countOffset = 0;
  if (duration <= 0) {
    UpdateValueTo(ReadSavedAmount());
    return;
  }
  // The running count is stopped before the label is read, so the new one starts from the number
  // on screen.
  countTween.Kill(false);
  const int from = value ? ParsePlainInt(value->text) : 0;
  const int target = ReadSavedAmount();
  // Both lambdas share this float: the setter stores the position and the getter reads it back.
  auto counted = std::make_shared<float>(static_cast<float>(from));
  engine::Ref<UICurrency> self = this;
  countTween = engine::tween::To<float>(
                   this, [counted] { return *counted; },
                   [counted, self](const float& v) {
                     *counted = v;
                     if (self) self->UpdateValueTo(static_cast<int>(std::floor(v)));
                   },
                   static_cast<float>(target), duration)
                   .SetDelay(delay);
}

void UICurrency::UpdateValueTo(int n) {
  // With the label missing or inactive, the icon tells the balance instead: black at zero or
  // below, white above.
  if (value && value->gameObject()->activeSelf()) {
    value->text = std::to_string(n);  // short numbers fit the string's own buffer
    return;
  }
  if (!icon) return;
  if (engine::Image* image = icon->GetComponent<engine::Image>())
    image->color = n <= 0 ? engine::Color::Black() : engine::Color::White();
}

void UICurrency::Add(int n) {
  shownAmount += n;
  // During a Spend from 100 to 70 the offset starts at 30; Add(5) then writes 105, and the count
  // ends at 75.
  UpdateValueTo(shownAmount + static_cast<int>(std::floor(countOffset)));
}

void UICurrency::Spend(int amount, float duration, float delay) {
  countTween.Kill(false);
  // Read before `shownAmount` drops, so without a label the offset comes out as exactly `amount`.
  const int from = value ? ParsePlainInt(value->text) : shownAmount;
  shownAmount -= amount;
  countOffset = static_cast<float>(from - shownAmount);
  if (duration <= 0) {
    countOffset = 0;
    UpdateValueTo(shownAmount);
    return;
  }
  engine::Ref<UICurrency> self = this;
  countTween = engine::tween::To<float>(
                   this, [self] { return self ? self->countOffset : 0.0f; },
                   [self](const float& v) {
                     if (!self) return;
                     self->countOffset = v;
                     self->UpdateValueTo(self->shownAmount + static_cast<int>(std::floor(v)));
                   },
                   0.0f, duration)
                   .SetDelay(delay);
}

void UICurrency::Activate(bool shown) { gameObject()->SetActive(shown); }

engine::Vector3 UICurrency::GetReferencePos() const {
  if (reference) return reference->position();
  return value ? value->transform()->position() : transform()->position();
}

}  // namespace game
