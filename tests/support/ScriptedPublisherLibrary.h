#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/services/PublisherLibrary.h"

namespace engine {

// The library for tests: records every call with its arguments as texts, and
// answers the advertising-id and locale queries as scripted.
class ScriptedPublisherLibrary final : public PublisherLibrary {
 public:
  struct Call {
    std::string method;
    std::vector<std::string> args;
  };

  // CheckIdfa reads true `busyReads` times (-1: for ever), then false; IDFA gives `idfa`.
  void ScriptAdvertisingId(std::string idfa, int busyReads);
  void ScriptLocale(std::string languageCode) { locale_ = std::move(languageCode); }
  // getDefaultLocaleLanguage throws std::runtime_error(message).
  void ThrowFromLocale(std::string message) { localeError_ = std::move(message); }

  const std::vector<Call>& calls() const { return calls_; }
  // Calls of one method, in order.
  std::vector<Call> CallsOf(const std::string& method) const;
  int checkIdfaReads() const { return checkIdfaReads_; }

  void Init(const std::string& appToken, const std::string& configKey) override;
  void SendEvent(const std::string& eventName, const std::string& eventJson, const std::string& extra) override;
  void determineAdvertisingInfo() override;
  void initializeFB() override;
  void initializeGameAnalytics(const std::string& key, const std::string& secret,
                               const std::string& version) override;
  void firebaseLevelEnd(int64_t level) override;
  void showRatePopup() override;
  bool CheckIdfa() override;
  std::string IDFA() override { return idfa_; }
  std::string getDefaultLocaleLanguage() override;

 private:
  void Record(const char* method, std::vector<std::string> args) { calls_.push_back({method, std::move(args)}); }

  std::vector<Call> calls_;
  std::string idfa_;
  int busyReads_ = 0;
  int checkIdfaReads_ = 0;
  std::string locale_ = "en";
  std::optional<std::string> localeError_;
};

}  // namespace engine
