#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class DesktopAdMediation;
class GameObject;
class Image;
class Text;

// Draws the desktop ad SDK's full-screen "advertisement" and its banner on an
// overlay canvas above everything else: a tinted panel, the ad's kind, the
// countdown, and a close button once the ad may be closed. While the view is
// enabled the ad waits for that button instead of closing itself.
class AdOverlayView : public Behaviour {
 public:
  // Builds the view on an object of its own, kept across scene loads.
  // `playerCloses`: false for runs nobody watches (the ad then closes itself).
  static AdOverlayView* Create(DesktopAdMediation& ads, bool playerCloses = true);

  static constexpr int kSortingOrder = 32000;
  // The banner strip along the screen's bottom, in units of the 1080x1920 reference canvas.
  static constexpr float kBannerHeight = 150;
  static constexpr const char* kTitle = "ADVERTISEMENT";

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // For tests and tools: the parts the view shows.
  GameObject* panel() const;
  GameObject* closeButton() const;
  GameObject* banner() const;
  std::string countdownText() const;

 private:
  void Build();
  void ShowOverlay();
  void ShowBanner();

  DesktopAdMediation* ads_ = nullptr;
  bool playerCloses_ = true;
  Ref<GameObject> panel_, close_, banner_;
  Ref<Image> panelImage_, bannerImage_;
  Ref<Text> kind_, countdown_;
  int shownSeconds_ = -1;
};

}  // namespace engine
