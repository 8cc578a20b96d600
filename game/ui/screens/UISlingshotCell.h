#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/UICell.h"

namespace game {

// A slingshot skin of the customisation shop; its id is the ElasticSkinType.
class UISlingshotCell : public UICell {
 public:
  engine::Ref<engine::Image> imageHolder;

  void Select() override;
  void LoadPrices() override;
  void Setup(int id) override;
  bool IsUnlocked(int id) override;
};

}  // namespace game
