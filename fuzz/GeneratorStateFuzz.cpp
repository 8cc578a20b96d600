// The level generator's state file: any file loads or is refused with the
// loader's exception, and a loaded generator draws.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "game/core/MTRandom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  // Shared memory when there is some: the synced writes of the game's own writer are too slow here.
  static const std::string path =
      std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/boxfling-fuzz-mtstate-" +
      std::to_string(::getpid());
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    fuzz::Require(static_cast<bool>(out), "the input file is written");
  }
  game::MTRandom generator(7u);
  const game::MTRandom::MTState before = generator.state();
  try {
    generator.loadState(path);
    std::remove(path.c_str());
  } catch (const game::MTRandomLoadStateException&) {
    std::remove(path.c_str());
    fuzz::Require(generator.state().mt == before.mt && generator.state().mti == before.mti,
                  "a refused file keeps the state");
    return 0;
  }
  fuzz::Require(generator.state().mti >= 0 && generator.state().mti <= 625, "a loaded position is in range");
  for (int i = 0; i < 700; ++i) generator.NextUInt();
  return 0;
}
