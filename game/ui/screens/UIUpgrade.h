#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/UpgradesData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// One row of the upgrades screen: the upgrade's name, its level, the price of
// the next level and a button that raises the level.
class UIUpgrade : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Button> buyBtn;

  UpgradesData::Upgrade upgrade;

  void SetUpgrade(const UpgradesData::Upgrade& entry);
  void OnBuy();

 private:
  void Refresh();
};

}  // namespace game
