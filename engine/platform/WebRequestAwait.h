#pragma once
// Lets a sequence wait for a request directly:
//   WebRequest request = WebRequest::Get(url);
//   request.Send();
//   co_await request;
// The request must outlive the wait (a local of the same sequence does).
#include "engine/platform/WebRequest.h"
#include "engine/sequence/Awaitables.h"

namespace engine {

inline auto operator co_await(const WebRequest& request) {
  return Until([&request] { return request.isDone(); });
}

}  // namespace engine
