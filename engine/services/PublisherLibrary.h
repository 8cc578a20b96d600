#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The publisher's own Android-side library, as the publisher SDK calls it. The
// method names are the library's own; only names, argument order and types are
// fixed, what the library does with them is its business.
class PublisherLibrary {
 public:
  virtual ~PublisherLibrary() = default;

  // The library of the current engine context; null outside a runtime.
  static PublisherLibrary* Current();

  virtual void Init(const std::string& appToken, const std::string& configKey) = 0;
  virtual void SendEvent(const std::string& eventName, const std::string& eventJson, const std::string& extra) = 0;
  virtual void determineAdvertisingInfo() = 0;
  virtual void initializeFB() = 0;
  virtual void initializeGameAnalytics(const std::string& key, const std::string& secret,
                                       const std::string& version) = 0;
  virtual void firebaseLevelEnd(int64_t level) = 0;
  virtual void showRatePopup() = 0;
  // The library's static members: true while the advertising id is being
  // determined; then the id (possibly empty).
  virtual bool CheckIdfa() = 0;
  virtual std::string IDFA() = 0;

  // The platform locale's language code (the phone's default locale); may throw.
  virtual std::string getDefaultLocaleLanguage() = 0;
};

}  // namespace engine
