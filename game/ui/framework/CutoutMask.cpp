/*
 * Sets up an unlit material of its own for each image, with an inverted stencil comparison.
 */
#include "game/ui/framework/CutoutMask.h"

#include "engine/render/Material.h"

namespace game {

CutoutMask::CutoutMask() {
  material = std::make_shared<engine::Material>(&engine::Shader::Get(engine::ShaderKind::Unlit));
  material->SetInt("_StencilComp", 6);  // not equal
}

}  // namespace game
