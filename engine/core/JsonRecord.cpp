#include "engine/core/JsonRecord.h"

namespace engine::json {

Json Parse(const std::string& text) { return Json::parse(text, nullptr, false); }

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine::json
