/*
 * Stands in for the publisher library by writing commands, with their arguments as text, into one
 * call list in the order they come. The queries for advertising id and locale stay out of that
 * list and answer from scripted values; CheckIdfa has its own counter.
 */
#include "support/ScriptedPublisherLibrary.h"

#include <stdexcept>

namespace engine {

void ScriptedPublisherLibrary::ScriptAdvertisingId(std::string idfa, int busyReads) {
  idfa_ = std::move(idfa);
  // Restarts the busy count but leaves the number of reads made so far.
  busyReads_ = busyReads;
}

std::vector<ScriptedPublisherLibrary::Call> ScriptedPublisherLibrary::CallsOf(const std::string& method) const {
  std::vector<Call> out;
  for (const Call& c : calls_)
    if (c.method == method) out.push_back(c);
  return out;
}

void ScriptedPublisherLibrary::Init(const std::string& appToken, const std::string& configKey) {
  Record("Init", {appToken, configKey});
}

void ScriptedPublisherLibrary::SendEvent(const std::string& eventName, const std::string& eventJson,
                                         const std::string& extra) {
  Record("SendEvent", {eventName, eventJson, extra});
}

void ScriptedPublisherLibrary::determineAdvertisingInfo() { Record("determineAdvertisingInfo", {}); }
void ScriptedPublisherLibrary::initializeFB() { Record("initializeFB", {}); }

void ScriptedPublisherLibrary::initializeGameAnalytics(const std::string& key, const std::string& secret,
                                                       const std::string& version) {
  Record("initializeGameAnalytics", {key, secret, version});
}

void ScriptedPublisherLibrary::firebaseLevelEnd(int64_t level) { Record("firebaseLevelEnd", {std::to_string(level)}); }
void ScriptedPublisherLibrary::showRatePopup() { Record("showRatePopup", {}); }

bool ScriptedPublisherLibrary::CheckIdfa() {
  ++checkIdfaReads_;
  // Negative stays busy without counting down. With 2, the reads give true, true, then false from
  // there on.
  if (busyReads_ < 0) return true;
  if (busyReads_ == 0) return false;
  --busyReads_;
  return true;
}

std::string ScriptedPublisherLibrary::getDefaultLocaleLanguage() {
  // The error wins over a scripted locale and stays set, so later calls throw as well.
  if (localeError_) throw std::runtime_error(*localeError_);
  return locale_;
}

}  // namespace engine
