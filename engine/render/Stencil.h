#pragma once

namespace engine {

// The stencil compare functions with the values the game's materials store in
// "_StencilComp" (6 = NotEqual). The GL device maps them in one table.
enum class CompareFunction : int {
  Disabled = 0,
  Never = 1,
  Less = 2,
  Equal = 3,
  LessEqual = 4,
  Greater = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  Always = 8,
};

// What a UI draw command does with the stencil buffer.
enum class StencilMode { None, Write, TestEqual };

// Out-of-range values read as Always (no test), so bad data never hides a mesh by accident.
inline CompareFunction ToCompareFunction(int value) {
  return value >= 0 && value <= 8 ? static_cast<CompareFunction>(value) : CompareFunction::Always;
}

}  // namespace engine
