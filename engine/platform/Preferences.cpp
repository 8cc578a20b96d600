/*
 * Holds typed values in memory and mirrors them to a JSON file with a backup beside it. The
 * constructor loads the main file, or the backup when the main one is missing or unreadable.
 * Changes only mark the store dirty; Flush, called by Save or by the destructor, writes everything
 * at once. Each save first turns a readable main file into the backup, so a failed write still
 * leaves something to load.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Context.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {
// Values are stored with their type so an int stays an int: {"key": {"i": 3}}.
json::Json Encode(const std::variant<int, float, std::string>& v) {
  if (auto* i = std::get_if<int>(&v)) return json::Json{{"i", *i}};
  if (auto* f = std::get_if<float>(&v)) return json::Json{{"f", json::ShortestDouble(*f)}};
  return json::Json{{"s", std::get<std::string>(v)}};
}
// Moves an unreadable file out of the way, so that no later save writes over
// it (nor copies it whole, however large); returns the name it is kept under.
std::string KeepAside(const std::filesystem::path& file) {
  // The suffix goes after the whole name: prefs.json.bak becomes prefs.json.bak.damaged. An
  // earlier file of that name is replaced.
  std::filesystem::path damaged = file;
  damaged += ".damaged";
  std::error_code ec;
  std::filesystem::rename(file, damaged, ec);
  return damaged.filename().string();
}

}  // namespace

Preferences::Preferences(std::filesystem::path folder)
    : folder_(std::move(folder)), path_(folder_ / "prefs.json") {
  Load();
}

Preferences::~Preferences() {
  // A store without pending changes leaves the disk alone.
  if (dirty_) Flush();
}

Preferences& Preferences::Instance() { return Context::Current().Require<Preferences>(); }

// False leaves values_ untouched, so Load can go on to try the backup. On success the file's
// values replace the whole map rather than merging into it.
bool Preferences::ParseFile(const std::filesystem::path& file) {
  std::string text;
  if (!AtomicFile::Read(file, text)) return false;
  json::Json j = json::Parse(text);
  if (j.is_discarded() || !j.is_object()) return false;
  std::map<std::string, Value> parsed;
  for (auto& [k, v] : j.items()) {
    // An entry needs exactly one type tag. {"a": {"i": 3}} loads as the int 3, while {"a": 3} is
    // skipped without failing the file, and is then gone from the next save.
    if (!v.is_object() || v.size() != 1) continue;
    int number = 0;
    if (auto i = v.find("i"); i != v.end() && json::FromJson(*i, number)) parsed[k] = number;
    if (auto f = v.find("f"); f != v.end() && f->is_number()) parsed[k] = f->get<float>();
    if (auto s = v.find("s"); s != v.end() && s->is_string()) parsed[k] = s->get<std::string>();
  }
  values_ = std::move(parsed);
  return true;
}

void Preferences::Load() {
  values_.clear();
  dirty_ = false;
  std::error_code ec;
  std::filesystem::path bak = path_;
  bak += ".bak";
  // symlink_status does not follow links, so a dangling link counts as present and is moved aside
  // like a damaged file.
  const bool mainThere = std::filesystem::exists(std::filesystem::symlink_status(path_, ec));
  if (mainThere && ParseFile(path_)) return;
  std::string keptMain;
  if (mainThere) keptMain = KeepAside(path_);
  if (!std::filesystem::exists(std::filesystem::symlink_status(bak, ec))) {
    if (mainThere)
      Log::Warning("Preferences file is unreadable and there is no readable backup; starting with empty preferences "
                   "(the unreadable file is kept as " + keptMain + ").");
    return;
  }
  if (ParseFile(bak)) {
    if (mainThere) {
      Log::Warning("Preferences file is unreadable; using the backup copy.");
      // Makes the next Flush, at the latest the one in the destructor, write a main file again.
      // The damaged one has been moved away by then, so Write finds nothing to copy over the good
      // backup.
      dirty_ = true;
    }
    return;
  }
  // The backup is written over at the second save from now: keep it first.
  const std::string keptBak = KeepAside(bak);
  if (mainThere) {
    Log::Warning("Preferences file is unreadable and there is no readable backup; starting with empty preferences "
                 "(the unreadable files are kept as " + keptMain + " and " + keptBak + ").");
  } else {
    Log::Warning("Preferences file is missing and its backup is unreadable; starting with empty preferences "
                 "(the unreadable backup is kept as " + keptBak + ").");
  }
}

// Writes even when nothing is pending. Only a change between failing and working is logged, so
// repeated saves on a full disk give one error, and one notice once saving works again.
bool Preferences::Flush() {
  const bool ok = Write();
  if (ok && saveFailing_) Log::Info("Preferences are saved again to " + path_.string() + ".");
  if (!ok && !saveFailing_)
    Log::Error("Could not save preferences to " + path_.string() +
               ": nothing is saved until it can be written; trying again at every save.");
  saveFailing_ = !ok;
  return ok;
}

bool Preferences::Write() {
  if (!DataFolder::Ensure(folder_)) return false;
  json::Json j = json::Json::object();
  for (auto& [k, v] : values_) j[k] = Encode(v);
  std::error_code ec;
  // The current file becomes the backup only when it is itself readable.
  if (std::filesystem::exists(path_, ec)) {
    std::string text;
    // A main file that cannot be read or parsed is not copied, which keeps the older good backup.
    if (AtomicFile::Read(path_, text)) {
      json::Json old = json::Parse(text);
      std::filesystem::path bak = path_;
      bak += ".bak";
      if (!old.is_discarded() && old.is_object()) AtomicFile::Write(bak, text, 0600);
    }
  }
  bool ok = AtomicFile::Write(path_, json::Dump(j), 0600);
  // After a failure the flag stays set, so the destructor tries once more.
  if (ok) dirty_ = false;
  return ok;
}

// These static calls work on the current context's store. Setters and deletions change memory
// only, until Save or the destructor writes.
bool Preferences::HasKey(const std::string& key) { return Instance().Has(key); }
int Preferences::GetInt(const std::string& key, int fallback) { return Instance().Get<int>(key, fallback); }
void Preferences::SetInt(const std::string& key, int value) { Instance().Set<int>(key, value); }
// The stored type must match: a key set with SetInt gives the fallback here.
float Preferences::GetFloat(const std::string& key, float fallback) { return Instance().Get<float>(key, fallback); }
void Preferences::SetFloat(const std::string& key, float value) { Instance().Set<float>(key, value); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return Instance().Get<std::string>(key, fallback);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
  Instance().Set<std::string>(key, value);
}
void Preferences::DeleteKey(const std::string& key) { Instance().Delete(key); }
void Preferences::DeleteAll() { Instance().Clear(); }
void Preferences::Save() { Instance().Flush(); }

}  // namespace engine
