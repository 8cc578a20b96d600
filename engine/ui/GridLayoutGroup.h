#pragma once
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row from the upper left; the
// column count follows the width unless a constraint fixes columns or rows.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;

 protected:
  Sizes Total(int axis) const override;

 private:
  void CellCounts(int count, int& columns, int& rows) const;
};

}  // namespace engine
