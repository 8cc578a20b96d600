#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class DrawList2D;

// Where frames go: the GL device draws them, the null device only records.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual bool isNull() const = 0;
  // Size of the surface drawn to, in pixels.
  virtual void BeginFrame(int width, int height) = 0;
  virtual void DrawCamera(const CameraFrame& frame) = 0;
  // `viewport` in pixels; the list's coordinates are pixels of the whole screen.
  // Draws the list's commands [first, end): a canvas is drawn in pieces when
  // 3D draws go between them (their commands are skipped here).
  virtual void DrawOverlay(const DrawList2D& list, const Rect& viewport, size_t first, size_t end) = 0;
  void DrawOverlay(const DrawList2D& list, const Rect& viewport);
  virtual void EndFrame() = 0;
  // The last frame's pixels, RGBA rows bottom to top; false without pixels.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;

  const RenderStats& lastFrame() const { return last_; }
  const RenderTotals& total() const { return total_; }

 protected:
  // Devices count into `current_` and call Finish() at the end of the frame.
  void Finish() {
    current_.frames = 1;
    last_ = current_;
    total_.frames += 1;
    total_.cameras += current_.cameras;
    total_.drawCalls += current_.drawCalls;
    total_.items += current_.items;
    total_.triangles += current_.triangles;
    total_.overlayLists += current_.overlayLists;
    total_.overlayCommands += current_.overlayCommands;
    total_.overlayVertices += current_.overlayVertices;
    total_.skyDraws += current_.skyDraws;
    total_.overlayMeshDraws += current_.overlayMeshDraws;
    current_ = {};
  }
  void Count(const CameraFrame& frame);
  // Once per list, with the piece that starts at its first command.
  void Count(const DrawList2D& list, size_t first);
  RenderStats current_;

 private:
  RenderStats last_;
  RenderTotals total_;
};

}  // namespace engine
