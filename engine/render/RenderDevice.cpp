/*
 * Adds what each camera pass and overlay list contributes to the current frame's statistics, which
 * Finish() folds into the totals.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/DrawList2D.h"
#include "engine/render/Mesh.h"

namespace engine {

void RenderDevice::DrawOverlay(const DrawList2D& list, const Rect& viewport) {
  DrawOverlay(list, viewport, 0, list.commands.size());
}

void RenderDevice::Count(const CameraFrame& frame) {
  if (frame.insideOverlay) {
    current_.overlayMeshDraws += 1;
  } else {
    current_.cameras += 1;
  }
  // The sky has no batch, so its draw call is added here, before the early return.
  if (frame.sky && frame.clearFlags == CameraClearFlags::Skybox) {
    current_.skyDraws += 1;
    current_.drawCalls += 1;
  }
  if (!frame.batches || !frame.items) return;
  current_.drawCalls += static_cast<int>(frame.batches->size());
  current_.items += static_cast<int>(frame.items->size());
  for (const DrawItem& item : *frame.items)
    current_.triangles += static_cast<int>(item.mesh->GetSubMesh(item.subMesh).indexCount / 3);
}

void RenderDevice::Count(const DrawList2D& list, size_t first) {
  // Even an empty piece [0, 0) counts, as when a canvas opens with a mesh command.
  if (first != 0) return;
  current_.overlayLists += 1;
  current_.overlayCommands += static_cast<int>(list.commands.size());
  current_.overlayVertices += static_cast<int>(list.vertices.size());
}

}  // namespace engine
