/*
 * Puts the game scene's UI together in code and supplies the templates for its flying icons and
 * texts. BuildGameplayUi makes the fader first, then the cameras, and stores the perspective
 * camera in SceneRefs before the canvas and its screens are built. The canvas is drawn through the
 * UI camera, while the fader and the world texts have canvases of their own, ranked by sorting
 * order. RegisterUiPrefabs hands builder functions to the prefab registry, and BuildWorldTexts
 * looks one of them up by name. The flying icons share one cached texture and material per sprite
 * name.
 */
#include "game/content/GameplayUi.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/content/PropMeshes.h"
#include "game/content/UiStyle.h"
#include "game/content/ui/UIGameplayUi.h"
#include "game/content/ui/UIWeaponSelectionUi.h"
#include "game/content/ui/UIWeaponShopUi.h"
#include "game/content/ui/UISpawnShopUi.h"
#include "game/content/ui/UISkinUnlockedUi.h"
#include "game/content/ui/CurrencySounds.h"
#include "game/content/ui/DebugUIUi.h"
#include "game/content/ui/UICustomizeUi.h"
#include "game/content/ui/UIPauseUi.h"
#include "game/content/ui/UISettingsUi.h"
#include "game/content/ui/UIHighscoreUi.h"
#include "game/content/ui/UISlotMachineRewardUi.h"
#include "game/content/ui/UIWorldCompletedUi.h"
#include "game/core/NamedTextures.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/BackButton.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/Fader.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIHeader.h"
#include "game/ui/framework/UITab.h"
#include "game/ui/screens/FlyingCurrency.h"
#include "game/ui/screens/UICurrencies.h"
#include "game/ui/screens/UICurrency.h"
#include "game/ui/screens/UICustomize.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UIHighscore.h"
#include "game/ui/screens/UIPause.h"
#include "game/ui/screens/UISettings.h"
#include "game/ui/screens/UISkinUnlocked.h"
#include "game/ui/screens/UISlotMachineReward.h"
#include "game/ui/screens/UISpawnShop.h"
#include "game/ui/screens/UIWeaponSelection.h"
#include "game/ui/screens/UIWeaponShop.h"
#include "game/ui/screens/UIWorldCompleted.h"
#include "game/ui/screens/WorldTextHelper.h"

namespace game {
namespace {
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Style = UiStyle::ButtonStyle;

// The UI cameras stand far below the track, so the world's camera never sees the icons.
const Vector3 kUiCameraPosition{0, -2000, 0};
// Orthographic size is a half height, so the UI cameras show 2 * 5 = 10 units from top to bottom.
constexpr float kUiCameraSize = 5;  // half the screen's height in world units
// Must stay between the near and far planes set in MakeUiCamera, 0.3 and 100, or the canvas plane
// is clipped away.
constexpr float kCanvasDistance = 10;

engine::Camera* MakeUiCamera(const std::string& name, Transform* parent, float depth, engine::LayerMask mask) {
  GameObject* go = GameObject::Create(name, parent);
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kUiCameraSize;
  // Clearing depth alone keeps the colours that cameras of lower depth have already drawn; a
  // colour clear here would wipe the world or the canvas beneath.
  camera->clearFlags = engine::CameraClearFlags::Depth;
  camera->depth = depth;
  camera->cullingMask = mask;
  camera->nearClipPlane = 0.3f;
  camera->farClipPlane = 100;
  return camera;
}

void BuildFader() {
  // Building a second fader would leave two covers on top of each other, so a later load of the
  // scene stops here.
  if (Fader::Instance()) return;  // the one of the first game scene lives on
  GameObject* go = GameObject::CreateWith<RectTransform>("Fader");
  // Ranks far above the world texts' canvas, which uses 10, so a fade covers them too.
  go->AddComponent<engine::Canvas>()->sortingOrder = 1000;
  go->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  RectTransform* cover = UiStyle::Fill("Cover", go->transform());
  UiStyle::Picture(cover, nullptr, UiStyle::SkyDeep());
  auto* group = cover->gameObject()->AddComponent<engine::CanvasGroup>();
  // Starts fully transparent and lets touches through. The cover fills the whole screen, so with
  // blocksRaycasts on it would swallow input meant for the buttons below even while unseen.
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
  go->AddComponent<Fader>()->group = group;
}

template <class TPanel>
TPanel* BuildScreen(Transform* canvas, const std::string& name, const std::string& title, Vector2 size,
                    const Color& ribbon) {
  UiStyle::Screen screen = UiStyle::PopupScreen(canvas, name, title, size, ribbon);
  auto* panel = screen.root->AddComponent<TPanel>();
  engine::Ref<TPanel> ref = panel;
  screen.close->onClick->AddPersistentListener("Hide", [ref] {
    if (ref) ref->Hide();
  });
  screen.root->AddComponent<BackButton>()->buttonToCall = screen.close;
  screen.root->SetActive(false);
  return panel;
}

void BuildScreens(Transform* canvas) {
  BuildHighscoreUi(canvas);
  BuildWorldCompletedUi(canvas);
  BuildPauseScreen(canvas);
  BuildSettingsScreen(canvas);
  BuildWeaponShop(canvas);
  BuildWeaponSelection(canvas);
  BuildSkinUnlockedUi(canvas);
  BuildCustomizeScreen(canvas);
  BuildSpawnShopUi(canvas);
  BuildSlotMachineRewardUi(canvas);
}

void BuildCurrencyHeader(Transform* canvas) {
  // Anchored to the middle of the canvas's top edge and moved 110 units down, so the header keeps
  // its distance from the top on screens of any height.
  RectTransform* header = UiStyle::Node("CurrencyHeader", canvas, {0.5f, 1}, {0, -110}, {700, 130});
  header->gameObject()->AddComponent<UIHeader>()->type = HeaderType::Currency;
  struct Kind {
    const char* name;
    const char* sprite;
    float x;
    CurrencyType type;
  };
  // The x values are offsets from the header's centre, which puts the two counters 300 units
  // apart. The sprite names are the same ones the flying icons use, so an icon matches its
  // counter.
  const Kind kinds[2] = {{"Coins", "coin", -150, CurrencyType::Coins}, {"Hammers", "hammer", 150, CurrencyType::Hammers}};
  for (const Kind& k : kinds) {
    UiStyle::Counter pill = UiStyle::CounterPill(header, k.name, k.sprite, {0.5f, 0.5f}, {k.x, 0});
    auto* currency = pill.root->gameObject()->AddComponent<UICurrency>();
    // These fields are filled after AddComponent has returned, so code that runs inside that call
    // cannot rely on them yet.
    currency->type = k.type;
    currency->value = pill.value;
    currency->icon = pill.icon;
  }
  // Registered last, once its counters exist beside it.
  UiStyle::Node("Registry", header, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject()->AddComponent<UICurrencies>();
}

void BuildWorldTexts() {
  GameObject* go = GameObject::CreateWith<RectTransform>("WorldTexts");
  // Over the screens: build mode's reward texts stand where its sheet is.
  go->AddComponent<engine::Canvas>()->sortingOrder = 10;
  go->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  auto* helper = go->AddComponent<WorldTextHelper>();
  // Found by name, so the string must match the one registered in RegisterUiPrefabs.
  helper->worldTextPrefab = engine::Prefab::Find("WorldText");
}

// The counter's own picture as a texture of its own (the UI atlas is not a texture
// the 3D icons can sample), made once per run.
std::shared_ptr<engine::Texture2D> CounterPicture(const std::string& sprite) {
  // The prefix keeps the copy apart from a texture registered under the plain sprite name; "coin"
  // becomes "flying_coin".
  const std::string name = "flying_" + sprite;
  if (!NamedTextures::Find(name))
    NamedTextures::Register(name, [sprite, name]() -> std::shared_ptr<engine::Texture2D> {
      // The lambda holds its own copies of both strings, so it does not depend on the caller's
      // arguments staying alive. With no such sprite, or a sprite without a texture, it yields
      // null instead of a picture.
      const engine::Sprite* picture = engine::Sprites::Find(sprite);
      if (!picture || !picture->texture) return nullptr;
      const int w = static_cast<int>(picture->rect.width), h = static_cast<int>(picture->rect.height);
      // The rect is the sprite's place inside the atlas, in pixels. For a rect at (64, 32) of 48
      // by 48, target pixel (0, 0) reads atlas pixel (64, 32) and (47, 47) reads (111, 79).
      const int x0 = static_cast<int>(picture->rect.x), y0 = static_cast<int>(picture->rect.y);
      auto texture = std::make_shared<engine::Texture2D>(w, h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture->SetPixel(x, y, picture->texture->GetPixel(x0 + x, y0 + y));
      // With repeat, filtering at the border would mix in pixels from the opposite edge and show
      // as a thin line around the icon.
      texture->wrapMode = engine::TextureWrapMode::Clamp;
      texture->name = name;
      // SetPixel changes the copy in memory; Apply makes the finished pixels available for
      // drawing, so it follows the loop.
      texture->Apply();
      return texture;
    });
  return NamedTextures::Find(name);
}

// Unlit and blended, so each face reads exactly as the counter's icon does.
std::shared_ptr<engine::Material> FaceMaterial(const std::string& sprite) {
  static std::map<std::string, std::shared_ptr<engine::Material>> cache;
  // Indexing inserts an empty entry for a new name, and the reference stays valid because map
  // entries do not move. Filling the slot below therefore fills the cache, and later calls with
  // that name skip the block.
  auto& slot = cache[sprite];
  if (!slot) {
    slot = engine::Material::Create(engine::ShaderKind::AlphaParticles, Color::White());
    slot->name = "flying_" + sprite;
    slot->SetMainTexture(CounterPicture(sprite));
  }
  return slot;
}

// One mesh serves both faces of the coin and the hammer's single face; changing it would change
// them all.
std::shared_ptr<engine::Mesh> FaceQuad() {
  static const std::shared_ptr<engine::Mesh> quad = engine::Primitives::Quad(1, 1);
  return quad;
}

// A flying coin or hammer is its counter's picture on both faces; the coin has a
// lit golden rim between them, so a spinning coin still reads as a coin edge-on.
GameObject* BuildCurrencyIcon(const char* name, const std::string& sprite, bool rim) {
  GameObject* root = GameObject::Create(name);
  GameObject* visual = GameObject::Create("visual", root->transform());
  // The size is set on the child, so the root's own scale stays free for whatever moves or scales
  // the icon. A quad of 1 unit ends up 0.66 units wide.
  visual->transform()->SetLocalScale(Vector3(0.66f));
  constexpr float kHalfThickness = 0.06f;
  if (rim)
    content::AddMesh(*visual, "Rim", content::CachedMesh("FlyingCoinRim", [](content::MeshKit& k) {
                       k.Cylinder({0, 0, 0}, 0.47f, kHalfThickness * 2, Color::Hex(0xC98A0B), {90, 0, 0}, 28);
                     }, true));
  // Each coin face stands 0.002 beyond the rim's end at 0.06, so at z = -0.062 and 0.062, which
  // avoids flicker between coplanar surfaces. Without a rim there is no thickness to cover: depth
  // is 0 and the front quad is the whole icon.
  const float depth = rim ? kHalfThickness + 0.002f : 0.0f;
  engine::MeshRenderer::AddTo(*content::AddNode(*visual, "Front", {0, 0, -depth}), FaceQuad(), FaceMaterial(sprite));
  // The back face is turned half a turn about Y to look the other way, and shares its mesh and
  // material with the front.
  if (rim)
    engine::MeshRenderer::AddTo(*content::AddNode(*visual, "Back", {0, 0, depth}, {0, 180, 0}), FaceQuad(),
                                FaceMaterial(sprite));
  GiveCurrencySounds(*root->AddComponent<FlyingCurrency>());
  return root;
}

// Made without a parent and with empty text; the box of 700 by 140 matches the one "WorldText"
// uses.
GameObject* BuildTextTemplate(const char* name, float size) {
  RectTransform* rect = UiStyle::Node(name, nullptr, {0.5f, 0.5f}, {0, 0}, {700, 140});
  UiStyle::Label(rect, "", size, UiStyle::Paper(), UiStyle::TitleFont());
  return rect->gameObject();
}

}  // namespace

// Each template is registered as a function that builds its object, so the work sits in the
// lambdas and the names are what other code looks up.
void RegisterUiPrefabs() {
  engine::Prefab::Register("FlyingCoin", [] { return BuildCurrencyIcon("FlyingCoin", "coin", true); });
  engine::Prefab::Register("FlyingHammer", [] { return BuildCurrencyIcon("FlyingHammer", "hammer", false); });
  engine::Prefab::Register("FloatingText", [] {
    // A button's message floats over whatever is behind it: a deep shadow keeps it readable.
    GameObject* go = BuildTextTemplate("FloatingText", UiStyle::kBodySize);
    auto* text = go->GetComponent<engine::Text>();
    text->shadowOffset = {3, -5};
    text->shadowColor = Color(0.06f, 0.09f, 0.2f, 0.8f);
    // Unlike the other three templates here, this one is returned inactive, so its text is not
    // displayed until something activates it.
    go->SetActive(false);
    return go;
  });
  engine::Prefab::Register("WorldText", [] {
    // A deep shadow under the text: the labels stand over the sky, the track and white sheets alike.
    RectTransform* rect = UiStyle::Node("WorldText", nullptr, {0.5f, 0.5f}, {0, 0}, {700, 140});
    engine::Text* label = UiStyle::Label(rect, "", 64, UiStyle::Paper(), UiStyle::TitleFont(), true);
    label->shadowOffset = {4, -7};
    label->shadowColor = Color(0.06f, 0.09f, 0.2f, 0.75f);
    return rect->gameObject();
  });
}

// The order matters: cameras before the canvas that draws through one of them, the HUD and screens
// before the controller, and the HUD pointer kept to be both wired and returned.
UIGameplay* BuildGameplayUi() {
  BuildFader();

  // Its mask holds no layer, so it draws no scene objects by itself; the canvas reaches the screen
  // because it names this camera as its worldCamera below.
  engine::Camera* uiCamera = MakeUiCamera("UICamera", nullptr, 10, engine::LayerMask::Nothing());
  uiCamera->transform()->SetPosition(kUiCameraPosition);
  // Icons and previews of the UI layer are drawn over the canvas.
  MakeUiCamera("UIIconCamera", uiCamera->transform(), 11, engine::LayerMask::Of(engine::Layers::UI));
  // The camera screens with 3D previews switch on (the screen manager's perspective
  // rule); it sees nothing until a screen gives it the layer of its preview.
  engine::Camera* perspective =
      MakeUiCamera("UIPerspectiveCamera", uiCamera->transform(), 12, engine::LayerMask::Nothing());
  // Overrides what MakeUiCamera set, after which the field of view decides the visible height. At
  // 10 units away, 30 degrees shows 2 * 10 * tan(15) = about 5.4 units, against 10 for the
  // orthographic cameras.
  perspective->orthographic = false;
  perspective->fieldOfView = 30;
  perspective->gameObject()->SetActive(false);
  // The accessor returns a reference, so this assignment publishes the camera. It is done before
  // the screens are built, so they can already find it.
  SceneRefs::perspectiveCamera() = perspective;

  GameObject* canvasGo = GameObject::CreateWith<RectTransform>("UICanvas");
  canvasGo->SetLayer(engine::Layers::UI);
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = uiCamera;
  // The distance places the canvas plane in depth; since the camera is orthographic, it does not
  // change the size of the canvas on screen.
  canvas->planeDistance = kCanvasDistance;
  // Halfway between scaling by width and by height, so neither a narrow nor a wide screen alone
  // decides the size.
  canvasGo->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  canvasGo->AddComponent<BackButtonHandler>();
  Transform* root = canvasGo->transform();

  UIGameplay* hud = BuildHud(root);
  BuildScreens(root);
  BuildCurrencyHeader(root);
  BuildDebugMenu(root);
  // Carries a direction and no light component of its own; the controller is given its transform
  // as uiLight.
  GameObject* light = GameObject::Create("UILight", root);
  light->transform()->SetLocalEulerAngles({50, -30, 0});

  // Added once the HUD, the screens, the header and the light stand under the canvas, so the
  // hierarchy is already there when the controller starts to work.
  auto* controller = canvasGo->AddComponent<UIController>();
  controller->uiGameplay = hud;
  controller->uiLight = light->transform();
  BuildWorldTexts();
  return hud;
}

}  // namespace game
