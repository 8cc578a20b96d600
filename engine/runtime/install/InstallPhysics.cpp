#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/rope/RopeSystem.h"
#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// One fixed step: transforms to Bullet, the ropes (which pull their bodies by
// impulses, so Bullet integrates those pulls in the same step), the Bullet step
// with poses written back, then the contact callbacks.
void InstallPhysics(Runtime& runtime) {
  auto world = std::make_shared<PhysicsWorld>();
  PhysicsWorld* w = &runtime.Keep(world);
  auto ropes = std::make_shared<RopeSystem>();
  RopeSystem* r = &runtime.Keep(ropes);
  Context* context = &runtime.context();
  context->SetService<PhysicsWorld>(w);
  context->SetService<RopeSystem>(r);
  runtime.AddHook(FramePhase::FixedStep, [w, r, context] {
    const float dt = static_cast<float>(context->time().fixedDeltaTime);
    w->Prepare();
    r->Step(dt);
    w->Simulate(dt);
    w->RaiseContacts();
  });
}

}  // namespace engine
