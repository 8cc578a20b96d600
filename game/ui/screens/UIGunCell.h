#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class MeshRenderer;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

struct GunTemplate;
class Gun;
enum class Rarity;

// What the gun cells share: a card in the gun's rarity look, its name and, when
// asked, a copy of the gun's model on the UI layer.
class UIGunCell : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> weaponHolder;
  engine::Ref<engine::MeshRenderer> shadowCatcher;
  engine::Ref<engine::Image> glow;  // optional
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Text> nameText;
  const engine::Sprite* uncommonBg = nullptr;
  const engine::Sprite* rareBg = nullptr;
  const engine::Sprite* epicBg = nullptr;
  const engine::Sprite* emptyBg = nullptr;
  engine::Color uncommonGlow, rareGlow, epicGlow;
  engine::Color uncommonShadow, rareShadow, epicShadow;

  engine::Ref<Gun> gunModel;

  // Null shows an empty slot.
  virtual void SetGun(const GunTemplate* gun, bool showModel);

  // A copy of the gun under `holder` on the UI layer, posed by its child named
  // `pose` when it has one. Shared by the cells and the screens' previews.
  static Gun* CreateModel(const GunTemplate& gun, engine::Transform* holder, const char* pose);
  // The three rarities with a look of their own; Invalid logs "Gun rarity not set.".
  // Returns 0, 1 or 2 for Uncommon, Rare or Epic, -1 otherwise.
  static int RarityIndex(Rarity rarity);
};

}  // namespace game
