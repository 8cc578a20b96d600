/*
 * Checks how the stored consent value, the consent popup and the start of the ad SDK depend on one
 * another. The start-up tests script an SDK answer saying that consent applies, load a scene that
 * builds the popup, queue the config and only then call Kelvora::Init. Initialization finishes
 * once the popup is accepted, or without showing it when a consent of 1 is already stored. The
 * remaining tests follow the popup object across scene loads and into a scene that has none.
 */
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Preferences.h"
#include "game/content/PublishingContent.h"
#include "game/publishing/GdprConsent.h"
#include "game/publishing/GdprPopup.h"
#include "game/publishing/KelvoraAds.h"
#include "PublishingFixture.h"

using namespace publishing_test;
using engine::AdCallback;
using engine::AdOperation;
using game::GdprConsent;
using game::GdprPopup;
using game::Kelvora;

namespace {

class Consent : public PublishingTest {
 protected:
  void ConsentApplies() {
    engine::AdDelivery init;
    init.callback = AdCallback::SdkInitialized;
    init.consentDialogState = engine::ConsentDialogState::Applies;
    ads.On(AdOperation::InitializeSdk, {{1, init}});
  }
  static constexpr const char* kGdprDocument = R"({"internals":{"gdpr_enabled":true}})";
};

TEST_F(Consent, OnlyTheValueOneCountsAsConsent) {
  EXPECT_FALSE(GdprConsent::HasConsent());
  // A nonzero value other than 1 must read as no consent, so a plain test for nonzero would fail
  // here.
  engine::Preferences::SetInt(GdprConsent::kKey, 2);
  EXPECT_FALSE(GdprConsent::IsConsentGiven());
  GdprConsent::SetConsent(1);
  EXPECT_TRUE(GdprConsent::HasConsent());
  // Saved at once.
  engine::Preferences stored(h->dataDir());
  // A second Preferences object on the same folder sees what was written out; a value held only in
  // memory would give the default 0.
  stored.Load();
  EXPECT_EQ(stored.Get<int>(GdprConsent::kKey, 0), 1);
}

TEST_F(Consent, TheStartUpWaitsForTheUserToAcceptThePopup) {
  ConsentApplies();
  h->LoadScene("WithPopup", [] { game::BuildGdprPopup(); });
  AnswerConfig(kGdprDocument);
  Kelvora::Init();
  // Ten seconds without an answer show that the start-up is really held, not just slow.
  StepSeconds(10);
  EXPECT_FALSE(Kelvora::initialized());
  GdprPopup* popup = GdprPopup::instance().get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->gameObject()->name, "[GdprPopup]");

  popup->ClickAccept();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(ads.HasUserConsent());
  EXPECT_TRUE(GdprConsent::HasConsent());
  ASSERT_TRUE(h->StepUntil([] { return Kelvora::initialized(); }, 20));
  EXPECT_TRUE(game::KelvoraAds::gdprDone());
}

TEST_F(Consent, StoredConsentSkipsThePopupAndReachesTheSdk) {
  GdprConsent::SetConsent(1);
  ConsentApplies();
  h->LoadScene("WithPopup", [] { game::BuildGdprPopup(); });
  AnswerConfig(kGdprDocument);
  Kelvora::Init();
  ASSERT_TRUE(h->StepUntil([] { return Kelvora::initialized(); }, 100));
  ASSERT_NE(GdprPopup::instance().get(), nullptr);
  EXPECT_FALSE(GdprPopup::instance()->gameObject()->activeSelf());
  EXPECT_TRUE(ads.HasUserConsent());
}

TEST_F(Consent, TheAdoptedPopupLivesOnAndCanBeReopened) {
  h->LoadScene("First", [] { game::BuildGdprPopup(); });
  GdprPopup* popup = GdprPopup::getInstance();
  ASSERT_NE(popup, nullptr);
  h->LoadScene("Second", [] { game::BuildGdprPopup(); });
  EXPECT_EQ(GdprPopup::getInstance(), popup);
  EXPECT_EQ(engine::FindObjectsOfType<GdprPopup>(true).size(), 1u);  // the builder made no second one
  GdprConsent::SetConsent(1);
  GdprPopup::ShowPopup();  // the settings screen's withdraw button
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  // Reopening the popup leaves the stored consent as it was.
  EXPECT_TRUE(GdprConsent::HasConsent());
}

TEST_F(Consent, WithNoPopupInTheSceneShowingDoesNothing) {
  h->LoadScene("Bare", [] {});
  GdprPopup::ShowPopup();
  EXPECT_EQ(GdprPopup::getInstance(), nullptr);
}

}  // namespace
