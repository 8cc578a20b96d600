/*
 * Turns the enabled renderers, cameras and submitted overlay lists into sorted, batched device
 * calls once a frame. RenderFrame prepares the renderers, orders cameras and overlays, settles
 * which meshes belong to canvases, then draws each camera's pass followed by its overlays; screen
 * overlays come last. A pass runs MakeFrame, BeginCollect, Collect per renderer, EndCollect for
 * the depths and SortAndBatch, in that order. The queue, keys, sorted items and batches are
 * members refilled by the next pass, and a CameraFrame only points at them, so it is valid for the
 * one device call.
 */
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The six planes of a view-projection, each as (normal, distance) facing inwards.
struct Frustum {
  Vector4 planes[6];
  explicit Frustum(const Matrix4x4& m) {
    // In clip space a point is inside when x, y and z lie within -w and w, so each plane is the w
    // row plus or minus another row. Transposing lets rows be read as columns. The planes stay
    // unnormalised because Overlaps only tests a sign.
    const glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
  }
  bool Overlaps(const Bounds& b) const {
    for (const Vector4& p : planes) {
      const Vector3 n(p);
      // The box's reach along n: the box is rejected only if its innermost corner is still
      // outside. With n = (1, 0, 0), p.w = 5, centre x = -7 and extent 1, the sum is -1. A box
      // near a frustum corner may pass while outside, which costs a draw but loses nothing
      // visible.
      const float r = glm::dot(b.extents, glm::abs(n));
      if (glm::dot(n, b.center) + p.w + r < 0) return false;
    }
    return true;
  }
};

// Adds what `r` draws for `camera` when the camera's layers and view hold it.
void Collect(DrawQueue& queue, Camera& camera, const Frustum& frustum, Renderer& r) {
  if (!camera.cullingMask.Contains(r.gameObject()->layer())) return;
  const Bounds b = r.bounds();
  // Zero extents give nothing to cull by, so such a renderer skips the frustum test.
  if (b.extents != Vector3(0) && !frustum.Overlaps(b)) return;
  r.Submit(queue, camera);
}

// Up to 2500 items are ordered by state and near to far; above it, far to near.
bool Transparent(const DrawItem& d) { return d.renderQueue > 2500; }

// Always and Disabled both give 0 whatever the reference, so those items can share a batch.
uint64_t StencilKey(const DrawItem& d) {
  return d.stencilComp == CompareFunction::Always || d.stencilComp == CompareFunction::Disabled
             ? 0
             : (static_cast<uint64_t>(d.stencilComp) << 8 | static_cast<uint64_t>(d.stencilRef & 0xFF));
}

// Items with equal keys can share one instanced draw.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
  return a.mesh == b.mesh && a.subMesh == b.subMesh && &a.material->shader() == &b.material->shader() &&
         a.texture == b.texture && StencilKey(a) == StencilKey(b);
}

// Ids are cut to their field widths, so texture ids 1 and 4097 look alike here. That affects only
// the order, since SameBatch compares the items themselves. The mesh sits below bit 24, which
// OrderOpaqueBatchesNearFirst relies on to strip it.
uint64_t OpaqueKey(const DrawItem& d) {
  // queue | shader | stencil | texture | mesh: the order that changes state least.
  const uint64_t queue = static_cast<uint64_t>(std::clamp(d.renderQueue, 0, 4095));
  const uint64_t shader = static_cast<uint64_t>(d.material->shader().id()) & 0xF;
  const uint64_t stencil = StencilKey(d) & 0xFFF;
  const uint64_t texture = (d.texture ? d.texture->id() : 0) & 0xFFF;
  const uint64_t mesh = (d.mesh->id() & 0x3FFF) << 2 | (static_cast<uint64_t>(d.subMesh) & 3);
  return queue << 52 | shader << 48 | stencil << 36 | texture << 24 | mesh << 8;
}

}  // namespace

RenderService::RenderService(std::unique_ptr<RenderDevice> device) : device_(std::move(device)) {}

RenderService::~RenderService() = default;

RenderService* RenderService::Current() {
  Context* c = Context::TryCurrent();
  return c ? c->Find<RenderService>() : nullptr;
}

// Having no service counts as drawing; only a service that is not collecting answers false.
bool RenderService::Drawing() {
  const RenderService* renderer = Current();
  return !renderer || renderer->collecting();
}

// Only the list's address is kept, so the list must live until RenderFrame has drawn it. The
// sequence number keeps submission order among equal sort orders.
void RenderService::SubmitOverlay(const DrawList2D& list, int sortOrder, Camera* camera) {
  overlays_.push_back({&list, sortOrder, Ref<Camera>(camera), camera != nullptr, static_cast<int>(overlays_.size())});
}

void RenderService::RenderFrame() {
  RenderRegistry& registry = RenderRegistry::Current();
  // Renderers may enable or disable others while preparing: walk a copy.
  renderers_ = registry.renderers;
  for (Renderer* r : renderers_) r->PrepareFrame();

  device_->BeginFrame(Screen::width(), Screen::height());
  // The device still gets a complete, empty frame, and the overlays are dropped so that their list
  // pointers do not outlive it.
  if (!collecting_) {
    overlays_.clear();
    device_->EndFrame();
    return;
  }
  // Read after PrepareFrame, so changes made there to the enabled cameras take effect this frame.
  // Cameras of equal depth keep the order they were enabled in.
  cameras_ = registry.cameras;
  std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const Overlay& a, const Overlay& b) {
    return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.sequence < b.sequence;
  });
  // Claims store positions in the sorted camera list and DrawCamera reads them, so this belongs
  // after the sort and before the first pass.
  ClaimCanvasMeshes();
  for (size_t i = 0; i < cameras_.size(); ++i) {
    DrawCamera(*cameras_[i], i);
    DrawOverlays(cameras_[i], i);
  }
  DrawOverlays(nullptr, cameras_.size());
  device_->EndFrame();
  overlays_.clear();
}

// Pairs each canvas mesh with the position of its canvas's camera. With a canvas on camera 1 of 0
// to 2, camera 0 draws the mesh in its normal pass; cameras 1 and 2 leave it out, and the canvas
// draws it through both.
void RenderService::ClaimCanvasMeshes() {
  claimed_.clear();
  for (const Overlay& o : overlays_) {
    if (o.list->meshes.empty()) continue;
    auto at = std::find(cameras_.begin(), cameras_.end(), o.camera.get());
    if (at == cameras_.end()) continue;  // no live camera: the meshes stay in the passes
    const size_t index = static_cast<size_t>(at - cameras_.begin());
    for (const Ref<Renderer>& r : o.list->meshes)
      if (const Renderer* p = r.get()) claimed_.push_back({p, index});
  }
  std::sort(claimed_.begin(), claimed_.end());
}

bool RenderService::ClaimedBefore(const Renderer* renderer, size_t cameraIndex) const {
  // Pairs sort by renderer, then camera, so a mesh claimed by several canvases is found with its
  // earliest camera.
  auto at = std::lower_bound(claimed_.begin(), claimed_.end(), std::make_pair(renderer, size_t{0}));
  return at != claimed_.end() && at->first == renderer && at->second <= cameraIndex;
}

void RenderService::DrawOverlays(Camera* camera, size_t cameraIndex) {
  const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  for (const Overlay& o : overlays_) {
    Camera* target = o.camera.get();
    // A list whose camera is gone or not drawing falls back to the screen.
    const bool cameraLive =
        target && std::find(cameras_.begin(), cameras_.end(), target) != cameras_.end();
    // A camera takes only its own lists; the final null call takes those without a camera and
    // those whose camera is not live.
    if (camera ? (target != camera) : (o.hasCamera && cameraLive)) continue;
    const Rect viewport = camera ? camera->pixelRect() : screen;
    // On the screen path the meshes were not claimed, so the list goes out in one piece.
    if (camera && !o.list->meshes.empty()) {
      DrawCanvasWithMeshes(*o.list, viewport, cameraIndex);
    } else {
      device_->DrawOverlay(*o.list, viewport);
    }
  }
}

void RenderService::DrawCanvasWithMeshes(const DrawList2D& list, const Rect& viewport, size_t cameraIndex) {
  // The canvas's camera has just drawn its pass: its depth is in the buffer.
  Camera* depthOwner = cameras_[cameraIndex];
  size_t start = 0;
  for (size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand2D& command = list.commands[i];
    if (command.meshCount == 0) continue;
    // With five commands and meshes at 2, the pieces are [0, 2) and [3, 5). Empty pieces are sent
    // too, because the list is counted by the piece starting at 0.
    device_->DrawOverlay(list, viewport, start, i);
    start = i + 1;
    for (size_t c = cameraIndex; c < cameras_.size(); ++c) DrawCanvasMeshes(*cameras_[c], list, command, depthOwner);
  }
  device_->DrawOverlay(list, viewport, start, list.commands.size());
}

void RenderService::DrawCanvasMeshes(Camera& camera, const DrawList2D& list, const DrawCommand2D& command,
                                     Camera*& depthOwner) {
  CameraFrame frame = MakeFrame(camera);
  BeginCollect(camera);
  const Frustum frustum(frame.projection * frame.view);
  // Trims the range to the meshes present: first 3, count 4 in a list of 5 visits 3 and 4.
  const uint32_t end =
      std::min<uint32_t>(command.firstMesh + command.meshCount, static_cast<uint32_t>(list.meshes.size()));
  for (uint32_t m = command.firstMesh; m < end; ++m) {
    Renderer* r = list.meshes[m].get();
    if (r && r->isActiveAndEnabled()) Collect(queue_, camera, frustum, *r);
  }
  // Leaving before depthOwner changes matters: nothing was drawn, so the depth buffer still
  // belongs to the previous camera.
  if (queue_.items().empty()) return;
  EndCollect(camera);
  SortAndBatch();
  // Depths from different cameras cannot be compared, so a camera taking over the buffer clears
  // depth first, unless it is set to clear nothing. Colour is kept in either case, as the canvas
  // is already partly drawn.
  const bool clearsDepth = camera.clearFlags != CameraClearFlags::Nothing;
  frame.clearFlags = clearsDepth && depthOwner != &camera ? CameraClearFlags::Depth : CameraClearFlags::Nothing;
  depthOwner = &camera;
  frame.insideOverlay = true;
  frame.items = &sorted_;
  frame.batches = &batches_;
  device_->DrawCamera(frame);
}

FrameLighting RenderService::Lighting() const {
  const RenderSettings& s = RenderSettings::Current();
  FrameLighting l;
  Light* sun = s.sun.get();
  // The chosen sun wins while enabled, then the first enabled light; with neither, the light is
  // black and only ambient remains.
  if (!sun || !sun->isActiveAndEnabled()) {
    const auto& lights = RenderRegistry::Current().lights;
    sun = lights.empty() ? nullptr : lights.front();
  }
  if (sun) {
    l.lightDirection = Normalized(sun->direction());
    l.lightColor = sun->color * sun->intensity;
    l.lightColor.a = 1;
  } else {
    l.lightColor = Color::Black();
  }
  const float k = s.ambientIntensity;
  if (s.ambientMode == AmbientMode::Flat) {
    l.ambientSky = l.ambientEquator = l.ambientGround = s.ambientLight * k;
  } else {
    l.ambientSky = s.ambientSkyColor * k;
    l.ambientEquator = s.ambientEquatorColor * k;
    l.ambientGround = s.ambientGroundColor * k;
  }
  l.fog = s.fog;
  l.fogColor = s.fogColor;
  l.fogStart = s.fogStartDistance;
  // An end at or before the start moves just past it: start 50 and end 20 give 50.001.
  l.fogEnd = std::max(s.fogEndDistance, s.fogStartDistance + 1e-3f);
  l.time = Time::time();
  return l;
}

void RenderService::BeginCollect(Camera& camera) {
  queue_.Clear();
  queue_.camera = &camera;
  // Half the visible height in world units, at distance 1 for a perspective camera. An
  // orthographic size of 5 on 1000 pixels gives 500 / 5 = 100 pixels per unit.
  const float halfHeight =
      camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  queue_.SetView(camera.transform()->position(), camera.transform()->forward(),
                 halfHeight > 0 ? camera.pixelHeight() * 0.5f / halfHeight : 0, camera.orthographic);
}

// Depth is measured along the view direction, not as straight distance. It must be filled in
// before SortAndBatch, which orders by it.
void RenderService::EndCollect(Camera& camera) {
  const Vector3 eye = camera.transform()->position();
  const Vector3 forward = camera.transform()->forward();
  for (DrawItem& d : queue_.items())
    d.depth = glm::dot((d.hasSortPoint ? d.sortPoint : Vector3(d.model[3])) - eye, forward);
}

void RenderService::SortAndBatch() {
  const auto& items = queue_.items();
  keys_.clear();
  for (uint32_t i = 0; i < items.size(); ++i) {
    const DrawItem& d = items[i];
    if (!Transparent(d)) {
      keys_.push_back({OpaqueKey(d), i});
    } else {
      // Transparent: by queue, then sorting order, then far to near.
      const uint64_t queue = static_cast<uint64_t>(std::clamp(d.renderQueue, 0, 4095));
      // The offset makes negative orders sortable as unsigned: -1 becomes 32767, just before 0 at
      // 32768.
      const uint64_t order = static_cast<uint64_t>(std::clamp(d.sortingOrder + 32768, 0, 65535));
      // Greater depth gives a smaller key: depth 20 gives 99800 and is drawn before depth 5 at
      // 99950. Steps are 0.1 units, and from depth 10000 on all items tie at 0.
      const float far = std::clamp(100000.0f - d.depth * 10.0f, 0.0f, 16777215.0f);
      keys_.push_back({queue << 52 | order << 36 | static_cast<uint64_t>(far) << 12, i});
    }
  }
  // Opaque instances of one batch go nearest first, so hidden pixels fail the depth test early.
  std::stable_sort(keys_.begin(), keys_.end(), [&items](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    const DrawItem& da = items[a.second];
    // Equal keys put both items on the same side of 2500, so testing one is enough. Tied
    // transparent items keep their submission order.
    return !Transparent(da) && da.depth < items[b.second].depth;
  });
  sorted_.clear();
  batches_.clear();
  for (const auto& [key, index] : keys_) {
    const DrawItem& d = items[index];
    // Only neighbours merge, so batching never changes the sorted order: transparent A, B, A stays
    // three draws.
    if (!batches_.empty() && SameBatch(sorted_.back(), d)) {
      batches_.back().itemCount += 1;
    } else {
      batches_.push_back({static_cast<uint32_t>(sorted_.size()), 1});
    }
    sorted_.push_back(d);
  }
  OrderOpaqueBatchesNearFirst();
}

void RenderService::OrderOpaqueBatchesNearFirst() {
  // Batches that differ only in their mesh need the same state: among those the
  // one with the nearest instance goes first (a ground plane under everything
  // goes last), which spares the rasteriser shading what is hidden.
  auto state = [this](const DrawBatch& b) { return OpaqueKey(sorted_[b.firstItem]) >> 24; };
  // Within one queue a batch's first item is its nearest, because equal keys were sorted by depth.
  auto nearFirst = [this](const DrawBatch& a, const DrawBatch& b) {
    return sorted_[a.firstItem].depth < sorted_[b.firstItem].depth;
  };
  for (size_t begin = 0; begin < batches_.size();) {
    size_t end = begin + 1;
    // A transparent batch forms a run of one and keeps its place. Only batches move, not the
    // items, as each finds its items through firstItem.
    if (!Transparent(sorted_[batches_[begin].firstItem])) {
      const uint64_t s = state(batches_[begin]);
      while (end < batches_.size() && !Transparent(sorted_[batches_[end].firstItem]) && state(batches_[end]) == s) ++end;
      std::stable_sort(batches_.begin() + static_cast<std::ptrdiff_t>(begin),
                       batches_.begin() + static_cast<std::ptrdiff_t>(end), nearFirst);
    }
    begin = end;
  }
}

CameraFrame RenderService::MakeFrame(Camera& camera) const {
  CameraFrame frame;
  frame.view = camera.worldToCameraMatrix();
  frame.projection = camera.projectionMatrix();
  frame.cameraPosition = camera.transform()->position();
  frame.viewport = camera.pixelRect();
  frame.clearFlags = camera.clearFlags;
  frame.background = camera.backgroundColor;
  const RenderSettings& settings = RenderSettings::Current();
  frame.sky = settings.skybox.get();
  // Without a skybox material the background colour is used, so a frame marked Skybox has a sky to
  // draw.
  if (frame.clearFlags == CameraClearFlags::Skybox && !frame.sky) frame.clearFlags = CameraClearFlags::SolidColor;
  frame.lighting = Lighting();
  return frame;
}

void RenderService::DrawCamera(Camera& camera, size_t cameraIndex) {
  CameraFrame frame = MakeFrame(camera);
  BeginCollect(camera);
  const Frustum frustum(frame.projection * frame.view);
  const bool anyClaimed = !claimed_.empty();
  for (Renderer* r : RenderRegistry::Current().renderers)
    if (!anyClaimed || !ClaimedBefore(r, cameraIndex)) Collect(queue_, camera, frustum, *r);
  EndCollect(camera);
  SortAndBatch();
  frame.items = &sorted_;
  frame.batches = &batches_;
  // Sent even with no items, since the frame also carries the camera's clear and sky.
  device_->DrawCamera(frame);
}

}  // namespace engine
