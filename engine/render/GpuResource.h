#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Meshes and textures are plain CPU objects that may outlive any GL context
// (the glyph atlas lives for the whole process). Each carries a process-unique
// id and a version bumped on every change; the GL device uploads lazily by
// comparing versions, and frees its copies of the ids released here.
class GpuResource {
 public:
  static uint64_t NextId();
  // Called from destructors; the device drains the list once per frame. With no
  // device collecting (headless runs) nothing is kept: there is no copy to free.
  static void Release(uint64_t id);
  // A device that keeps GPU copies collects released ids from its creation to its end.
  static void StartCollecting();
  static void StopCollecting();
  // Moves the released ids into `out` (which is cleared first).
  static void TakeReleased(std::vector<uint64_t>& out);
};

}  // namespace engine
