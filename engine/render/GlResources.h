#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Texture2D;

// GL copies of meshes and textures, uploaded when their version changes and
// freed when the CPU object is released.
class GlResources {
 public:
  struct GpuMesh {
    uint32_t vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    uint32_t indexCount = 0;
    std::size_t vertexCapacity = 0, indexCapacity = 0;
  };

  GlResources();
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  // Binds the mesh's vertex array (uploading first when needed); the instance
  // attributes read from `instanceBuffer`.
  const GpuMesh& Mesh(const engine::Mesh& mesh, uint32_t instanceBuffer);
  // The texture's GL name (uploaded when needed); null gives white.
  uint32_t Texture(const Texture2D* texture);
  void CollectReleased();

 private:
  void Upload(const engine::Mesh& mesh, GpuMesh& gpu);
  void CreateVertexArray(GpuMesh& gpu, uint32_t instanceBuffer);
  struct GpuTexture {
    uint32_t name = 0;
    uint64_t version = 0;
  };
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
  uint32_t white_ = 0;
  std::vector<uint64_t> released_;
  struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint32_t color;
  };
  std::vector<Vertex> scratch_;
  std::vector<uint32_t> cleanIndices_;
};

}  // namespace engine
