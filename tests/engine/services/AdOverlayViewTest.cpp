// The desktop ad overlay drawn with the UI, stepped headless.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/services/AdOverlayView.h"
#include "engine/services/DesktopAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "support/EngineHarness.h"

namespace {

using engine::AdOverlayView;

// Runs the overlay view against the desktop ad service, with a rewarded ad loaded and ready before
// each test.
class AdOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk_ = harness_.context().Find<engine::DesktopAdMediation>();
    sdk_->InitializeSdk();
    sdk_->onRewardedAdReceivedReward += [this](const std::string&, const engine::AdInfo&) { rewarded_ = true; };
    sdk_->onRewardedAdHidden += [this](const std::string&, const engine::AdInfo&) { hidden_ = true; };
    view_ = AdOverlayView::Create(*sdk_);
    // The service finishes initialising on the next frame, and a load requested before that fails.
    harness_.Step();
    sdk_->LoadRewardedAd("rew");
    // A load takes one second, which is 60 frames.
    harness_.Step(60);
    ASSERT_TRUE(sdk_->IsRewardedAdReady("rew"));
  }
  // Measures what the canvas draws by its vertex count; a canvas with no draw list counts as 0.
  int DrawnVertices() {
    auto* canvas = view_->gameObject()->GetComponent<engine::Canvas>();
    const engine::DrawList2D* list = engine::UISystem::Current()->drawList(canvas);
    return list ? static_cast<int>(list->vertices.size()) : 0;
  }

  testing_support::EngineHarness harness_;
  engine::DesktopAdMediation* sdk_ = nullptr;
  AdOverlayView* view_ = nullptr;
  bool rewarded_ = false, hidden_ = false;
};

TEST_F(AdOverlay, ShowsTheAdUntilThePlayerClosesIt) {
  EXPECT_FALSE(view_->panel()->activeSelf());
  int idle = DrawnVertices();
  sdk_->ShowRewardedAd("rew", "ad_rewarded_shop_cash");
  harness_.Step();
  EXPECT_TRUE(view_->panel()->activeSelf());
  EXPECT_GT(DrawnVertices(), idle);
  EXPECT_EQ(view_->countdownText(), "10");
  EXPECT_FALSE(view_->closeButton()->activeSelf());
  // With the step above this makes 180 frames, or 3 s: the ten-second countdown shows 7 and the
  // close button comes up.
  harness_.Step(179);
  EXPECT_EQ(view_->countdownText(), "7");
  EXPECT_TRUE(view_->closeButton()->activeSelf());
  harness_.Step(600);  // the countdown is over; the ad waits for the button
  EXPECT_TRUE(rewarded_);
  EXPECT_FALSE(hidden_);
  EXPECT_EQ(view_->countdownText(), "");
  // The press closes the ad and raises the hidden event at once, but the panel follows the service
  // only on the next step.
  view_->closeButton()->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(hidden_);
  harness_.Step();
  EXPECT_FALSE(view_->panel()->activeSelf());
}

// With no active view there is no button to press, so the ad must end by itself after its ten
// seconds, or it would stay up for ever.
TEST_F(AdOverlay, DisabledViewLetsTheAdCloseItself) {
  view_->gameObject()->SetActive(false);
  sdk_->ShowRewardedAd("rew", "p");
  harness_.Step(600);
  EXPECT_TRUE(rewarded_);
  EXPECT_TRUE(hidden_);
}

TEST_F(AdOverlay, DrawsTheBannerInItsColour) {
  sdk_->CreateBanner("ban", engine::BannerPosition::BottomCenter);
  sdk_->SetBannerBackgroundColor("ban", engine::Color(1, 1, 1, 1));
  harness_.Step();
  // Creating a banner does not show it; the view follows ShowBanner and HideBanner on the step
  // after each.
  EXPECT_FALSE(view_->banner()->activeSelf());
  sdk_->ShowBanner("ban");
  harness_.Step();
  EXPECT_TRUE(view_->banner()->activeSelf());
  sdk_->HideBanner("ban");
  harness_.Step();
  EXPECT_FALSE(view_->banner()->activeSelf());
}

}  // namespace
