#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/ui/screens/UICurrency.h"

namespace game {

// The coin and hammer counters of the screen header.
class UICurrencies : public engine::Behaviour {
 public:
  engine::OrderedMap<CurrencyType, engine::Ref<UICurrency>> currencies;

  void Awake() override;

  UICurrency* GetCurrency(CurrencyType type) const;
  // Shows the listed counters and hides the others (all of them for an empty list).
  void Toggle(const std::vector<CurrencyType>& shown);
  void ShowDefault() { Toggle({CurrencyType::Coins}); }
};

}  // namespace game
