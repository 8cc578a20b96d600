/*
 * Declares the records a configuration document is parsed into, with KelvoraRemoteJSONConfig as
 * the root that nests the others. KelvoraRemoteConfig parses the text into a fresh root and hands
 * its sections on. A member the text lacks keeps the default written here, so these defaults are
 * live settings.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/core/RemoteGameConfig.h"

namespace game {

struct KelvoraGameSettings {
  std::string facebook_id;
  std::string facebook_name;
  std::string ga_key;
  std::string ga_secret;
  std::string admob_id;
  std::string adjust_id;

  JSON_FIELDS(KelvoraGameSettings, facebook_id, facebook_name, ga_key, ga_secret, admob_id, adjust_id)
};

struct KelvoraGameInternals {
  // When the document says nothing, consent is off while the three ad kinds below are on.
  bool gdpr_enabled = false;
  bool banner_enabled = true;
  bool interstitial_enabled = true;
  bool rewarded_enabled = true;

  JSON_FIELDS(KelvoraGameInternals, gdpr_enabled, banner_enabled, interstitial_enabled, rewarded_enabled)
};

struct KelvoraAdsConfig {
  bool test_ads = false;

  JSON_FIELDS(KelvoraAdsConfig, test_ads)
};

struct KelvoraAdsInternals {
  std::string banner_id;
  std::string interstitial_id;
  std::string rewarded_id;

  JSON_FIELDS(KelvoraAdsInternals, banner_id, interstitial_id, rewarded_id)
};

// One text key in every language the game ships.
struct LocalizationData {
  // The text's key; the members below hold its translations. Their names are the document's own:
  // "jp" and "sp" differ from the ISO codes "ja" and "es", so LanguageCode's result does not name
  // a member for each language.
  std::string code;
  std::string ar;
  std::string de;
  std::string en;
  std::string fr;
  std::string hi;
  std::string it;
  std::string jp;
  std::string ko;
  std::string pt;
  std::string ru;
  std::string sp;
  std::string tr;
  std::string zh;

  JSON_FIELDS(LocalizationData, code, ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh)
};

// The configuration document of this application, as the publisher's server
// sends it and as it is cached and shipped.
struct KelvoraRemoteJSONConfig {
  // Goes to Kelvora::ApplyRemoteConfig, while the settings and ad sections are copied into
  // KelvoraRemoteConfig's state.
  RemoteGameConfig game_config;
  KelvoraGameSettings game_settings;
  KelvoraGameInternals internals;
  KelvoraAdsConfig ad_config;
  KelvoraAdsInternals ad_internals;
  std::vector<LocalizationData> localization;
  std::string version;

  JSON_FIELDS(KelvoraRemoteJSONConfig, game_config, game_settings, internals, ad_config, ad_internals, localization,
              version)
};

}  // namespace game
