/*
 * Keeps OpenGL copies of meshes and textures, keyed by the id of the CPU object and created on
 * first use. Mesh and Texture compare the stored version with the object's and upload again when
 * they differ, so unchanged content costs a lookup and a bind. Ids of released objects wait in
 * GpuResource's shared list until CollectReleased deletes their copies. Construction, destruction
 * and the calls between them issue GL commands, so the context has to stay current for them.
 */
#include "engine/render/GlResources.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/render/Color32.h"
#include "engine/render/GpuResource.h"
#include "engine/render/InstanceData.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

GlResources::GlResources() {
  GpuResource::StartCollecting();
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const uint32_t px = 0xFFFFFFFFu;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &px);
  // The default minifying filter reads mipmaps, and this texture has just one level; without a
  // plain filter it would be incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlResources::~GlResources() {
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
  glDeleteTextures(1, &white_);
  GpuResource::StopCollecting();
}

// Ids are unique across meshes and textures, so a match in one map rules out the other. An id
// found in neither was never uploaded here and is skipped.
void GlResources::CollectReleased() {
  GpuResource::TakeReleased(released_);
  for (uint64_t id : released_) {
    if (auto m = meshes_.find(id); m != meshes_.end()) {
      glDeleteVertexArrays(1, &m->second.vao);
      glDeleteBuffers(1, &m->second.vbo);
      glDeleteBuffers(1, &m->second.ibo);
      meshes_.erase(m);
    } else if (auto t = textures_.find(id); t != textures_.end()) {
      glDeleteTextures(1, &t->second.name);
      textures_.erase(t);
    }
  }
}

void GlResources::CreateVertexArray(GpuMesh& gpu, uint32_t instanceBuffer) {
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glGenBuffers(1, &gpu.ibo);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  // The element buffer binding is stored in the bound vertex array, which is why Upload can write
  // indices without binding ibo itself.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  // Each attribute pointer captures the buffer bound at the time of the call. The instance buffer
  // is therefore fixed when the vertex array is created, and passing another one to Mesh later
  // does not change an existing array.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Each instance attribute is one vec4 of 16 bytes that advances per instance, not per vertex: i
  // = 4 is location 8 at offset 64, read as iColor by the mesh shader.
  for (int i = 0; i < InstanceData::kAttributes; ++i) {
    glEnableVertexAttribArray(4 + i);
    glVertexAttribDivisor(4 + i, 1);
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(static_cast<uintptr_t>(i * 16)));
  }
}

// Expects gpu.vao to be bound already, as Mesh does, because the index uploads go to that array's
// element buffer.
void GlResources::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& c = mesh.colors();
  scratch_.resize(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    Vertex& out = scratch_[i];
    // Normals, uvs and colours may be shorter than the positions; the gaps become up, zero and
    // opaque white.
    const Vector3 nn = i < n.size() ? n[i] : vec3::up;
    const Vector2 tt = i < uv.size() ? uv[i] : Vector2(0);
    out = {{v[i].x, v[i].y, v[i].z}, {nn.x, nn.y, nn.z}, {tt.x, tt.y}, i < c.size() ? PackRGBA(c[i]) : 0xFFFFFFFFu};
  }
  const GLenum usage = mesh.isDynamic() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  const size_t vbytes = scratch_.size() * sizeof(Vertex);
  // Only a dynamic mesh reuses its storage. At 36 bytes a vertex, one that grew to 100 vertices
  // holds 3600 bytes: 80 vertices then overwrite the first 2880, while 120 need 4320 and
  // reallocate.
  if (vbytes > gpu.vertexCapacity || !mesh.isDynamic()) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), scratch_.data(), usage);
    gpu.vertexCapacity = vbytes;
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), scratch_.data());
  }
  // Indices past the vertices would read garbage: the builder never makes them, bad data drops them.
  const std::vector<uint32_t>* source = &mesh.indices();
  // The first bad index switches to a filtered copy that drops whole triangles. With 4 vertices, 0
  // 1 2 2 3 7 becomes 0 1 2 and indexCount is 3.
  for (uint32_t i : *source) {
    if (i >= v.size()) {
      cleanIndices_.clear();
      const auto& all = mesh.indices();
      for (size_t t = 0; t + 2 < all.size(); t += 3)
        if (all[t] < v.size() && all[t + 1] < v.size() && all[t + 2] < v.size())
          cleanIndices_.insert(cleanIndices_.end(), {all[t], all[t + 1], all[t + 2]});
      source = &cleanIndices_;
      break;
    }
  }
  const auto& idx = *source;
  const size_t ibytes = idx.size() * sizeof(uint32_t);
  if (ibytes > gpu.indexCapacity || !mesh.isDynamic()) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), idx.data(), usage);
    gpu.indexCapacity = ibytes;
  } else {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), idx.data());
  }
  gpu.indexCount = static_cast<uint32_t>(idx.size());
  gpu.version = mesh.version();
}

const GlResources::GpuMesh& GlResources::Mesh(const engine::Mesh& mesh, uint32_t instanceBuffer) {
  GpuMesh& gpu = meshes_[mesh.id()];
  if (!gpu.vao) CreateVertexArray(gpu, instanceBuffer);
  glBindVertexArray(gpu.vao);
  if (gpu.version != mesh.version()) Upload(mesh, gpu);
  return gpu;
}

uint32_t GlResources::Texture(const Texture2D* texture) {
  // The white texture is returned without being bound, while the paths below leave theirs bound.
  if (!texture) return white_;
  GpuTexture& gpu = textures_[texture->id()];
  if (!gpu.name) glGenTextures(1, &gpu.name);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  if (gpu.version == texture->version()) return gpu.name;
  const uint64_t uploaded = gpu.version;
  gpu.version = texture->version();
  // Rows are tightly packed. A one-byte-per-texel image 5 wide has 5-byte rows, which the default
  // alignment of 4 would read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool alpha = texture->format() == TextureFormat::Alpha8;
  const Texture2D::ChangedRegion* changes = nullptr;
  int count = 0;
  // Version 0 marks a texture with no storage yet, which a partial update cannot write into.
  if (uploaded != 0 && texture->ChangesSince(uploaded, changes, count)) {
    // Only what changed: a UI atlas page is 16 MB, a new glyph a few hundred bytes.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture->width());
    for (int i = 0; i < count; ++i) {
      const Texture2D::ChangedRegion& c = changes[i];
      // The pointer passed is the start of the whole image, so the skips locate the region: in a
      // 1024-wide image, x 100 and y 20 start at texel 20 * 1024 + 100 = 20580.
      glPixelStorei(GL_UNPACK_SKIP_PIXELS, c.x);
      glPixelStorei(GL_UNPACK_SKIP_ROWS, c.y);
      glTexSubImage2D(GL_TEXTURE_2D, 0, c.x, c.y, c.width, c.height, alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                      texture->pixels().data());
    }
    // Unpack settings belong to the context, not the texture; left set, they would shift the next
    // full upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture->width(), texture->height(), 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture->pixels().data());
  }
  if (alpha) {
    // A stored value of 0.4 samples as (1, 1, 1, 0.4), so shaders treat alpha-only and RGBA
    // textures alike.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  }
  const bool point = texture->filterMode == FilterMode::Point;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return gpu.name;
}

}  // namespace engine
