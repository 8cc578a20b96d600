/*
 * Records publisher calls in the events journal under one service name, each with its call name
 * and a JSON array of arguments. The calls go through Record, which takes over the array and
 * appends it. The locale query bypasses the journal and asks SystemInfo.
 */
#include "engine/services/DesktopPublisherLibrary.h"

#include "engine/platform/SystemInfo.h"

namespace engine {
namespace {
constexpr const char* kService = "publisher";
}

void DesktopPublisherLibrary::Record(const char* call, json::Json args) { journal_.Append(kService, call, std::move(args)); }

void DesktopPublisherLibrary::Init(const std::string&, const std::string&) {
  // The credentials themselves stay out of the journal.
  Record("Init", json::Json::array());
}

void DesktopPublisherLibrary::SendEvent(const std::string& eventName, const std::string& eventJson,
                                        const std::string& extra) {
  // Valid JSON is stored as structured data, so {"a":1} stays an object inside the array. Text
  // that does not parse is kept as a plain string, so the event is still recorded.
  json::Json record = json::Parse(eventJson);
  if (record.is_discarded()) record = eventJson;
  Record("SendEvent", json::Json::array({eventName, std::move(record), extra}));
}

void DesktopPublisherLibrary::determineAdvertisingInfo() { Record("determineAdvertisingInfo", json::Json::array()); }
void DesktopPublisherLibrary::initializeFB() { Record("initializeFB", json::Json::array()); }

void DesktopPublisherLibrary::initializeGameAnalytics(const std::string&, const std::string&,
                                                      const std::string& version) {
  // Only the version is written; the key and secret are unnamed parameters and go unused.
  Record("initializeGameAnalytics", json::Json::array({version}));
}

void DesktopPublisherLibrary::firebaseLevelEnd(int64_t level) { Record("firebaseLevelEnd", json::Json::array({level})); }
void DesktopPublisherLibrary::showRatePopup() { Record("showRatePopup", json::Json::array()); }

std::string DesktopPublisherLibrary::getDefaultLocaleLanguage() { return SystemInfo::localeLanguageCode(); }

}  // namespace engine
