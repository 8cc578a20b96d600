/*
 * Turns a drag on the box into stretched bands and a launch. OnBoxCreated ties the bands,
 * ApplyDrag moves the box within reach and sets tint, haptics and camera, and OnRelease or Detach
 * frees the body. Update handles what depends on time: it shakes a fully stretched launcher,
 * forces a release after too long a hold, and cuts the bands once the freed box has passed the
 * origin. The box's local position is the shared measure of pull, stretch and facing, while
 * released ends the dragging and torn lets the bands be cut once.
 */
#include "game/physics/ElasticLauncher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeSolver.h"
#include "game/audio/TapticEngine.h"
#include "game/core/CameraController.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/GameUtils.h"
#include "game/core/NamedMeshes.h"
#include "game/core/Player.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Box.h"
#include "game/physics/BoxConnectors.h"
#include "game/physics/Rope.h"
#include "game/publishing/Kelvora.h"

namespace game {
namespace {
constexpr float kReferenceDpi = 200;
constexpr float kPlayerPush = -5;  // the pull's own direction reversed: forwards and up
constexpr float kSnapPush = 2;     // a snap flings the box backwards
}  // namespace

const int ElasticLauncher::colorId = engine::ShaderProperty::Color;

engine::Vector2 ElasticLauncher::DragDelta(const engine::Vector2& screenDelta) {
  const float dpi = engine::Screen::dpi();
  // Scales pixels to the reference density, so a finger travels the same distance on different
  // screens: 400 pixels at 400 dpi become 200. Without a reported density the raw pixels are used.
  return dpi > 0 ? screenDelta * (kReferenceDpi / dpi) : screenDelta;
}

void ElasticLauncher::Awake() {
  const RemoteGameConfig& config = Kelvora::remoteConfig();
  // A tension of 0 would make every drag step infinite.
  tension = config.elastic_tension > 0 ? config.elastic_tension : RemoteGameConfig{}.elastic_tension;
  // Both sides are kept at 1 or more, so that the ratio h / w below stays finite.
  const float w = static_cast<float>(std::max(1, engine::Screen::width()));
  const float h = static_cast<float>(std::max(1, engine::Screen::height()));
  // Sideways drags are scaled by the screen's shape: at 1920 by 1080 they count 0.5625 times as
  // much as vertical ones.
  sensitivityX = config.elastic_sensitivity * engine::Screen::dpi() * h / w;
  sensitivityY = config.elastic_sensitivity * engine::Screen::dpi();
  // One template serves every skin: it puts on the saved one as it wakes.
  ChangeMesh();
}

void ElasticLauncher::Start() {
  // ApplyDrag measures the reach from this place, so it has to be taken before the first drag
  // moves the box.
  if (engine::Transform* t = BoxTransform()) restLocalPosition = t->localPosition();
}

engine::Transform* ElasticLauncher::BoxTransform() const {
  Box* b = box.get();
  return b ? b->transform() : nullptr;
}

// Picks the first template whose name contains the throwable name of the selected skin. Without a
// save, with an index out of range, with a skin that has no throwable, or with no matching
// template, the first of the list is used; an empty list gives null.
const engine::Prefab* ElasticLauncher::GetBoxTemplate() const {
  GameResources* resources = SceneRefs::gameResources().get();
  if (!resources || resources->SlingshotBoxes.empty()) return nullptr;
  const auto& boxes = resources->SlingshotBoxes;
  SaveData* save = GameManager::saveData();
  const int skin = save ? save->unlocks.selected_skin : -1;
  const auto& skins = resources->boxSkins;
  if (skin >= 0 && skin < static_cast<int>(skins.size()) && !skins[static_cast<size_t>(skin)].throwable.empty()) {
    const std::string& wanted = skins[static_cast<size_t>(skin)].throwable.name();
    for (const PrefabRef& ref : boxes)
      if (ref.name().find(wanted) != std::string::npos && ref) return ref.get();
  }
  return boxes.front().get();
}

void ElasticLauncher::OnBoxCreated() {
  Box* b = box.get();
  BoxConnectors* connectors = b ? b->GetComponentInChildren<BoxConnectors>(true) : nullptr;
  // Rope j belongs to connector j. A missing connector passes a null end, while a missing template
  // or solver skips the band.
  for (size_t j = 0; j < ropes.size(); ++j) {
    Rope* entry = ropes[j].get();
    engine::ParticleRope* tmpl = entry ? entry->particleRope() : nullptr;
    engine::Transform* parent = entry ? entry->transform()->parent() : nullptr;
    engine::RopeSolver* solver = parent ? parent->GetComponentInParent<engine::RopeSolver>(true) : nullptr;
    // The hierarchy matters here: the band starts at the grandparent of the rope entry, and the
    // solver is searched for from the entry's parent upwards.
    engine::Transform* start = parent ? parent->parent() : nullptr;
    engine::Transform* end =
        connectors && j < connectors->connections.size() ? connectors->connections[j].get() : nullptr;
    if (!tmpl || !solver) continue;
    engine::ParticleRope* elastic = Rope::GenerateStaticToDynamic(*tmpl, *solver, start, end, 1);
    if (!elastic) continue;
    elasticRopes.emplace_back(elastic);
    elasticRenderers.emplace_back(elastic->GetComponent<engine::MeshRenderer>());
  }
  if (CameraController* cameras = CameraController::Instance()) cameras->SetPlayer(transform()->Find("CamRef"));
  if (engine::Transform* t = BoxTransform()) FaceAwayFromRest(*t);
}

void ElasticLauncher::FaceAwayFromRest(engine::Transform& t) {
  const engine::Vector3 away = -t.localPosition();
  if (engine::SqrMagnitude(away) < 1e-8f) return;  // at the launcher's origin no direction is given
  // A box pulled to (-1, -1) turns its right axis along (1, 1), which is 45 degrees upwards.
  t.SetRotation(engine::FromToRotation(engine::vec3::right, away));
}

void ElasticLauncher::ClearBox() {
  for (auto& r : elasticRopes)
    if (r) engine::Destroy(r->gameObject());
  // The renderers belong to the bands just destroyed, so both lists are emptied together.
  elasticRenderers.clear();
  elasticRopes.clear();
}

void ElasticLauncher::ChangeMesh() {
  GameResources* resources = SceneRefs::gameResources().get();
  SaveData* save = GameManager::saveData();
  if (!resources || !save) return;
  const ElasticLauncherSkin* skin =
      resources->LauncherData.GetElasticSkinByType(static_cast<ElasticSkinType>(save->currentElastic));
  engine::Transform* root = transform();
  // The look is expected on the first child of the launcher's first child; without that layout
  // nothing is changed.
  if (!skin || root->childCount() == 0 || root->GetChild(0)->childCount() == 0) return;
  engine::GameObject* look = root->GetChild(0)->GetChild(0)->gameObject();
  auto* filter = look->GetComponent<engine::MeshFilter>();
  auto* renderer = look->GetComponent<engine::MeshRenderer>();
  if (!filter || !renderer) return;
  // Mesh and material are looked up separately, and a name that isn't found leaves the present one
  // in place.
  if (auto mesh = NamedMeshes::FindMesh(skin->mesh)) filter->SetMesh(mesh);
  if (auto material = NamedMeshes::FindMaterial(skin->material)) renderer->SetSharedMaterial(material);
}

void ElasticLauncher::ApplyDrag(const engine::Vector2& delta) {
  engine::Transform* t = BoxTransform();
  if (released || !t) return;
  if (CameraController* cameras = CameraController::Instance()) cameras->RemoveFollowPlayer();
  const engine::Vector3 p = t->localPosition();
  // Capping at 0 lets the box be pulled only to the left and down. Tension divides the step: a
  // sensitivity of 2, a delta of -3 and a tension of 4 move it by -1.5.
  engine::Vector3 next(std::min(0.0f, p.x + sensitivityX * delta.x / tension),
                       std::min(0.0f, p.y + sensitivityY * delta.y / tension), 0);
  const float reach = LimitLength();
  const float d = engine::Distance(next, restLocalPosition);
  // Shortens the offset without changing its direction: at a distance of 4 and a reach of 3, it is
  // scaled by 0.75.
  if (d > reach) next = restLocalPosition + (next - restLocalPosition) * (reach / d);
  t->SetLocalPosition(next);
  FaceAwayFromRest(*t);
  if (CameraController* cameras = CameraController::Instance()) cameras->SetFieldOfViewOfPlayerCamera(next.x / limit.x);

  // Feedback uses the distance from the launcher's origin, the same length that OnRelease takes as
  // the pull.
  const float s = engine::Magnitude(next);
  // With a reach of 5, tint and haptics begin above 3, a distance of 4 gives a stretch of 0.5, and
  // from 4.9 the hold counts as full.
  if (s > 0.6f * reach) {
    if (s >= reach - 0.1f) fullStretch = true;
    else StopShake();
    const float stretch = GameUtils::Remap(s, 0.6f * reach, reach, 0, 1);
    TintBands(stretch);
    PulseHaptics(stretch);
  } else {
    StopShake();
    TintBands(0);
  }
}

void ElasticLauncher::TintBands(float t) {
  // The clamp is for a stretch above 1, and 0 gives plain white, which is how the bands are reset.
  const engine::Color c = engine::Lerp(engine::Color::White(), tensionColor, std::clamp(t, 0.0f, 1.0f));
  for (auto& r : elasticRenderers)
    if (r) r->material()->SetColor(colorId, c);
}

void ElasticLauncher::PulseHaptics(float t) {
  // The timer runs down only while drags call this method. Light pulses are 0.2 s apart and medium
  // ones 0.1 s, so the beat quickens from half stretch on.
  if (hapticTimer > 0) hapticTimer -= engine::Time::deltaTime();
  if (hapticTimer > 0) return;
  if (t < 0.5f) {
    TapticEngine::TriggerLight();
    hapticTimer = 0.2f;
  } else {
    TapticEngine::TriggerMedium();
    hapticTimer = 0.1f;
  }
}

void ElasticLauncher::StopShake() {
  // Runs on each drag step short of full stretch, so easing off a little starts the hold time
  // again from zero.
  fullStretch = false;
  holdTime = 0;
  if (CameraController* cameras = CameraController::Instance()) cameras->StopPlayerCameraShaking();
}

void ElasticLauncher::Update() {
  engine::Transform* t = BoxTransform();
  // A pulled box lies at negative x, so a positive x means it has passed the launcher's origin.
  // Until then the bands stay tied to it.
  if (!torn && released && t && t->localPosition().x > 0) TearElasticRopes();
  if (fullStretch && !released) {
    Shake();
    UpdateOverhold();
  }
}

void ElasticLauncher::Shake() {
  // The shake grows in steps: none in the first second, then 0.2, 0.4 and 1.2. After four seconds
  // no branch applies and the last amplitude stays. The random factor makes the angle swing
  // between minus the amplitude and 0.
  if (holdTime < 1) shakeAmplitude = 0;
  else if (holdTime < 2) shakeAmplitude = 0.2f;
  else if (holdTime < 3) shakeAmplitude = 0.4f;
  else if (holdTime < 4) shakeAmplitude = 1.2f;
  transform()->SetLocalRotation(engine::AngleAxis(engine::Random::Range(-1.0f, 0.0f) * shakeAmplitude,
                                                  engine::vec3::forward));
}

void ElasticLauncher::UpdateOverhold() {
  holdTime += engine::Time::deltaTime();
  if (holdTime <= kOverholdSeconds) return;
  TearElasticRopes();
  // Passing false picks the snap push, which throws the box along the pull instead of against it.
  OnRelease(false);
  shakeAmplitude = 0;
  fullStretch = false;
}

void ElasticLauncher::TearElasticRopes() {
  if (torn) return;
  for (auto& ref : elasticRopes) {
    engine::ParticleRope* r = ref.get();
    if (!r) continue;
    if (engine::RopeSolver* solver = r->solver()) solver->PushSolverParameters();
    // A band without elements is skipped before the index is formed, as there would be no last
    // element to tear.
    if (r->elementCount() == 0 || !r->Tear(r->elementCount() - 1)) continue;
    r->RebuildConstraintsFromElements();
    r->maxBending = 0.02f;
    r->maxCompression = 1;
    r->SetParticleMass(0.01f);
  }
  // Set even if some band could not be torn, so the cut is tried only once.
  torn = true;
}

void ElasticLauncher::FreeBox() {
  TintBands(0);
  engine::Rigidbody* body = boxRigidbody.get();
  engine::Transform* t = BoxTransform();
  if (!body) return;
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
  // Dragging moved the transform, so the body is put at the same place before a push acts on it.
  if (t) body->SetPosition(t->position());
}

void ElasticLauncher::OnRelease(bool byPlayer) {
  engine::Transform* t = BoxTransform();
  if (released || !t) return;
  const engine::Vector3 pull = t->localPosition();
  // Returning before the flags are set leaves the box on its bands, ready for another drag.
  if (engine::Magnitude(pull) <= kMinReleaseStretch) return;  // a slack band throws nothing
  if (SaveData* save = GameManager::saveData()) save->CountLaunch();
  detached = true;
  released = true;
  FreeBox();
  // A pull of (-2, -1) gives a velocity change of (10, 5) when the player lets go, and (-4, -2)
  // when the bands snap. The spin below takes the same factor, so it reverses as well.
  const float k = byPlayer ? kPlayerPush : kSnapPush;
  if (engine::Rigidbody* body = boxRigidbody.get()) {
    body->AddForce(pull * k, engine::ForceMode::VelocityChange);
    body->AddTorque(t->forward() * k, engine::ForceMode::VelocityChange);
  }
  ApplyLaunchDrag();
  if (Player* player = SceneRefs::player().get()) player->SetCurrentBoxController(nullptr);
  GameEvents::boxLaunched().Invoke();
  if (CameraController* cameras = CameraController::Instance()) cameras->FollowBox(boxVisual.get());
  if (boxVisual) launchStartPosition = lastVisualPosition = boxVisual->position();
  ShowDistanceMeter(true);
}

// Lets go without a push or spin and without counting a launch. There is no minimum stretch
// either, so it also frees a box that OnRelease would keep.
void ElasticLauncher::Detach() {
  if (released) return;
  detached = true;
  released = true;
  FreeBox();
  if (Player* player = SceneRefs::player().get()) player->SetCurrentBoxController(nullptr);
  GameEvents::boxLaunched().Invoke();
  if (CameraController* cameras = CameraController::Instance()) cameras->FollowBox(boxVisual.get());
  if (boxVisual) launchStartPosition = lastVisualPosition = boxVisual->position();
}

void ElasticLauncher::PhysicsStep() {
  // Until the release the drag decides where the box is, so the base class step has to wait.
  if (released && detached) BoxController::PhysicsStep();
}

}  // namespace game
