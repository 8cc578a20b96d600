/*
 * Lists a light in the current render registry from OnEnable to OnDisable, and reads its direction
 * from its transform.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Vector3 Light::direction() const { return transform()->forward(); }

void Light::OnEnable() { RenderRegistry::Add(RenderRegistry::Current().lights, this); }

void Light::OnDisable() { RenderRegistry::Remove(RenderRegistry::Current().lights, this); }

}  // namespace engine
