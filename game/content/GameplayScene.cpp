#include "game/content/GameplayScene.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/content/AudioContent.h"
#include "game/content/PublishingContent.h"
#include "game/content/GameplayUi.h"
#include "game/content/ObjectPoolContent.h"
#include "game/content/WorldPrefabs.h"
#include "game/core/CameraBoxOffset.h"
#include "game/core/CameraController.h"
#include "game/core/Controls.h"
#include "game/core/GameResources.h"
#include "game/core/Gameplay.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/core/TrashBin.h"
#include "game/ui/screens/UIGameplay.h"

namespace game {
namespace {

using engine::Vector3;

// Sun, fog and the sky the world's scenery then tints and turns.
void BuildAtmosphere() {
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  rs.fog = true;
  rs.fogStartDistance = 45;
  rs.fogEndDistance = 260;
  rs.skybox = engine::Material::Create(engine::ShaderKind::Sky);
  rs.skybox->SetColor("_TopColor", engine::Color::White());
  rs.skybox->SetColor("_HorizonColor", engine::Color::White());
  rs.skybox->SetColor("_BottomColor", engine::Color::White());

  engine::GameObject* sun = engine::GameObject::Create("Sun");
  auto* light = sun->AddComponent<engine::Light>();
  light->color = engine::Color::Hex(0xFFF4E0);
  light->intensity = 0.7f;
  sun->transform()->SetRotation(engine::Euler(48, 60, 0));
}

engine::VirtualCamera* VirtualCam(const char* name, int priority, const Vector3& follow, const Vector3& aim,
                                  float fov) {
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* cam = go->AddComponent<engine::VirtualCamera>();
  cam->priority = priority;
  cam->followStage.bindingMode = engine::FollowBinding::WorldSpace;
  cam->followStage.followOffset = follow;
  cam->aimStage.trackedObjectOffset = aim;
  cam->lens.fieldOfView = fov;
  cam->lens.farClipPlane = 600;
  return cam;
}

// One camera driven by the rig; the player view stands behind and to the right
// of the character, looking down the track past the crane.
void BuildCameras() {
  engine::GameObject* main = engine::GameObject::Create("Main Camera");
  main->tag = "MainCamera";
  auto* camera = main->AddComponent<engine::Camera>();
  camera->fieldOfView = 60;
  camera->farClipPlane = 600;
  auto* brain = main->AddComponent<engine::CameraBrain>();

  engine::GameObject* rig = engine::GameObject::Create("CameraController");
  auto* controller = rig->AddComponent<CameraController>();
  controller->cameraBrain = brain;
  controller->playerCam = VirtualCam("PlayerCam", 10, {-7.5f, 4.4f, -1.6f}, {9, 2.6f, 0.9f}, 60);
  controller->playerCam->followStage.damping = {0.4f, 0.4f, 0.4f};
  controller->boxCam = VirtualCam("BoxCam", 0, {-9, 4.5f, -7}, {2, 0, 0}, 55);
  // The build view looks steeply down from beside the track, so no gate or prop
  // stands between it and the spot, and aims below the spot, so the spot and its
  // hologram sit in the free band between the counters and the build sheet.
  controller->buildCam = VirtualCam("BuildCam", 0, {-1.5f, 12, -7.5f}, {-0.5f, 0, -2.6f}, 50);
  controller->slotCam = VirtualCam("SlotCam", 0, {-7, 4, 0}, {0, 1, 0}, 50);
  rig->AddComponent<CameraBoxOffset>();
}

}  // namespace

void BuildGameplayScene() {
  // The resources come first, so their tables exist when the saved state is loaded.
  auto* resources = engine::GameObject::Create("GameResources");
  auto* res = resources->AddComponent<GameResources>();
  if (!SceneRefs::gameResources()) res->LoadFromAssets();

  engine::GameObject::Create("TrashBin")->AddComponent<TrashBin>();
  BuildAtmosphere();
  BuildCameras();
  // After the cameras: the audio listener rides on the main camera.
  content::BuildAudio();
  content::BuildTrack();
  content::BuildObjectPool();
  content::BuildFinishPieces();
  engine::GameObject::Create("Controls")->AddComponent<Controls>();

  // The root wakes before any screen exists: its Awake loads the save, which the
  // counters and the HUD's loadout read as soon as they are enabled.
  auto* root = engine::GameObject::Create("Gameplay")->AddComponent<Gameplay>();
  root->uiGameplay = BuildGameplayUi();
  // The settings screen can ask for consent again; it needs a popup when none was adopted yet.
  BuildGdprPopup();
}

}  // namespace game
