// The screens' fixed labels come from the shipped localisation table in the device's language.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Text.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/GdprPopup.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/publishing/LocalizationManager.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UISettings.h"
#include "support/GameHarness.h"

using namespace game;
using testing_support::GameHarness;

namespace {

// The shown text of each localised label under `root`, by key.
std::map<std::string, std::string> Labels(engine::GameObject* root) {
  std::map<std::string, std::string> out;
  for (auto* l : root->GetComponentsInChildren<KelvoraLocalizationText>(true))
    if (auto* text = l->GetComponent<engine::Text>()) out[l->key] = text->text;
  return out;
}

struct LanguageCase {
  const char* language;
  const char* title;
  const char* privacy;
  const char* accept;
};

TEST(LocalizedScreens, TheSettingsAndConsentScreensSpeakTheDevicesLanguage) {
  const LanguageCase cases[] = {
      {"English", "SETTINGS", "PRIVACY", "ACCEPT"},
      {"German", "EINSTELLUNGEN", "DATENSCHUTZ", "AKZEPTIEREN"},
      {"Japanese", "設定", "プライバシー", "同意する"},
      {"Turkish", "AYARLAR", "GİZLİLİK", "KABUL ET"},  // cased with the Turkish dotted capital I
      {"hi_IN", "सेटिंग्स", "गोपनीयता", "स्वीकार करें"},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.language);
    GameHarness h;
    engine::SystemInfo::Instance().Configure(h.dataDir(), c.language);
    ASSERT_GE(h.StepUntilPlaying(), 0);
    auto* settings = SceneRefs::uiController()->GetPanel<UISettings>(PanelType::Settings);
    settings->Show();
    GdprPopup::ShowPopup();
    h.Step(2);
    auto shown = Labels(settings->gameObject());
    EXPECT_EQ(shown["settings"], c.title);
    EXPECT_EQ(shown["privacy"], c.privacy);
    ASSERT_NE(GdprPopup::instance().get(), nullptr);
    EXPECT_EQ(Labels(GdprPopup::instance()->gameObject())["gdpr_accept"], c.accept);
  }
}

// Every label the scenes localise has a text in each of the fifteen languages.
TEST(LocalizedScreens, EveryLocalisedLabelHasEveryLanguage) {
  GameHarness h;
  ASSERT_GE(h.StepUntilPlaying(), 0);
  int labels = 0;
  for (auto* l : engine::FindObjectsOfType<KelvoraLocalizationText>(true)) {
    SCOPED_TRACE(l->key);
    ++labels;
    auto& table = LocalizationManager::state().table;
    auto entry = table.find(l->key);
    ASSERT_NE(entry, table.end());
    for (LocalizationLanguage language : LocalizationManager::supportedLanguages()) {
      auto text = entry->second.find(language);
      ASSERT_NE(text, entry->second.end()) << ToString(language);
      EXPECT_FALSE(text->second.empty()) << ToString(language);
    }
  }
  EXPECT_GT(labels, 0);
}

}  // namespace
