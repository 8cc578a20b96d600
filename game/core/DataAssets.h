#pragma once
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetPath.h"

namespace game {

// Data assets are JSON files in assets/data named after the asset.
class DataAssets {
 public:
  template <class T>
  static bool Load(const std::string& name, T& out) {
    std::string text;
    if (!engine::AssetPath::ReadText("data/" + name + ".json", text)) {
      engine::Log::Error("Data asset not found: " + name);
      return false;
    }
    T fresh{};
    if (!engine::json::FromJsonOverwrite(text, fresh)) {
      engine::Log::Error("Data asset unreadable: " + name);
      return false;
    }
    out = std::move(fresh);
    return true;
  }
};

}  // namespace game
