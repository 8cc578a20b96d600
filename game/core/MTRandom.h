#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// The 32-bit Mersenne Twister (MT19937, reference 2002 seeding). A world's
// layout is drawn from one of these seeded with the world number, so the same
// world is laid out identically on every reload: its outputs must stay
// bit-identical to the reference.
class MTRandom {
 public:
  struct MTState {
    int mti = 625;  // 624: block used up; 625: never seeded
    std::array<uint32_t, 624> mt{};
  };

  MTRandom();  // seeded with 5489
  explicit MTRandom(uint32_t seed);
  explicit MTRandom(const std::vector<uint32_t>& key);
  // Seeded from the platform's time-seeded generator (the argument is ignored).
  static MTRandom TimeSeeded();
  // Seeded from the cryptographic random source (the argument is ignored).
  static MTRandom CryptoSeeded();
  // Continues the sequence saved in a state file; throws MTRandomLoadStateException.
  static MTRandom FromStateFile(const std::string& path);

  uint32_t NextUInt();
  int NextInt();  // [0, 2147483647]
  uint32_t NextUIntInRange(uint32_t a, uint32_t b);
  uint32_t NextUIntUpTo(uint32_t n);

  // State files; failures throw the matching exception and keep the current state.
  void saveState(const std::string& path) const;
  void loadState(const std::string& path);

  const MTState& state() const { return state_; }

 private:
  void Init(uint32_t seed);
  void InitByArray(const std::vector<uint32_t>& key);
  void Regenerate();

  MTState state_;
  std::array<uint32_t, 2> mag01_{0u, 0x9908B0DFu};
};

class MTRandomLoadStateException : public std::runtime_error {
 public:
  MTRandomLoadStateException(const std::string& inner, std::string stackTrace);
  const std::string& stackTrace() const { return stackTrace_; }

 private:
  std::string stackTrace_;
};

class MTRandomSaveStateException : public std::runtime_error {
 public:
  MTRandomSaveStateException(const std::string& inner, std::string stackTrace);
  const std::string& stackTrace() const { return stackTrace_; }

 private:
  std::string stackTrace_;
};

}  // namespace game
