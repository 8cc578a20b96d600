#pragma once
#include <string>

#include "engine/services/EventsJournal.h"
#include "engine/services/PublisherLibrary.h"

namespace engine {

// On a desktop the library only keeps a record: each call is one line of the
// events journal. There is no advertising id: CheckIdfa is false at once and
// IDFA is empty. The locale is the system's (see SystemInfo).
class DesktopPublisherLibrary final : public PublisherLibrary {
 public:
  explicit DesktopPublisherLibrary(EventsJournal& journal) : journal_(journal) {}

  void Init(const std::string& appToken, const std::string& configKey) override;
  void SendEvent(const std::string& eventName, const std::string& eventJson, const std::string& extra) override;
  void determineAdvertisingInfo() override;
  void initializeFB() override;
  void initializeGameAnalytics(const std::string& key, const std::string& secret,
                               const std::string& version) override;
  void firebaseLevelEnd(int64_t level) override;
  void showRatePopup() override;
  bool CheckIdfa() override { return false; }
  std::string IDFA() override { return {}; }
  std::string getDefaultLocaleLanguage() override;

 private:
  void Record(const char* call, json::Json args);
  EventsJournal& journal_;
};

}  // namespace engine
