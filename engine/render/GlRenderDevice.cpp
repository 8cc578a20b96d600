/*
 * Draws a frame with OpenGL, into a window or an offscreen framebuffer. BeginFrame picks and
 * clears the target, DrawCamera uploads the instance data of its items and draws them in batches,
 * DrawOverlay draws ranges of 2D commands, and EndFrame presents. Camera and overlay draws may
 * alternate within a frame, so each sets the GL state it needs instead of trusting what was left.
 * Work is flushed to the driver in portions along the way, counted in triangles.
 */
#include "engine/render/GlRenderDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/render/DrawList2D.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The engine's compare functions (the values materials keep in "_StencilComp")
// onto GL's, in CompareFunction order. Disabled means no test.
constexpr GLenum kGlCompare[] = {GL_ALWAYS, GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                 GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

// Gives the defines that select a kind's path in the shared mesh shader. The text has no final
// newline, so whoever appends another define must start with one.
const char* DefinesFor(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::Lit:
    case ShaderKind::Transparent: return "#define LIT";
    case ShaderKind::AdditiveParticles: return "#define ADDITIVE";
    case ShaderKind::Hologram: return "#define HOLOGRAM\n#define ADDITIVE";
    default: return "";
  }
}

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

// Needs a current GL context, since it creates buffers and vertex arrays at once.
GlRenderDevice::GlRenderDevice(GlWindow* window, bool offscreen) : window_(window), offscreen_(offscreen) {
  glGenBuffers(1, &instanceBuffer_);
  // Two slots for each kind numbered below Sky, untextured then textured: kind 3 uses slots 6 and
  // 7. DrawBatch turns Sky away before it could index past the end.
  meshPrograms_.resize(static_cast<size_t>(ShaderKind::Sky) * 2);
  skyDome_ = Primitives::Sphere(1, 24, 16);

  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVbo_);
  glGenBuffers(1, &uiIbo_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  // The index buffer binding is recorded in the bound vertex array, so DrawOverlay gets it back by
  // binding uiVao_ alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
  const GLsizei stride = sizeof(Vertex2D);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  // Normalised bytes: 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, rgba)));
  glBindVertexArray(0);
  glFrontFace(GL_CW);  // the engine winds front faces clockwise as seen on screen
}

GlRenderDevice::~GlRenderDevice() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &uiVao_);
  glDeleteBuffers(1, &uiVbo_);
  glDeleteBuffers(1, &uiIbo_);
  // The framebuffer and its two renderbuffers are created together, so one name answers for all
  // three.
  if (fbo_) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
  }
}

// Gives the offscreen target the requested size. On a resize the same GL names are kept and only
// their storage is replaced, which loses the old contents.
void GlRenderDevice::EnsureFramebuffer(int width, int height) {
  if (fbo_ && width == width_ && height == height_) return;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  // Depth and stencil share one buffer, with 8 bits for the stencil; references are therefore
  // masked with 0xFF elsewhere.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
}

void GlRenderDevice::BeginFrame(int width, int height) {
  resources_.CollectReleased();
  // Lists are recognised by address, and the same list may hold new contents this frame, so it
  // must be uploaded again.
  uploadedList_ = nullptr;
  width = std::max(1, width);
  height = std::max(1, height);
  // Has to run before width_ and height_ are updated, because it compares the new size with them
  // to decide whether to reallocate.
  if (offscreen_) EnsureFramebuffer(width, height);
  width_ = width;
  height_ = height;
  glBindFramebuffer(GL_FRAMEBUFFER, offscreen_ ? fbo_ : 0);
  glViewport(0, 0, width, height);
  // glClear obeys the scissor and the write masks, so whatever the last frame left there is undone
  // first.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Clears what the camera's flags ask for; Nothing leaves the picture as it is. The stencil is not
// cleared, so meshes drawn inside an overlay can still test the masks laid down before them.
void GlRenderDevice::Clear(const CameraFrame& frame) {
  GLbitfield bits = 0;
  if (frame.clearFlags == CameraClearFlags::SolidColor || frame.clearFlags == CameraClearFlags::Skybox) {
    const Color& c = frame.background;
    // Skybox also fills with the background colour, which is what shows when the frame has no sky
    // material.
    glClearColor(c.r, c.g, c.b, 1);
    bits |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (frame.clearFlags == CameraClearFlags::Depth) {
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (!bits) return;
  // An earlier draw may have switched depth writes off, and the clear would then leave the old
  // depth in place.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClear(bits);
}

// Draws the dome around the eye as the camera's background. The caller must make sure that
// frame.sky is set.
void GlRenderDevice::DrawSky(const CameraFrame& frame) {
  const Material& m = *frame.sky;
  std::shared_ptr<Texture2D> tex = m.GetTexture(ShaderProperty::Tex);
  if (!tex) tex = m.mainTexture();
  const GlProgram& p = SkyProgram(tex != nullptr);
  p.Use();
  // Reducing the view to its 3x3 part drops the translation, so the dome turns with the camera but
  // never comes nearer.
  p.Set("uViewRotProj", frame.projection * Matrix4x4(glm::mat3(frame.view)));
  // Materials that lack one of the gradient colours get a default instead.
  auto color = [&](int id, const Color& fallback) {
    return m.HasProperty(id) ? Rgb(m.GetColor(id)) : Rgb(fallback);
  };
  p.Set("uTop", color(ShaderProperty::TopColor, Color(0.33f, 0.62f, 0.95f)));
  p.Set("uHorizon", color(ShaderProperty::HorizonColor, Color(0.86f, 0.94f, 1.0f)));
  p.Set("uBottom", color(ShaderProperty::BottomColor, Color(0.93f, 0.95f, 0.97f)));
  p.Set("uRotation", m.GetFloat(ShaderProperty::Rotation));
  p.Set("uTint", m.color().ToVector4());
  if (tex) {
    glActiveTexture(GL_TEXTURE0);
    resources_.Texture(tex.get());
  }
  // The sky is the first thing after the clear: nothing to test against, and
  // without a depth test the rasteriser fills it at the cost of a clear.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  const GlResources::GpuMesh& dome = resources_.Mesh(*skyDome_, instanceBuffer_);
  // The dome draws without instances: its vertex array reads no instance data.
  for (int i = 0; i < InstanceData::kAttributes; ++i) glDisableVertexAttribArray(4 + i);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(dome.indexCount), GL_UNSIGNED_INT, nullptr);
  current_.drawCalls += 1;
  current_.skyDraws += 1;
  Pipeline(kPipelineTriangles);  // full-screen: let it rasterise while the scene is set up
}

// Adds up submitted triangles and flushes once the limit is reached, so the driver can start on
// them while the CPU prepares more. Passing the limit itself, as DrawSky does, forces a flush at
// once.
void GlRenderDevice::Pipeline(int triangles) {
  pendingTriangles_ += triangles;
  if (pendingTriangles_ >= kPipelineTriangles) FlushPending();
}

void GlRenderDevice::FlushPending() {
  if (pendingTriangles_ == 0) return;
  pendingTriangles_ = 0;
  // glFlush hands the queued commands on without waiting for them to finish.
  glFlush();
}

// Programs are compiled when first drawn with: a screen uses a few of the
// variants, and each one compiled costs start-up time and driver memory.
GlProgram& GlRenderDevice::MeshProgram(ShaderKind kind, bool textured) {
  std::unique_ptr<GlProgram>& p = meshPrograms_[static_cast<size_t>(kind) * 2 + (textured ? 1 : 0)];
  if (!p) {
    const std::string defines = std::string(DefinesFor(kind)) + (textured ? "\n#define TEXTURED" : "");
    // A program that fails to build is stored as well, so the error is logged once and not on each
    // draw.
    p = std::make_unique<GlProgram>(defines, GlShaderSources::MeshVertex(), GlShaderSources::MeshFragment());
  }
  return *p;
}

GlProgram& GlRenderDevice::SkyProgram(bool textured) {
  std::unique_ptr<GlProgram>& p = sky_[textured ? 1 : 0];
  if (!p)
    p = std::make_unique<GlProgram>(textured ? "#define TEXTURED\n" : "", GlShaderSources::SkyVertex(),
                                    GlShaderSources::SkyFragment());
  return *p;
}

// Picks one of four lazily built variants, with or without mask and texture.
GlProgram& GlRenderDevice::UiProgram(bool mask, bool textured) {
  std::unique_ptr<GlProgram>& p = (mask ? uiMask_ : ui_)[textured ? 1 : 0];
  if (!p) {
    const std::string defines = std::string(textured ? "#define TEXTURED\n" : "") + (mask ? "#define MASK" : "");
    p = std::make_unique<GlProgram>(defines, GlShaderSources::UiVertex(), GlShaderSources::UiFragment());
  }
  return *p;
}

// Binds the program for a shader and texture choice and gives it the camera and lighting values.
// Programs keep their uniforms, so these are sent just once per camera, however many batches share
// the program.
const GlProgram& GlRenderDevice::UseMeshProgram(const Shader& shader, bool textured, const CameraFrame& frame) {
  GlProgram& p = MeshProgram(shader.kind(), textured);
  p.Use();
  if (p.frameSerial == cameraSerial_) return p;
  p.frameSerial = cameraSerial_;
  const FrameLighting& l = frame.lighting;
  p.Set("uViewProj", frame.projection * frame.view);
  p.Set("uCamPos", frame.cameraPosition);
  // The view matrix's third row is camera-space -Z: the camera's forward, negated.
  p.Set("uCamForward", -Vector3(frame.view[0][2], frame.view[1][2], frame.view[2][2]));
  p.Set("uLightDir", l.lightDirection);
  p.Set("uLightColor", Rgb(l.lightColor));
  p.Set("uAmbSky", Rgb(l.ambientSky));
  p.Set("uAmbEquator", Rgb(l.ambientEquator));
  p.Set("uAmbGround", Rgb(l.ambientGround));
  // The third component switches the fog on or off.
  p.Set("uFog", Vector3(l.fogStart, l.fogEnd, l.fog ? 1.0f : 0.0f));
  p.Set("uFogColor", Rgb(l.fogColor));
  p.Set("uTime", l.time);
  return p;
}

void GlRenderDevice::ApplyRenderState(const Shader& shader) {
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets a surface drawn again at the same depth pass the test.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(shader.zWrite() ? GL_TRUE : GL_FALSE);
  if (shader.cullBack()) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  switch (shader.blend()) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
      // 0.5 = 0.75, where the colour factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds the colour as it leaves the shader, unscaled by alpha, and leaves the target's alpha
      // alone.
      glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
}

// Scene items test the stencil but never write it, so the masks survive for the draws that follow.
void GlRenderDevice::ApplyStencil(const DrawItem& item) {
  if (item.stencilComp == CompareFunction::Always || item.stencilComp == CompareFunction::Disabled) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0x00);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  // The compare function's value is the index into the table, so the enum and the table must keep
  // the same order.
  glStencilFunc(kGlCompare[static_cast<int>(item.stencilComp)], item.stencilRef & 0xFF, 0xFF);
}

// Draws a run of consecutive items as instances. Mesh, sub-mesh, texture, shader and stencil are
// read from the first item alone, so the batch may hold only items that agree on them.
void GlRenderDevice::DrawBatch(const CameraFrame& frame, const engine::DrawBatch& batch) {
  const DrawItem& first = (*frame.items)[batch.firstItem];
  const Shader& shader = first.material->shader();
  if (shader.kind() == ShaderKind::Sky) return;  // sky materials are drawn as the background only
  UseMeshProgram(shader, first.texture != nullptr, frame);
  ApplyRenderState(shader);
  ApplyStencil(first);
  if (first.texture) {
    glActiveTexture(GL_TEXTURE0);
    resources_.Texture(first.texture);
  }
  const SubMesh sub = first.mesh->GetSubMesh(first.subMesh);
  const GlResources::GpuMesh& gpu = resources_.Mesh(*first.mesh, instanceBuffer_);
  // Skips empty sub-meshes and ranges that reach past the uploaded indices.
  if (sub.firstIndex + sub.indexCount > gpu.indexCount || sub.indexCount == 0) return;
  // glVertexAttribPointer records whichever buffer is bound at that moment, so the instance buffer
  // must be bound before the loop.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Long batches go in slices, each handed on as soon as it is set up (see Pipeline).
  const uint32_t triangles = std::max(1u, sub.indexCount / 3);
  // Instances per slice: a mesh with a third of the limit goes three at a time, and one above the
  // limit goes singly.
  const uint32_t slice = std::max(1u, static_cast<uint32_t>(kPipelineTriangles) / triangles);
  for (uint32_t done = 0; done < batch.itemCount; done += slice) {
    const uint32_t count = std::min(slice, batch.itemCount - done);
    // This draw call always starts at instance 0, so the attribute pointers are moved to the
    // slice's first record instead. Each attribute is four floats, hence the step of 16 bytes.
    const uintptr_t base = static_cast<uintptr_t>(batch.firstItem + done) * sizeof(InstanceData);
    for (int i = 0; i < InstanceData::kAttributes; ++i)
      glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), reinterpret_cast<void*>(base + i * 16));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<uintptr_t>(sub.firstIndex) * 4),
                            static_cast<GLsizei>(count));
    Pipeline(static_cast<int>(triangles * count));
  }
  // Counts the batch once, even when it went out in several slices.
  current_.drawCalls += 1;
}

// Draws one view: clear, sky, then the batches in their given order. It also serves meshes placed
// inside an overlay, which are counted apart from the cameras.
void GlRenderDevice::DrawCamera(const CameraFrame& frame) {
  // A new serial makes each mesh program take this camera's values at its next use.
  ++cameraSerial_;
  if (frame.insideOverlay) {
    current_.overlayMeshDraws += 1;
  } else {
    current_.cameras += 1;
  }
  const Rect& r = frame.viewport;
  // Adding 0.5 before the cast rounds to the nearest pixel: 399.6 becomes 400.
  const GLint x = static_cast<GLint>(r.x + 0.5f), y = static_cast<GLint>(r.y + 0.5f);
  const GLsizei w = static_cast<GLsizei>(r.width + 0.5f), h = static_cast<GLsizei>(r.height + 0.5f);
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  // The viewport does not limit glClear, so the scissor keeps the clear from wiping the views of
  // other cameras.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  Clear(frame);
  if (frame.clearFlags == CameraClearFlags::Skybox && frame.sky) DrawSky(frame);
  glDisable(GL_SCISSOR_TEST);

  const auto& items = *frame.items;
  // Instance records keep the order of the items, so a batch's firstItem is also its first record
  // in the buffer.
  instances_.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& d = items[i];
    InstanceData& o = instances_[i];
    for (int c = 0; c < 4; ++c) o.model[c] = d.model[c];
    o.color = d.color.ToVector4();
    o.mainTextureST = d.mainTextureST;
    o.emission = d.emission.ToVector4();
    current_.triangles += static_cast<int>(d.mesh->GetSubMesh(d.subMesh).indexCount / 3);
  }
  current_.items += static_cast<int>(items.size());
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t bytes = instances_.size() * sizeof(InstanceData);
  if (bytes > instanceCapacity_) {
    // Grows to at least double, so a slowly rising item count does not reallocate each frame: from
    // 1000 bytes, a need of 1200 gives 2000 and a need of 5000 gives 5000.
    instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  }
  // The whole camera is uploaded before its first batch, since the batches only point into this
  // buffer.
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
  for (const engine::DrawBatch& b : *frame.batches) DrawBatch(frame, b);
  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
  FlushPending();  // the camera is complete: rasterise it while overlays and later cameras are set up
}

// Sets up the stencil for one overlay command. Test compares without writing, while Push and Pop
// change the nesting depth that the stencil holds.
void GlRenderDevice::ApplyOverlayStencil(const DrawCommand2D& command) {
  const GLint ref = command.stencilRef & 0xFF;
  switch (command.stencilMode) {
    case StencilMode::None:
      glDisable(GL_STENCIL_TEST);
      return;
    case StencilMode::Test:
      if (command.stencilComp == CompareFunction::Always || command.stencilComp == CompareFunction::Disabled) {
        glDisable(GL_STENCIL_TEST);
        return;
      }
      glEnable(GL_STENCIL_TEST);
      glStencilMask(0x00);
      glStencilFunc(kGlCompare[static_cast<int>(command.stencilComp)], ref, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      return;
    case StencilMode::Push:
    case StencilMode::Pop:
      // Only where the enclosing masks' depth is: a mask never reaches past its parent.
      glEnable(GL_STENCIL_TEST);
      glStencilMask(0xFF);
      glStencilFunc(GL_EQUAL, ref, 0xFF);
      // Push with reference 0 raises the covered pixels from 0 to 1, content then tests for 1, and
      // Pop with reference 1 lowers them to 0 again.
      glStencilOp(GL_KEEP, GL_KEEP, command.stencilMode == StencilMode::Push ? GL_INCR : GL_DECR);
      return;
  }
}

void GlRenderDevice::ApplyOverlayCommand(const DrawCommand2D& command) {
  if (command.scissor) {
    glEnable(GL_SCISSOR_TEST);
    const Rect& s = command.scissorRect;
    // GL rejects negative sizes, so they become 0, which clips everything away.
    glScissor(static_cast<GLint>(s.x), static_cast<GLint>(s.y), static_cast<GLsizei>(std::max(0.0f, s.width)),
              static_cast<GLsizei>(std::max(0.0f, s.height)));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  ApplyOverlayStencil(command);
  const GLboolean color = command.colorWrite ? GL_TRUE : GL_FALSE;
  // With colour writes off, the command still changes the stencil.
  glColorMask(color, color, color, color);
  const int textured = command.texture ? 1 : 0;
  // A mask's shape marks the stencil only where it is visible (its alpha).
  GlProgram& p = UiProgram(command.stencilMode == StencilMode::Push, textured);
  p.Use();
  // Programs keep their uniforms: set only when the viewport moved since this one's last draw.
  if (p.viewport != uiViewport_) {
    // Remembers the value on the program itself, since each variant holds its own copy of the
    // uniform.
    p.viewport = uiViewport_;
    p.Set("uViewport", uiViewport_);
  }
  if (textured) {
    glActiveTexture(GL_TEXTURE0);
    resources_.Texture(command.texture);
  }
}

// Draws the commands from first up to but not including end. A list may come in several pieces
// with 3D meshes drawn between them, so the blend, depth and cull state is set again for each
// piece.
void GlRenderDevice::DrawOverlay(const DrawList2D& list, const Rect& viewport, size_t first, size_t end) {
  Count(list, first);
  if (list.indices.empty() || list.vertices.empty()) return;
  // Callers may pass an end beyond the last command.
  end = std::min(end, list.commands.size());
  if (first >= end) return;
  glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
             static_cast<GLsizei>(viewport.height));
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  uiViewport_ = {viewport.x, viewport.y, std::max(1.0f, viewport.width), std::max(1.0f, viewport.height)};
  glBindVertexArray(uiVao_);
  if (uploadedList_ != &list) {  // a list drawn in pieces is uploaded once
    // Later pieces reuse this upload, so the list must not change between them within a frame.
    uploadedList_ = &list;
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
  }
  const uint32_t total = static_cast<uint32_t>(list.indices.size());
  for (size_t i = first; i < end; ++i) {
    const DrawCommand2D& c = list.commands[i];
    // Commands that stand for 3D meshes have no indices and are passed over here.
    if (c.indexCount == 0 || c.firstIndex >= total) continue;
    // Trims a range that runs over the end: 30 indices from 90 in a list of 100 draw just 10.
    const uint32_t count = std::min(c.indexCount, total - c.firstIndex);
    ApplyOverlayCommand(c);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * 4));
    Pipeline(static_cast<int>(count / 3));
  }
  // Clipping, stencil and colour mask differ from command to command, so they are reset for
  // whatever draws next.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
}

void GlRenderDevice::EndFrame() {
  // Only a visible window is presented; an offscreen frame stays in its framebuffer for
  // ReadPixels.
  if (window_ && !offscreen_) window_->Swap();
  Finish();
}

// Copies the current target as four bytes per pixel, with the bottom row first as GL delivers it.
// Returns false, leaving the outputs untouched, when no frame has been begun.
bool GlRenderDevice::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (width_ <= 0 || height_ <= 0) return false;
  width = width_;
  height = height_;
  // The cast comes first so that the product is computed in size_t and not in int.
  rgba.resize(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen_ ? fbo_ : 0);
  // Without an offscreen target the picture is read from the window's back buffer.
  if (!offscreen_) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // The screen is opaque whatever blending left in alpha.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

}  // namespace engine
