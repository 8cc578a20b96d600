/*
 * Hands out ids and passes those of destroyed objects to the device through a mutex-guarded list,
 * so objects may be released on any thread.
 */
#include "engine/render/GpuResource.h"

#include <atomic>
#include <mutex>

namespace engine {
namespace {
// Process-wide registries: ids must stay unique across engines in one process.
std::atomic<uint64_t> g_nextId{1};
std::mutex g_releasedMutex;
std::vector<uint64_t> g_released;
int g_collectors = 0;  // guarded by g_releasedMutex
}  // namespace

uint64_t GpuResource::NextId() { return g_nextId.fetch_add(1, std::memory_order_relaxed); }

void GpuResource::Release(uint64_t id) {
  std::lock_guard<std::mutex> lock(g_releasedMutex);
  if (g_collectors > 0) g_released.push_back(id);
}

void GpuResource::StartCollecting() {
  std::lock_guard<std::mutex> lock(g_releasedMutex);
  ++g_collectors;
}

void GpuResource::StopCollecting() {
  std::lock_guard<std::mutex> lock(g_releasedMutex);
  // The last collector to stop drops the pending ids, and the swap also frees their memory.
  if (--g_collectors <= 0) {
    g_collectors = 0;
    std::vector<uint64_t>().swap(g_released);
  }
}

void GpuResource::TakeReleased(std::vector<uint64_t>& out) {
  out.clear();
  std::lock_guard<std::mutex> lock(g_releasedMutex);
  // Swapping keeps the lock short and hands the caller's emptied buffer back for reuse.
  out.swap(g_released);
}

}  // namespace engine
