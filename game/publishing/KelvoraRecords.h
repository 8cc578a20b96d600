#pragma once
#include <string>

#include "engine/core/JsonRecord.h"

namespace game {

// The SDK's persisted state, one compact JSON object in "/KelvoraSettings.json".
struct KelvoraSavedSettings {
  std::string deviceId;
  std::string source;
  std::string campaign;
  std::string creative;
  std::string tracker;
  std::string externalDeviceId;
  std::string sourceAppId;
  int level = 0;
  int stage = 0;
  bool trackingPopupShown = false;
  bool registeredSKAD = false;

  JSON_FIELDS(KelvoraSavedSettings, deviceId, source, campaign, creative, tracker, externalDeviceId, sourceAppId,
              level, stage, trackingPopupShown, registeredSKAD)
};

// The record every analytics event carries to the platform side.
struct KelvoraSendEventJson {
  int level = 0;
  int stage = 0;
  std::string context;
  std::string app_ver;
  std::string device;
  std::string device_id;
  std::string device_idfa;
  std::string device_os;
  std::string source;
  std::string campaign;
  std::string creative;
  std::string tracker;
  std::string external_device_id;
  std::string source_app_id;
  std::string placement;
  std::string ad_network;
  double revenue = 0;

  JSON_FIELDS(KelvoraSendEventJson, level, stage, context, app_ver, device, device_id, device_idfa, device_os,
              source, campaign, creative, tracker, external_device_id, source_app_id, placement, ad_network, revenue)
};

// The context of the uncaught-exception event.
struct KelvoraExceptionRecord {
  std::string scene;
  std::string exception;
  std::string stackTrace;

  JSON_FIELDS(KelvoraExceptionRecord, scene, exception, stackTrace)
};

// The context of "conversion_data" when the attribution is forwarded.
struct AttributionRawData {
  std::string adid;
  std::string network;
  std::string adgroup;
  std::string campaign;
  std::string creative;
  std::string clickLabel;
  std::string trackerName;
  std::string trackerToken;
  int tryCount = 0;

  JSON_FIELDS(AttributionRawData, adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken,
              tryCount)
};

// The answer of the server's info endpoint.
struct KelvoraServerTime {
  int ts_int = -1;

  JSON_FIELDS(KelvoraServerTime, ts_int)
};

}  // namespace game
