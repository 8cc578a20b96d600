#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/UICell.h"

namespace game {

// A playable character of the customisation shop; its id is the CharacterType.
class UICharacterCell : public UICell {
 public:
  engine::Ref<engine::Image> characterImageHolder;

  void Select() override;
  void LoadPrices() override;
  void Setup(int id) override;
  bool IsUnlocked(int id) override;
};

}  // namespace game
