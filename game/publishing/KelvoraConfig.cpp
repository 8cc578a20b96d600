/*
 * Reads the keys and the server address from the publisher settings on each call, keeping no copy
 * here, and forwards the start hook to Kelvora::Init.
 */
#include "game/publishing/KelvoraConfig.h"

#include "engine/platform/PublisherSettings.h"
#include "game/publishing/Kelvora.h"

namespace game {

std::string KelvoraConfig::configKey() { return engine::PublisherSettings::Instance().configKey; }
std::string KelvoraConfig::appToken() { return engine::PublisherSettings::Instance().appToken; }
std::string KelvoraConfig::sdkKey() { return engine::PublisherSettings::Instance().adSdkKey; }
std::string KelvoraConfig::serverBaseAddress() { return engine::PublisherSettings::Instance().serverBaseAddress; }

void KelvoraConfig::init() { Kelvora::Init(); }

}  // namespace game
