#pragma once
#include "game/ui/framework/UICell.h"

namespace game {

// A box skin of the customisation shop; its id is the skin's index.
class UISkinCell : public UICell {
 public:
  // The model's scale in the cell, and the skins that need another scale or turn to fit.
  static constexpr float kModelScale = 125;
  static constexpr float kLargeModelScale = 80;
  static constexpr int kLargeModelSkin = 14;
  static constexpr int kTurnedModelSkin = 15;

  void Select() override;
  void LoadPrices() override;
  void Setup(int id) override;
  bool IsUnlocked(int id) override;

 private:
  void ShowModel(int id);
};

}  // namespace game
