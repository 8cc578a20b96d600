/*
 * Answers questions about the device from system files, uname and the environment. The device id
 * and the locale are worked out at first use and then kept in the context's instance until
 * Configure clears them. Model and operating system are read afresh at each call. The id also
 * lives in a file in the data folder, which makes it the same at the next start.
 */
#include "engine/platform/SystemInfo.h"

#include <strings.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

std::string Trim(std::string s) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && space(s.back())) s.pop_back();
  size_t i = 0;
  while (i < s.size() && space(s[i])) ++i;
  // For blank text i equals the size, and substr then gives an empty string.
  return s.substr(i);
}

// Empty when the file cannot be opened, which callers treat as unknown.
std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  return Trim(line);
}

std::string OsReleaseName() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    std::string v = line.substr(12);
    // Drops the quotes around the value, so "Some Linux 1" in quotes gives Some Linux 1. The size
    // check keeps size() - 2 from wrapping below zero.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
    return Trim(v);
  }
  return {};
}

// Accepts just the form NewDeviceId makes: four numbers of eight lower-case hex digits.
bool IsDeviceId(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string NewDeviceId() {
  std::random_device rd;
  constexpr const char* kHex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 4; ++i) {
    uint32_t v = rd();
    // Takes the lowest four bits first, so 0x1234abcd is written as dcba4321.
    for (int k = 0; k < 8; ++k) id += kHex[(v >> (k * 4)) & 0xF];
  }
  return id;
}

}  // namespace

void SystemInfo::Configure(std::filesystem::path dataDir, std::string languageOverride) {
  dataDir_ = std::move(dataDir);
  languageOverride_ = std::move(languageOverride);
  // Both cached answers depend on the values just replaced, so they are dropped and worked out
  // again when next asked for.
  locale_.reset();
  deviceId_.clear();
}

SystemInfo& SystemInfo::Instance() { return Context::Current().Require<SystemInfo>(); }

std::string SystemInfo::deviceModel() {
  std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  // A vendor without a product name is not reported.
  if (product.empty()) return "Linux PC";
  return vendor.empty() ? product : product + " (" + vendor + ")";
}

std::string SystemInfo::operatingSystem() {
  std::string text = "Linux";
  utsname u{};
  if (uname(&u) == 0) text += std::string(" ") + u.release;
  std::string name = OsReleaseName();
  if (!name.empty()) text += " " + name;
  // The pointer size tells how the game was built, not what the kernel is.
  if (sizeof(void*) == 8) text += " 64bit";
  return text;
}

std::string SystemInfo::deviceUniqueIdentifier() { return Instance().deviceId(); }

const std::string& SystemInfo::deviceId() {
  if (!deviceId_.empty()) return deviceId_;
  std::filesystem::path file = dataDir_ / kDeviceIdFile;
  std::string stored;
  // The file ends in a line break, hence the Trim. Content of another form is treated like a
  // missing file and replaced by a new id.
  if (!dataDir_.empty() && AtomicFile::Read(file, stored) && IsDeviceId(Trim(stored))) {
    deviceId_ = Trim(stored);
    return deviceId_;
  }
  // Kept in memory before storing, so the id stays the same for this run even when the write
  // fails.
  deviceId_ = NewDeviceId();
  if (dataDir_.empty() || !DataFolder::Ensure(dataDir_) || !AtomicFile::Write(file, deviceId_ + "\n", 0600))
    Log::Warning("The device id could not be stored; a new one is made at the next start");
  return deviceId_;
}

LocaleText SystemInfo::LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // A variable that is set but empty is passed over for the next one.
    if (v && *v) return LocaleText::Parse(v);
  }
  return LocaleText{};
}

const LocaleText& SystemInfo::locale() {
  if (locale_) return *locale_;
  // The override is tried as a language name first and as a locale text last. The lookup gives
  // Unknown for a name it does not find, so the text "Unknown" itself is compared separately to
  // tell a deliberate choice from a failed lookup.
  if (languageOverride_.empty()) {
    locale_ = LocaleFromEnvironment();
  } else if (SystemLanguage named = SystemLanguageFromName(languageOverride_);
             named != SystemLanguage::Unknown || strcasecmp(languageOverride_.c_str(), "Unknown") == 0) {
    LocaleText t;
    t.language = named;
    t.languageCode = LanguageCode(named);
    locale_ = t;
  } else if (strcasecmp(languageOverride_.c_str(), "Hindi") == 0) {
    // Named but not on the system list: a device set to Hindi reports only its locale's code.
    LocaleText t;
    // The language field keeps its default; only the code is filled in.
    t.languageCode = "hi";
    locale_ = t;
  } else {
    locale_ = LocaleText::Parse(languageOverride_);
  }
  return *locale_;
}

SystemLanguage SystemInfo::systemLanguage() { return Instance().locale().language; }
std::string SystemInfo::localeLanguageCode() { return Instance().locale().languageCode; }

}  // namespace engine
