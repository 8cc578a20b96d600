/*
 * Checks what the engine learns from its surroundings: the language from locale text, a device id
 * kept on disk, publisher settings from JSON and the environment, and the folders for data, state
 * and assets. Tests set variables through ScopedEnv and write files into a TempDir first, then
 * call the code that reads them, so that order has to stay. Environment variables belong to the
 * whole process, so the tests count on running one after another within it. ScopedEnv puts the old
 * values back, which keeps one test's settings out of the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PublisherSettings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/SystemLanguage.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

namespace {

using engine::LocaleText;
using engine::SystemInfo;
using engine::SystemLanguage;

// Sets an environment variable for one scope and restores it after.
class ScopedEnv {
 public:
  // A null value removes the variable, while "" leaves it present but empty; several tests below
  // depend on that difference.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The text is copied before setenv runs, because the pointer from getenv may no longer be
    // valid once the environment changes.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // Nested scopes for the same variable unwind in reverse order, so each one restores the value
  // that it found.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name_;
  // No value means that the variable was absent, which is not the same as an empty text.
  std::optional<std::string> old_;
};

// A language outside the list still keeps its codes: "hi_IN" gives Unknown with "hi" and "IN".
// Texts such as "C", "POSIX" and "1234" give no codes at all.
TEST(SystemLanguage, LocaleTextsMapOntoTheLanguageList) {
  struct Case {
    const char* locale;
    SystemLanguage language;
    const char* code;
    const char* region;
  };
  for (const Case& c : {
           // The encoding after the dot and the modifier after the @ are dropped, so "de_DE@euro"
           // leaves "de" and "DE". Letter case is evened out: "KO_kr" becomes "ko" and "KR". For
           // Chinese the region or the script decides: CN is Simplified, TW, HK and Hant are
           // Traditional, and a bare "zh" stays Chinese. Hant is a script, so its region is empty.
           Case{"nl_NL.UTF-8", SystemLanguage::Dutch, "nl", "NL"},
           Case{"C", SystemLanguage::Unknown, "", ""},
           Case{"POSIX", SystemLanguage::Unknown, "", ""},
           Case{"C.UTF-8", SystemLanguage::Unknown, "", ""},
           Case{"hi_IN", SystemLanguage::Unknown, "hi", "IN"},
           Case{"en_US.UTF-8", SystemLanguage::English, "en", "US"},
           Case{"fr_CA", SystemLanguage::French, "fr", "CA"},
           Case{"de_DE@euro", SystemLanguage::German, "de", "DE"},
           Case{"pt_BR.utf8", SystemLanguage::Portuguese, "pt", "BR"},
           Case{"ja_JP.eucJP", SystemLanguage::Japanese, "ja", "JP"},
           Case{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh", "CN"},
           Case{"zh_TW", SystemLanguage::ChineseTraditional, "zh", "TW"},
           Case{"zh_HK.UTF-8", SystemLanguage::ChineseTraditional, "zh", "HK"},
           Case{"zh-Hant", SystemLanguage::ChineseTraditional, "zh", ""},
           Case{"zh", SystemLanguage::Chinese, "zh", ""},
           Case{"nb_NO.UTF-8", SystemLanguage::Norwegian, "nb", "NO"},
           Case{"sr_RS", SystemLanguage::SerboCroatian, "sr", "RS"},
           Case{"ar_EG", SystemLanguage::Arabic, "ar", "EG"},
           Case{"KO_kr", SystemLanguage::Korean, "ko", "KR"},
           Case{"tlh", SystemLanguage::Unknown, "tlh", ""},
           Case{"", SystemLanguage::Unknown, "", ""},
           Case{"1234", SystemLanguage::Unknown, "", ""},
           Case{"_@.", SystemLanguage::Unknown, "", ""},
       }) {
    // All rows share the same three checks, so the trace is what names the failing locale.
    SCOPED_TRACE(c.locale);
    LocaleText t = LocaleText::Parse(c.locale);
    EXPECT_EQ(t.language, c.language) << engine::ToString(t.language);
    EXPECT_EQ(t.languageCode, c.code);
    EXPECT_EQ(t.regionCode, c.region);
  }
}

TEST(SystemLanguage, NamesReadBothWays) {
  EXPECT_STREQ(engine::ToString(SystemLanguage::Dutch), "Dutch");
  EXPECT_STREQ(engine::ToString(SystemLanguage::Unknown), "Unknown");
  EXPECT_STREQ(engine::ToString(SystemLanguage::ChineseSimplified), "ChineseSimplified");
  // The walk ends at Unknown, so a language is covered only while its value lies below that of
  // Unknown.
  for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
    auto l = static_cast<SystemLanguage>(i);
    EXPECT_EQ(engine::SystemLanguageFromName(engine::ToString(l)), l) << engine::ToString(l);
  }
  // Names are matched without regard to case, and a name not in the list gives Unknown instead of
  // an error.
  EXPECT_EQ(engine::SystemLanguageFromName("french"), SystemLanguage::French);
  EXPECT_EQ(engine::SystemLanguageFromName("Klingon"), SystemLanguage::Unknown);
  EXPECT_STREQ(engine::LanguageCode(SystemLanguage::French), "fr");
  // Both written forms of Chinese share the code "zh", so a code alone does not lead back to one
  // language.
  EXPECT_STREQ(engine::LanguageCode(SystemLanguage::ChineseTraditional), "zh");
}

TEST(SystemInfo, LanguageComesFromTheFirstSetLocaleVariable) {
  // With LC_ALL unset, LC_MESSAGES is asked before LANG, so Italian wins over German.
  ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", "it_IT.UTF-8"), lang("LANG", "de_DE.UTF-8");
  engine::Context context;
  SystemInfo::Instance().Configure({}, "");
  EXPECT_EQ(SystemInfo::systemLanguage(), SystemLanguage::Italian);
  EXPECT_EQ(SystemInfo::localeLanguageCode(), "it");
  // LC_ALL comes before the other two. Its language is not in the list, yet the search stops
  // there: the result is Unknown, not a fall back to Italian.
  ScopedEnv all2("LC_ALL", "hi_IN");
  SystemInfo::Instance().Configure({}, "");
  EXPECT_EQ(SystemInfo::systemLanguage(), SystemLanguage::Unknown);
  EXPECT_EQ(SystemInfo::localeLanguageCode(), "hi");
}

// The flag may be a language name in any letter case or a locale text. "unknown" is a real choice
// that hides the Dutch environment and leaves the code empty, while an empty flag leaves the
// environment in charge.
TEST(SystemInfo, LanguageFlagOverridesTheEnvironment) {
  ScopedEnv all("LC_ALL", "nl_NL.UTF-8");
  struct Case {
    const char* flag;
    SystemLanguage language;
    const char* code;
  };
  for (const Case& c : {Case{"French", SystemLanguage::French, "fr"}, Case{"unknown", SystemLanguage::Unknown, ""},
                        Case{"hi_IN", SystemLanguage::Unknown, "hi"}, Case{"Hindi", SystemLanguage::Unknown, "hi"},
                        Case{"ChineseTraditional", SystemLanguage::ChineseTraditional, "zh"},
                        Case{"", SystemLanguage::Dutch, "nl"}}) {
    SCOPED_TRACE(c.flag);
    // Each row gets its own folder, so nothing that one runtime stores can reach the next row.
    testing_support::TempDir dir;
    engine::RuntimeOptions o;
    o.dataDir = dir.path();
    o.language = c.flag;
    // Declared after dir, so the runtime is destroyed first, while its data folder still exists.
    engine::Runtime runtime(std::move(o));
    EXPECT_EQ(engine::Application::systemLanguage(), c.language);
    EXPECT_EQ(SystemInfo::localeLanguageCode(), c.code);
  }
}

TEST(SystemInfo, DeviceIdIsMadeOnceAndKeptPrivate) {
  testing_support::TempDir dir;
  std::string first;
  {
    // This context ends with the block, so the later read under a new context has to find the id
    // in the file.
    engine::Context context;
    SystemInfo::Instance().Configure(dir.path(), "");
    first = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(first, SystemInfo::deviceUniqueIdentifier());
  }
  // An empty text would pass the character check that follows, so the length is asserted first.
  ASSERT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
  struct stat st {};
  ASSERT_EQ(stat((dir.path() / SystemInfo::kDeviceIdFile).c_str(), &st), 0);
  // The mask strips the file type bits from st_mode; 0600 lets the owner alone read and write.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  {
    engine::Context context;
    SystemInfo::Instance().Configure(dir.path(), "");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
  }
  // A damaged file is replaced by a fresh id.
  ASSERT_TRUE(engine::AtomicFile::Write(dir.path() / SystemInfo::kDeviceIdFile, "not an id", 0600));
  // The damaged text has 9 characters, so the length check also proves that it was not handed out
  // as the id.
  engine::Context context;
  SystemInfo::Instance().Configure(dir.path(), "");
  std::string fresh = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_NE(fresh, first);
}

TEST(SystemInfo, DescribesTheMachine) {
  EXPECT_EQ(engine::Application::platform(), "Linux");
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux", 0), 0u);
  EXPECT_FALSE(SystemInfo::deviceModel().empty());
  testing_support::EngineHarness h;
  EXPECT_FALSE(engine::Application::version().empty());
  engine::Application::SetVersion("2.3.4");
  EXPECT_EQ(engine::Application::version(), "2.3.4");
}

// The environment overrides the file field by field, and a key that is not known, such as "extra",
// does no harm to the rest.
TEST(PublisherSettings, FileThenEnvironment) {
  testing_support::TempDir dir;
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // Load reads it.
  std::ofstream(dir.path() / engine::PublisherSettings::kFileName)
      << R"({"server_base_address":"https://cfg.test/","app_token":"file-token","config_key":"k1",)"
      << R"("ad_sdk_key":7,"attribution_token":"at","analytics_key":"gk","analytics_secret":"gs","extra":"x"})";
  ScopedEnv token("BOXFLING_APP_TOKEN", "env-token");
  // A variable that is set but empty does not override, so "k1" from the file stays.
  ScopedEnv empty("BOXFLING_CONFIG_KEY", "");
  auto s = engine::PublisherSettings::Load(dir.path());
  // The slash at the end of the address is trimmed.
  EXPECT_EQ(s.serverBaseAddress, "https://cfg.test");
  EXPECT_EQ(s.appToken, "env-token");
  EXPECT_EQ(s.configKey, "k1");
  EXPECT_EQ(s.adSdkKey, "");  // not a text
  EXPECT_EQ(s.attributionToken, "at");
  EXPECT_EQ(s.analyticsKey, "gk");
  EXPECT_EQ(s.analyticsSecret, "gs");
  // This needs BOXFLING_AD_CONSENT_APPLIES to be absent from the environment in which the tests
  // start.
  EXPECT_FALSE(s.ConsentApplies());
  for (const char* on : {"1", "true"}) {
    ScopedEnv applies("BOXFLING_AD_CONSENT_APPLIES", on);
    EXPECT_TRUE(engine::PublisherSettings::Load(dir.path()).ConsentApplies());
  }
}

TEST(PublisherSettings, BadOrMissingFileLeavesEmptyValuesAndLogsNoSecret) {
  testing_support::TempDir dir;
  // The folder is still empty here, so a missing file has to give empty values too.
  EXPECT_EQ(engine::PublisherSettings::Load(dir.path()).appToken, "");
  // The closing brace is left out on purpose. The token is complete before the text breaks off,
  // yet it must be neither kept nor logged.
  std::ofstream(dir.path() / engine::PublisherSettings::kFileName) << R"({"app_token":"secret-value")";
  // Capturing starts after the first Load, so the one line counted below belongs to the broken
  // file alone.
  testing_support::LogCapture log;
  auto s = engine::PublisherSettings::Load(dir.path());
  EXPECT_EQ(s.appToken, "");
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(log.Contains("secret-value"));
}

// The second folder is searched first, and the first file found ends the search. The "dk" key in
// the data folder therefore stays unused once the config folder has a file.
TEST(PublisherSettings, TheUsersSettingsFolderComesBeforeTheDataFolder) {
  testing_support::TempDir data, config;
  std::ofstream(data.path() / engine::PublisherSettings::kFileName) << R"({"app_token":"data","config_key":"dk"})";
  EXPECT_EQ(engine::PublisherSettings::Load(data.path(), config.path()).appToken, "data") << "no file in the config folder";
  std::ofstream(config.path() / engine::PublisherSettings::kFileName) << R"({"app_token":"config"})";
  auto s = engine::PublisherSettings::Load(data.path(), config.path());
  EXPECT_EQ(s.appToken, "config");
  EXPECT_EQ(s.configKey, "") << "one file is read, not a mix of both";
}

// An absolute value gets "boxfling" appended. A relative or empty one is treated as unset, and the
// folder is built from HOME instead.
TEST(DataFolder, RelativeXdgFoldersAreIgnored) {
  struct Case {
    const char* variable;
    const char* value;
    // A function pointer lets one table cover both the data and the config folder.
    std::filesystem::path (*folder)();
    const char* expected;
  } cases[] = {
      {"XDG_DATA_HOME", "/xdg/data", engine::DataFolder::Default, "/xdg/data/boxfling"},
      {"XDG_DATA_HOME", "rel/data", engine::DataFolder::Default, "/home/p/.local/share/boxfling"},
      {"XDG_DATA_HOME", "", engine::DataFolder::Default, "/home/p/.local/share/boxfling"},
      {"XDG_CONFIG_HOME", "/xdg/config", engine::DataFolder::ConfigDefault, "/xdg/config/boxfling"},
      {"XDG_CONFIG_HOME", "./config", engine::DataFolder::ConfigDefault, "/home/p/.config/boxfling"},
  };
  // HOME is fixed so that the fallback paths are the same on every machine.
  ScopedEnv home("HOME", "/home/p");
  for (const Case& c : cases) {
    ScopedEnv xdg(c.variable, c.value);
    EXPECT_EQ(c.folder(), std::filesystem::path(c.expected)) << c.variable << "=" << c.value;
  }
}

TEST(DataFolder, WithoutAHomeOnlyTheSessionsPrivateRuntimeFolderServes) {
  struct Case {
    const char* home;
    const char* runtime;
    const char* data;   // expected Default()
    const char* state;  // expected StateDefault()
  } cases[] = {
      {"/home/p", "/run/user/7", "/home/p/.local/share/boxfling", "/home/p/.local/state/boxfling"},
      {nullptr, "/run/user/7", "/run/user/7/boxfling", ""},
      {nullptr, "run/user/7", "", ""},
      {nullptr, nullptr, "", ""},  // never a shared folder such as /tmp/boxfling
  };
  // The XDG variables are asked before HOME, so values from the surrounding environment would hide
  // what the rows test.
  ScopedEnv data("XDG_DATA_HOME", nullptr);
  ScopedEnv state("XDG_STATE_HOME", nullptr);
  for (const Case& c : cases) {
    ScopedEnv home("HOME", c.home);
    ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
    // A std::string must not be built from a null pointer, so unset values get a readable text.
    const std::string where = std::string("HOME=") + (c.home ? c.home : "(unset)") + " XDG_RUNTIME_DIR=" +
                              (c.runtime ? c.runtime : "(unset)");
    EXPECT_EQ(engine::DataFolder::Default(), std::filesystem::path(c.data)) << where;
    EXPECT_EQ(engine::DataFolder::StateDefault(), std::filesystem::path(c.state)) << where;
  }
  ScopedEnv home("HOME", "/home/p");
  // With both variables set, the XDG folder wins over the one under HOME.
  ScopedEnv xdgState("XDG_STATE_HOME", "/xdg/state");
  EXPECT_EQ(engine::DataFolder::StateDefault(), std::filesystem::path("/xdg/state/boxfling"));
}

TEST(AssetPath, AnInstalledCopyFindsItsDataFromTheExecutablesFolder) {
  // The data lies in share/boxfling beside the executable's folder, and a slash at the end of that
  // folder changes nothing. An unknown, empty folder gives an empty root rather than a relative
  // path.
  EXPECT_EQ(engine::AssetPath::InstalledRoot("/opt/game/bin"), std::filesystem::path("/opt/game/share/boxfling"));
  EXPECT_EQ(engine::AssetPath::InstalledRoot("/moved/elsewhere/bin/"), std::filesystem::path("/moved/elsewhere/share/boxfling"));
  EXPECT_TRUE(engine::AssetPath::InstalledRoot("").empty());
  testing_support::TempDir override;
  std::filesystem::create_directories(override.path() / "data");
  std::ofstream(override.path() / "data" / "WorldData.json") << "[]";
  ScopedEnv dir("BOXFLING_ASSET_DIR", override.path().c_str());
  // The folder from the environment goes to the front of the roots, so its files win over files of
  // the same name elsewhere.
  EXPECT_EQ(engine::AssetPath::Roots().front(), override.path());
  EXPECT_EQ(engine::AssetPath::Find("data/WorldData.json"), override.path() / "data" / "WorldData.json");
  // The override holds only WorldData.json, so this file must come from a later root and has to be
  // reachable where the test runs.
  EXPECT_FALSE(engine::AssetPath::Find("data/GunData.json").empty()) << "the other folders still follow";
}

// The runtime loads the settings from its data folder while it is constructed, so the file has to
// be written before that.
TEST(PublisherSettings, InstalledOnTheRuntime) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / engine::PublisherSettings::kFileName) << R"({"config_key":"0123abcd"})";
  engine::RuntimeOptions o;
  o.dataDir = dir.path();
  engine::Runtime runtime(std::move(o));
  EXPECT_EQ(engine::PublisherSettings::Instance().configKey, "0123abcd");
}

}  // namespace
