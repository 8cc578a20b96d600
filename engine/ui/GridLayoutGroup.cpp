/*
 * Lays children out in a grid of equal cells and reports the space it needs. CellCounts settles
 * columns and rows for both Total and SetLayout, so at one width the measured height fits the rows
 * placed. In flexible mode it reads the current width, which must therefore be set before heights
 * are measured.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
  int k = std::max(constraintCount, 1);
  if (constraint == Constraint::FixedColumnCount) {
    columns = k;
  } else if (constraint == Constraint::FixedRowCount) {
    columns = std::max(1, (count + k - 1) / k);
  } else {
    // A row of n cells has n - 1 gaps, so one spacing is added: 320 inside the padding, cells of
    // 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down.
    float inner = Size(0) - Padding(0) + spacing.x + 0.001f;
    columns = std::max(1, static_cast<int>(std::floor(inner / std::max(cellSize.x + spacing.x, 1e-3f))));
  }
  // Two children under a fixed count of 5 use 2 columns; an empty grid still counts one cell.
  columns = std::max(1, std::min(columns, std::max(count, 1)));
  rows = std::max(1, (count + columns - 1) / columns);
}

LayoutGroup::Sizes GridLayoutGroup::Total(int axis) const {
  int count = static_cast<int>(Children().size()), columns = 1, rows = 1;
  CellCounts(count, columns, rows);
  Sizes s;
  if (axis == 0) {
    int c = constraint == Constraint::Flexible ? 1 : columns;
    s.min = Padding(0) + c * cellSize.x + (c - 1) * spacing.x;
    // Flexible grids prefer a near-square shape: 7 children give ceil(2.65) = 3 columns.
    int pc = constraint == Constraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))) : columns;
    pc = std::max(pc, 1);
    s.preferred = std::max(s.min, Padding(0) + pc * cellSize.x + (pc - 1) * spacing.x);
  } else {
    s.min = s.preferred = Padding(1) + rows * cellSize.y + (rows - 1) * spacing.y;
  }
  return s;
}

void GridLayoutGroup::SetLayout() {
  auto& children = Children();
  int count = static_cast<int>(children.size()), columns = 1, rows = 1;
  CellCounts(count, columns, rows);
  int usedColumns = std::min(columns, std::max(count, 1));
  float requiredX = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
  float requiredY = rows * cellSize.y + (rows - 1) * spacing.y;
  float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
  for (int i = 0; i < count; ++i) {
    // With 3 columns, child 4 lands in column 1 of row 1, counted from 0.
    int col = i % columns, row = i / columns;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, startX + col * (cellSize.x + spacing.x), cellSize.x);
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, startY + row * (cellSize.y + spacing.y), cellSize.y);
  }
}

}  // namespace engine
