#pragma once

namespace engine {

// Mesa keeps llvmpipe's compiled shaders in an on-disk cache whose entries do
// not record the SIMD width the code was built for. A process that sets
// LP_NATIVE_VECTOR_WIDTH (the tests pin it at 128 bits so pixels match on every
// machine) would load code an earlier run built at the machine's own width:
// that code shades eight vertices at a time into buffers the driver sized for
// four and corrupts the heap. Such a process therefore runs without the cache.
class DriverShaderCache {
 public:
  // Whether the cache must be turned off, from the values of LP_NATIVE_VECTOR_WIDTH
  // and MESA_SHADER_CACHE_DISABLE (null when unset). An explicit choice about
  // the cache is left alone.
  static bool MustDisable(const char* vectorWidth, const char* cacheDisable);

  // Call before the first GL context is created: the driver reads the
  // environment when it starts.
  static void Prepare();
};

}  // namespace engine
