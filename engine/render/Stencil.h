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

// What a UI draw command does with the stencil buffer. A mask raises the
// stencil by one over its shape where it holds the enclosing masks' depth
// (Push), its children test against the new depth, and after them the same
// shape lowers it again (Pop), so nothing drawn later sees the mask.
enum class StencilMode {
  None,  // no test, no write
  Test,  // drawn where the stencil passes `stencilComp` against the reference
  Push,  // where the stencil equals the reference it goes one up (a mask's shape)
  Pop,   // where the stencil equals the reference it goes one down (the shape again)
};

// Out-of-range values read as Always (no test), so bad data never hides a mesh by accident.
inline CompareFunction ToCompareFunction(int value) {
  return value >= 0 && value <= 8 ? static_cast<CompareFunction>(value) : CompareFunction::Always;
}

}  // namespace engine
