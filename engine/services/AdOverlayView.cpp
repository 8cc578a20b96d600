/*
 * Builds the ad overlay and banner objects once, then copies the state of DesktopAdMediation into
 * them in each LateUpdate. The view decides nothing about ads: it reads overlay() and
 * visibleBanner(), and sends the close click back through Close(). Being enabled or disabled also
 * switches the mediation between waiting for that click and closing ads by itself. The parts are
 * held as Refs and tested before each refresh.
 */
#include "engine/services/AdOverlayView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/services/DesktopAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Reference canvas units (1080 x 1920).
constexpr float kCloseSize = 120;
// Gap between the close button and the panel's top and right edges, in the same units.
constexpr float kMargin = 40;

RectTransform* Child(const char* name, Transform* parent) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
  return static_cast<RectTransform*>(go->transform());
}

// Both anchors and the pivot are the same point, so pos is measured from that point of the parent
// to the same point of the child. The close button has anchor {1, 1}, position -40 and size 120,
// so it covers 40 to 160 units in from the right and top edges.
RectTransform* Placed(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  RectTransform* rt = Child(name, parent);
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

Text* Label(RectTransform* rt, const std::string& text, float size, Color color) {
  Text* t = rt->gameObject()->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->bold = true;
  t->color = color;
  t->alignment = TextAnchor::MiddleCenter;
  // Labels take no raycasts, so the "X" text does not cover the close button beneath it.
  t->raycastTarget = false;
  return t;
}

Color Tint(AdKind kind) { return kind == AdKind::Rewarded ? Color(0.16f, 0.10f, 0.30f, 0.96f) : Color(0.08f, 0.18f, 0.28f, 0.96f); }

}  // namespace

AdOverlayView* AdOverlayView::Create(DesktopAdMediation& ads, bool playerCloses) {
  // Its callbacks run when the build ends, with the fields below set.
  BuildScope build;
  GameObject* go = GameObject::CreateWith<RectTransform>("[AdOverlay]");
  DontDestroyOnLoad(go);
  Canvas* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = kSortingOrder;
  go->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  auto* view = go->AddComponent<AdOverlayView>();
  view->ads_ = &ads;
  view->playerCloses_ = playerCloses;
  // Build leaves ads_ alone, but the callbacks held back by the scope read it, so it is set before
  // the scope ends.
  view->Build();
  return view;
}

void AdOverlayView::Build() {
  Transform* root = transform();
  RectTransform* panel = Child("Panel", root);
  panel->Stretch();
  panelImage_ = panel->gameObject()->AddComponent<Image>();  // a raycast target: the game below gets no touches
  panel_ = panel->gameObject();
  Label(Placed("Title", panel, {0.5f, 0.5f}, {0, 160}, {1000, 160}), kTitle, 96, Color::White());
  // The kind and countdown texts start empty; ShowOverlay fills them when an ad is showing.
  kind_ = Label(Placed("Kind", panel, {0.5f, 0.5f}, {0, 20}, {1000, 80}), "", 48, Color(1, 1, 1, 0.8f));
  countdown_ = Label(Placed("Countdown", panel, {0.5f, 0.5f}, {0, -140}, {400, 160}), "", 120, Color::White());

  RectTransform* close = Placed("Close", panel, {1, 1}, {-kMargin, -kMargin}, {kCloseSize, kCloseSize});
  close->gameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0.9f);
  close->gameObject()->AddComponent<Button>()->onClick->AddListener([this] {
    // A click is only a request: Close ignores it unless an ad is showing and may be closed.
    if (ads_) ads_->Close();
  });
  Label(Placed("X", close, {0.5f, 0.5f}, {0, 0}, {kCloseSize, kCloseSize}), "X", 72, Color(0.1f, 0.1f, 0.1f, 1));
  close_ = close->gameObject();

  RectTransform* banner = Child("Banner", root);
  // The anchors span the parent from left to right, so a width delta of 0 means full width. The
  // pivot on the bottom edge makes the strip rise 150 units from the bottom.
  banner->SetAnchors({0, 0}, {1, 0});
  banner->SetPivot({0.5f, 0});
  banner->SetSizeDelta({0, kBannerHeight});
  banner->SetAnchoredPosition({0, 0});
  bannerImage_ = banner->gameObject()->AddComponent<Image>();
  Label(Placed("Label", banner, {0.5f, 0.5f}, {0, 0}, {1000, kBannerHeight}), "BANNER", 48, Color(0.3f, 0.3f, 0.3f, 1));
  banner_ = banner->gameObject();

  // Both parts start hidden and are switched on from the mediation's state, so nothing flashes up
  // before the first LateUpdate.
  panel_->SetActive(false);
  banner_->SetActive(false);
}

void AdOverlayView::OnEnable() {
  // With playerCloses_ false the ad still closes itself although the view is drawn.
  if (ads_) ads_->SetInteractive(playerCloses_);
}

void AdOverlayView::OnDisable() {
  // No button can be clicked from here on, so the ad must end by itself. One whose time is already
  // up closes in the next mediation Update.
  if (ads_) ads_->SetInteractive(false);
}

void AdOverlayView::LateUpdate() {
  // Parts destroyed from outside leave the view idle rather than broken.
  if (!ads_ || !panel_ || !close_ || !banner_ || !panelImage_ || !bannerImage_ || !kind_ || !countdown_) return;
  ShowOverlay();
  ShowBanner();
}

void AdOverlayView::ShowOverlay() {
  const AdOverlayState& s = ads_->overlay();
  if (panel_->activeSelf() != s.showing) panel_->SetActive(s.showing);
  if (!s.showing) {
    // Drawn seconds are never negative, so -1 matches none of them and the next ad writes its
    // countdown even if it starts at the number last shown.
    shownSeconds_ = -1;
    return;
  }
  panelImage_->color = Tint(s.kind);
  const char* kind = s.kind == AdKind::Rewarded ? (s.rewardGranted ? "Reward earned" : "Rewarded video") : "Interstitial";
  if (kind_->text != kind) kind_->text = kind;
  // Rounds up so that a started second still counts: 4.2 shows 5. The small subtraction keeps
  // rounding noise from adding a second: 3.0000000001 shows 3, not 4. At 0 the result is 0 and the
  // text below is empty.
  int seconds = static_cast<int>(std::ceil(s.secondsLeft - 1e-6));
  if (seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    countdown_->text = seconds > 0 ? std::to_string(seconds) : "";
  }
  // For a rewarded ad the button can come up while the countdown is still running.
  if (close_->activeSelf() != s.closable) close_->SetActive(s.closable);
}

void AdOverlayView::ShowBanner() {
  // The pointer refers to state inside the mediation, so it is fetched each frame and not kept.
  const BannerState* b = ads_->visibleBanner();
  bool visible = b != nullptr;
  if (banner_->activeSelf() != visible) banner_->SetActive(visible);
  if (b) bannerImage_->color = b->backgroundColor;
}

GameObject* AdOverlayView::panel() const { return panel_.get(); }
GameObject* AdOverlayView::closeButton() const { return close_.get(); }
GameObject* AdOverlayView::banner() const { return banner_.get(); }
// Gives an empty string when the text object is gone, as it also does once the countdown has
// ended.
std::string AdOverlayView::countdownText() const { return countdown_ ? countdown_->text : std::string(); }

}  // namespace engine
