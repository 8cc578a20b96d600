// The screens' fixed labels come from the shipped localisation table in the device's language.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/GdprPopup.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/publishing/LocalizationManager.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/screens/UIGameplay.h"
#include "game/ui/screens/UISettings.h"
#include "game/ui/screens/UIUpgrades.h"
#include "support/GameHarness.h"
#include "support/LocalisedWords.h"

using namespace game;
using testing_support::GameHarness;
using testing_support::LocalisedWords;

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

// "UICanvas/UIGameplay/Menu/Hint/Text"
std::string PathOf(engine::Transform* t) {
  std::string path;
  for (; t; t = t->parent()) path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
  return path;
}

// Texts the player never sees: the developer menu and the stand-in for an ad network's own page.
bool ForDevelopersOrAds(const std::string& path) {
  return path.rfind("[AdOverlay]", 0) == 0 || path.find("DebugMenu") != std::string::npos ||
         path.find("FPS") != std::string::npos;
}

// What is wrong with each text of the scenes, shown or waiting in a closed screen:
// a label that takes its key from the table needs the key in every language; any
// other text with words must read as a text of the table in the current language.
void Unlocalised(std::set<std::string>& faults) {
  auto judge = [&](engine::Component& c, const std::string& words) {
    const std::string path = PathOf(c.transform());
    if (ForDevelopersOrAds(path)) return;
    if (auto* label = c.GetComponent<KelvoraLocalizationText>()) {
      if (!LocalisedWords::InEveryLanguage(label->key))
        faults.insert(path + ": key \"" + label->key + "\" lacks a language");
      return;
    }
    if (!LocalisedWords::HasWords(words)) return;
    if (auto key = LocalisedWords::KeyOf(words, LocalizationManager::currentLanguage())) {
      if (!LocalisedWords::InEveryLanguage(*key)) faults.insert(path + ": \"" + *key + "\" lacks a language");
    } else {
      faults.insert(path + ": " + LocalisedWords::NotInCurrentLanguage(words));
    }
  };
  for (auto* t : engine::FindObjectsOfType<engine::Text>(true)) judge(*t, t->text);
  for (auto* t : engine::FindObjectsOfType<engine::TextMesh>(true)) judge(*t, t->text);
}

// Every word a player reads, on the loading screen, on every screen of the game
// and on the signs along the track, comes from the localisation table with a
// text in each language: the labels the scenes build and those the screens fill
// while they run (counts, names).
TEST(LocalizedScreens, EveryTextAPlayerReadsComesFromTheTable) {
  for (const char* language : {"German", "Japanese"}) {
    SCOPED_TRACE(language);
    GameHarness h;
    engine::SystemInfo::Instance().Configure(h.dataDir(), language);
    std::set<std::string> faults;
    h.Step(2);
    Unlocalised(faults);  // the loading screen
    ASSERT_GE(h.StepUntilPlaying(), 0);
    h.Step(30);
    Unlocalised(faults);
    // The second world: its completion announces the obstacle it unlocks, by name.
    GameManager::saveData()->world = 2;
    UIController* ui = SceneRefs::uiController().get();
    for (PanelType type : {PanelType::Highscore, PanelType::WorldCompleted, PanelType::Pause, PanelType::Settings,
                           PanelType::WeaponShop, PanelType::WeaponSelection, PanelType::Customize,
                           PanelType::SpawnShop, PanelType::SlotMachineUnlock, PanelType::SkinUnlocked}) {
      ui->Show(type);
      h.Step(120);
      Unlocalised(faults);
      ui->Hide(type);
      h.Step(30);
    }
    // The upgrades sheet of the HUD, with its rows.
    if (UIUpgrades* upgrades = ui->uiGameplay ? ui->uiGameplay->_upgrades.get() : nullptr) {
      upgrades->Show();
      h.Step(60);
      Unlocalised(faults);
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
  }
}

}  // namespace
