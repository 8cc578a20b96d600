/*
 * Runs a coin from its grow-in to its pickup. Start plays the scale tween, Update finds the box
 * and pulls the coin towards it, and the trigger leads to Collect, which pays, plays the effects,
 * records the coin's number and destroys the object. The number must be set through Index before
 * the pickup, because the save stores it.
 */
#include "game/core/Collectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sounds.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Box.h"
#include "game/ui/screens/FlyingCurrency.h"
#include "game/ui/screens/UICurrencies.h"

namespace game {

void Collectable::Start() { PopIn(); }

void Collectable::PopIn() {
  engine::Transform* t = transform();
  engine::Transform* slot = t->parent();
  // Coins of one group appear in turn: the slot with sibling index 3 waits 3 * 0.05 = 0.15 s. A
  // coin without a parent starts at once.
  const float delay = slot ? static_cast<float>(slot->GetSiblingIndex()) * 0.05f : 0.0f;
  t->SetLocalScale(engine::Vector3(0));
  engine::tween::Scale(*t, 1.0f, 0.25f).SetEase(engine::tween::Ease::OutBack).SetDelay(delay);
  magnetised = false;
}

void Collectable::Update() {
  if (!box) {
    box = engine::FindObjectOfType<Box>();
    return;
  }
  const engine::Vector3 target = box->transform()->position();
  engine::Transform* t = transform();
  if (!magnetised) {
    if (engine::Distance(t->position(), target) >= kMagnetDistance) return;
    // The flag is not cleared here again, so a coin once caught keeps chasing even if the box gets
    // farther away than the magnet distance.
    magnetised = true;
  }
  // The step scales with frame time: at 0.02 s it is 20 * 0.02 = 0.4 units. MoveTowards stops at
  // the target instead of overshooting.
  t->SetPosition(engine::MoveTowards(t->position(), target, kMagnetSpeed * engine::Time::deltaTime()));
}

void Collectable::OnTriggerEnter(engine::Collider& /*other*/) { Collect(); }

void Collectable::Collect() {
  // Two colliders can enter in the same step; the coin pays once.
  if (collected_) return;
  collected_ = true;
  const engine::Vector3 at = transform()->position();
  engine::Camera* camera = engine::Camera::main();
  // The icon's flight starts at the coin's place on screen, or at the screen centre when there is
  // no main camera.
  const engine::Vector3 viewport = camera ? camera->WorldToViewportPoint(at) : engine::Vector3(0.5f, 0.5f, 0);
  SaveData* save = GameManager::saveData();
  // The save is paid at once, while the visible counter goes up in onReach, so the payment does
  // not depend on the animation.
  if (save) save->AddCoins(1);
  GameResources* resources = SceneRefs::gameResources().get();
  UICurrencies* counters = SceneRefs::uiCurrencies().get();
  UICurrency* coins = counters ? counters->GetCurrency(CurrencyType::Coins) : nullptr;
  if (resources && resources->flyingCoin && coins) {
    // The callback holds a Ref and tests it when it runs, as the counter may be gone by then.
    engine::Ref<UICurrency> counter = coins;
    FlyingCurrency::FlyPointToRect(resources->flyingCoin.get(), 1, viewport, coins->Icon(),
                                   {.onReach =
                                        [counter](int n) {
                                          if (counter) counter->Add(n);
                                        },
                                    .maxVisual = 100});
  }
  if (const engine::Prefab* effect = onCollectionEffect.get()) {
    // The burst is over within a second or two; its copy goes with it.
    if (engine::GameObject* burst = engine::Instantiate(*effect, at, engine::IdentityQuaternion(), nullptr))
      engine::Destroy(burst, kEffectSeconds);
    if (Sounds* sounds = SceneRefs::sounds()) sounds->PlayCoinCollect();
  }
  if (save) save->AddPickedUpCoin(index_);
  engine::Destroy(gameObject());
}

}  // namespace game
