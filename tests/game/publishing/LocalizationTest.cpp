/*
 * Checks how a key becomes the text on screen: the language is picked when a table is loaded, the
 * row's column for that language is read, and then placeholders, escapes and letter case are
 * applied. Tests set the device's language first and load the table second, because a language set
 * afterwards has no effect until the next load. The label component reads the same static table
 * and the same current language, and the last tests cover its static helpers for upper case and
 * for names taken from game data.
 */
#include "engine/platform/SystemInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/publishing/KelvoraLocalizationText.h"
#include "game/publishing/LocalizationManager.h"
#include "PublishingFixture.h"

using namespace publishing_test;
using game::LocalizationData;
using game::LocalizationLanguage;
using game::LocalizationManager;

namespace {

class Localization : public PublishingTest {
 protected:
  // Changes what the device reports, not the language in use: that is settled by the next
  // LoadLocalization.
  void Language(const std::string& name) { engine::SystemInfo::Instance().Configure(h->dataDir(), name); }
  static LocalizationData Row(const std::string& code, const std::string& en, const std::string& fr = "",
                              const std::string& hi = "") {
    LocalizationData row;
    row.code = code;
    row.en = en;
    row.fr = fr;
    row.hi = hi;
    // The Chinese column is derived from the English one but never equal to it, so a fallback to
    // English cannot pass for a Chinese text.
    row.zh = "zh-" + en;
    return row;
  }
};

TEST_F(Localization, TheDevicesLanguageIsChosenAtEachLoad) {
  Language("French");
  LocalizationManager::LoadLocalization({Row("play", "Play", "Jouer")});
  EXPECT_EQ(LocalizationManager::GetText("play"), "Jouer");
  // An override works on the table already loaded and lasts until the next load, which asks the
  // device again.
  game::Kelvora::OverrideLanguage(LocalizationLanguage::English);
  EXPECT_EQ(game::Kelvora::GetLocalizedText("play"), "Play");
  LocalizationManager::LoadLocalization({Row("play", "Play", "Jouer")});  // a new document: French again
  EXPECT_EQ(LocalizationManager::GetText("play"), "Jouer");
}

TEST_F(Localization, AnUnsupportedLanguageFallsBackToEnglishWithAWarning) {
  Language("Dutch");
  testing_support::LogCapture log;
  LocalizationManager::LoadLocalization({Row("play", "Play", "Jouer")});
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].kind, engine::LogKind::Warning);
  EXPECT_EQ(log.lines[0].message, "Lanugage: Dutch is not supported! Changing to English!");
  EXPECT_EQ(LocalizationManager::GetText("play"), "Play");
}

TEST_F(Localization, AnUnknownLanguageAsksThePlatformLocale) {
  // "C" names no language, so the platform library is asked for its locale on each of the three
  // loads below.
  Language("C");
  library.ScriptLocale("hi");
  LocalizationManager::LoadLocalization({Row("play", "Play", "", "Khelo")});
  EXPECT_EQ(LocalizationManager::currentLanguage(), LocalizationLanguage::Hindi);
  EXPECT_EQ(LocalizationManager::GetText("play"), "Khelo");
  library.ScriptLocale("nl");
  LocalizationManager::LoadLocalization({});
  EXPECT_EQ(LocalizationManager::currentLanguage(), LocalizationLanguage::English);
  library.ThrowFromLocale("no locale");
  // Opened just before the load that throws, so the single line expected belongs to that failure.
  // The load itself has to go on in English.
  testing_support::LogCapture log;
  LocalizationManager::LoadLocalization({});
  EXPECT_EQ(LocalizationManager::currentLanguage(), LocalizationLanguage::English);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].kind, engine::LogKind::Error);
}

TEST_F(Localization, ChineseVariantsShareOneColumn) {
  // A region code such as zh_TW still leads to the one zh column.
  Language("zh_TW");
  LocalizationManager::LoadLocalization({Row("play", "Play")});
  EXPECT_EQ(LocalizationManager::GetText("play"), "zh-Play");
}

TEST_F(Localization, PlaceholdersAndEscapesAreReplaced) {
  Language("English");
  // The doubled backslashes put a backslash and a letter into the row, as a document would hold
  // them; GetText turns the pairs into a real line break and tab. Of two rows with the same code,
  // the later one wins.
  LocalizationManager::LoadLocalization({Row("t", "{1} got {2}{1}\\nand\\t{3}"), Row("dup", "first"),
                                         Row("dup", "second")});
  // "{1} got {2}{1}" with A and 5 becomes "A got 5A": a placeholder is replaced wherever it
  // occurs, while {3}, which has no argument, stays visible.
  EXPECT_EQ(LocalizationManager::GetText("t", "A", "5"), "A got 5A\nand\t{3}");
  // A missing first argument leaves {1} in place and does not move the second one up.
  EXPECT_EQ(LocalizationManager::GetText("t", std::nullopt, "5"), "{1} got 5{1}\nand\t{3}");
  EXPECT_EQ(LocalizationManager::GetText("dup"), "second");
  EXPECT_EQ(LocalizationManager::GetText("missing"), "NOT FOUND[missing]");
  // A replacement that holds a placeholder of its own is not replaced again.
  EXPECT_EQ(LocalizationManager::GetText("t", "{1}", "x"), "{1} got x{1}\nand\t{3}");
}

TEST_F(Localization, ALocalisedTextIsSetOnceBeforeItsFirstFrame) {
  Language("English");
  auto* early = engine::GameObject::CreateWith<engine::RectTransform>("Early");
  early->AddComponent<engine::Text>();
  auto* earlyText = early->AddComponent<game::KelvoraLocalizationText>();
  earlyText->key = "play";
  // The first label looks up its key in this step, before a table is loaded, and keeps "NOT
  // FOUND[play]": a later load does not refresh labels that are already set.
  h->Step(1);
  LocalizationManager::LoadLocalization({Row("play", "Play now")});
  auto* late = engine::GameObject::CreateWith<engine::RectTransform>("Late");
  late->AddComponent<engine::Text>();
  auto* lateText = late->AddComponent<game::KelvoraLocalizationText>();
  // Key and case are set after the component is added but before the step that uses them, which is
  // early enough.
  lateText->key = "play";
  lateText->textTransformation = game::TextTransformation::ToUpper;
  h->Step(2);
  EXPECT_EQ(early->GetComponent<engine::Text>()->text, "NOT FOUND[play]");
  EXPECT_EQ(late->GetComponent<engine::Text>()->text, "PLAY NOW");
}

struct CaseMapping {
  const char* text;
  game::TextTransformation transformation;
  LocalizationLanguage language;
  const char* expected;
};

// Case follows the language's own rules, not ASCII.
TEST_F(Localization, TextsAreCasedWithTheirLanguagesRules) {
  using T = game::TextTransformation;
  // The table covers rules that a bytewise conversion would miss: ß grows into two letters, and
  // Turkish pairs i with İ and ı with I. Writing systems without case stay as they are, and a byte
  // that is not valid UTF-8 becomes U+FFFD, encoded as EF BF BD.
  const CaseMapping cases[] = {
      {"straße", T::ToUpper, LocalizationLanguage::German, "STRASSE"},
      {"istanbul", T::ToUpper, LocalizationLanguage::Turkish, "İSTANBUL"},
      {"istanbul", T::ToUpper, LocalizationLanguage::English, "ISTANBUL"},
      {"ISPARTA", T::ToLower, LocalizationLanguage::Turkish, "ısparta"},
      {"привет мир", T::ToUpper, LocalizationLanguage::Russian, "ПРИВЕТ МИР"},
      {"МАГАЗИН", T::ToLower, LocalizationLanguage::Russian, "магазин"},
      {"ÉCOLE Ab", T::ToLower, LocalizationLanguage::French, "école ab"},
      {"設定 ok", T::ToUpper, LocalizationLanguage::Japanese, "設定 OK"},
      {"Mixed", T::AsIs, LocalizationLanguage::German, "Mixed"},
      {"bad \xff byte", T::ToUpper, LocalizationLanguage::English, "BAD \xEF\xBF\xBD BYTE"},
  };
  for (const CaseMapping& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(game::KelvoraLocalizationText::Transform(c.text, c.transformation, c.language), c.expected);
  }
}

TEST_F(Localization, ALocalisedTextIsCasedInTheCurrentLanguage) {
  Language("Turkish");
  LocalizationData row = Row("win", "win");
  // The plain i in this word is the point: only the Turkish rule turns it into İ, so the label
  // must take its language from the manager.
  row.tr = "kazandin";
  LocalizationManager::LoadLocalization({row});
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Win");
  go->AddComponent<engine::Text>();
  auto* text = go->AddComponent<game::KelvoraLocalizationText>();
  text->key = "win";
  text->textTransformation = game::TextTransformation::ToUpper;
  h->Step(1);
  EXPECT_EQ(go->GetComponent<engine::Text>()->text, "KAZANDİN");
}

TEST_F(Localization, ALocalisedTextWithoutATextElementIsReported) {
  testing_support::LogCapture log;
  auto* go = engine::GameObject::Create("Bare");
  // A label without a Text beside it must log the problem and let the frame go on.
  go->AddComponent<game::KelvoraLocalizationText>()->key = "x";
  h->Step(1);
  EXPECT_TRUE(log.Contains("No Text component attached!!"));
}

// A label a screen fills is cased before its arguments go in: a name or a
// rich-text tag passed in keeps its own letters.
TEST_F(Localization, AFilledLabelIsCasedBeforeItsArgumentsGoIn) {
  Language("Turkish");
  LocalizationData row = Row("unlocked", "{1} unlocked");
  row.tr = "{1} açıldı";
  LocalizationManager::LoadLocalization({row, Row("gun_ak47", "AK47")});
  // Casing after the replacement would turn the name into ROKET and change the tag's letters too.
  // Casing the template first touches just the word after the placeholder.
  EXPECT_EQ(game::KelvoraLocalizationText::Upper("unlocked", "<color=#FDDF21>Roket</color>"),
            "<color=#FDDF21>Roket</color> AÇILDI");
  EXPECT_EQ(game::KelvoraLocalizationText::Upper("unlocked"), "{1} AÇILDI");
}

// Names from the game's data find their texts by a key made of the name; a
// name the table has no text for shows as it is, not as a missing key.
TEST_F(Localization, DataNamesAreLookedUpByTheirKeys) {
  // The key is the prefix, an underscore and the name in lower case. Any run of other characters
  // becomes one underscore and those at the ends are dropped, so " Rocket--Booster! " gives
  // rocket_booster.
  EXPECT_EQ(game::KelvoraLocalizationText::NameKey("upgrade", "AIR DRAG"), "upgrade_air_drag");
  EXPECT_EQ(game::KelvoraLocalizationText::NameKey("gun", "M16A4"), "gun_m16a4");
  EXPECT_EQ(game::KelvoraLocalizationText::NameKey("obstacle", " Rocket--Booster! "), "obstacle_rocket_booster");
  Language("French");
  LocalizationManager::LoadLocalization({Row("obstacle_rocket", "Rocket", "Fusée")});
  using T = game::TextTransformation;
  // ROCKET leads to obstacle_rocket, whose French text "Fusée" is then put in upper case. LASER
  // has no row, so the name itself is shown instead of "NOT FOUND[...]".
  EXPECT_EQ(game::KelvoraLocalizationText::NameText("obstacle", "ROCKET", T::ToUpper), "FUSÉE");
  EXPECT_EQ(game::KelvoraLocalizationText::NameText("obstacle", "LASER", T::ToUpper), "LASER");
}

}  // namespace
