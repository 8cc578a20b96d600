#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The per-device key-value store, kept in `<data>/prefs.json`. Writes go through
// a temporary file and a rename; the previous good file is kept as `.bak` and
// read when the main file is unreadable. A damaged file is moved aside
// (`prefs.json.damaged`, `prefs.json.bak.damaged`) before anything overwrites it.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path folder);

  // The store of the current engine context.
  static Preferences& Instance();

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes pending changes to disk (also done when the store is destroyed).
  static void Save();

  bool Has(const std::string& key) const { return values_.count(key) > 0; }
  void Load();
  // False when the file could not be written; the changes stay pending and
  // every later Flush tries again. The first failure of a run of them logs one error.
  bool Flush();
  // Whether the last Flush failed, so nothing of late is on disk.
  bool saveFailing() const { return saveFailing_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  using Value = std::variant<int, float, std::string>;
  friend class PreferencesAccess;
  bool ParseFile(const std::filesystem::path& file);
  bool Write();

  std::filesystem::path folder_;
  std::filesystem::path path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool saveFailing_ = false;

 public:
  ~Preferences();
  template <class T>
  T Get(const std::string& key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
  }
  template <class T>
  void Set(const std::string& key, T value) {
    values_[key] = std::move(value);
    dirty_ = true;
  }
  void Delete(const std::string& key) { dirty_ |= values_.erase(key) > 0; }
  void Clear() {
    dirty_ |= !values_.empty();
    values_.clear();
  }
};

}  // namespace engine
