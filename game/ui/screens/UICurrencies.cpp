/*
 * Gathers the counters found under this object's parent into a map keyed by currency type, and
 * serves lookups and visibility changes from that map. Awake must run first, since before it the
 * map is empty; it also publishes this instance through SceneRefs.
 */
#include "game/ui/screens/UICurrencies.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SceneRefs.h"

namespace game {

void UICurrencies::Awake() {
  engine::Transform* parent = transform()->parent();
  engine::GameObject* root = parent ? parent->gameObject() : gameObject();
  currencies.Clear();
  for (UICurrency* currency : root->GetComponentsInChildren<UICurrency>(false)) {
    // The first counter of a type stays; a second is logged and left out.
    if (!currencies.TryAdd(currency->type, currency))
      engine::Log::Error("An item with the same key has already been added. Key: " +
                         std::to_string(static_cast<int>(currency->type)));
  }
  SceneRefs::uiCurrencies() = this;
}

UICurrency* UICurrencies::GetCurrency(CurrencyType type) const {
  const engine::Ref<UICurrency>* c = currencies.Find(type);
  return c ? c->get() : nullptr;
}

void UICurrencies::Toggle(const std::vector<CurrencyType>& shown) {
  for (auto& [type, currency] : currencies) {
    if (!currency) continue;
    currency->Activate(std::find(shown.begin(), shown.end(), type) != shown.end());
  }
}

}  // namespace game
