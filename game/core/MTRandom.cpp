/*
 * Generates a repeatable stream of 32-bit numbers from a block of 624 words and a read position.
 * Seeding fills the block and marks it used up, so the first draw regenerates it; later draws take
 * one word each and scramble it. The ranged draws build on NextUInt and advance the same stream.
 * Saving writes the position and words as text, and loading lets the sequence go on from there.
 */
#include "game/core/MTRandom.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/platform/DataFolder.h"

namespace game {
namespace {
// The whole text as a number of T: no sign for an unsigned word, nothing after
// the digits, nothing outside T's range.
template <class T>
T WholeNumber(const std::string& text, const char* what) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end)
    throw std::invalid_argument(std::string(what) + " " + text + " is not a number in range");
  return value;
}
constexpr int N = 624;
constexpr int M = 397;
constexpr uint32_t UPPER_MASK = 0x80000000u;
constexpr uint32_t LOWER_MASK = 0x7FFFFFFFu;
}  // namespace

MTRandom::MTRandom() { Init(5489u); }
MTRandom::MTRandom(uint32_t seed) { Init(seed); }
MTRandom::MTRandom(const std::vector<uint32_t>& key) { InitByArray(key); }

MTRandom MTRandom::TimeSeeded() {
  std::mt19937 platform(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::uniform_int_distribution<int64_t> dist(-2147483648LL, 2147483646LL);
  int64_t v = dist(platform);
  // Shifts the signed draw into the unsigned range: -2147483648 becomes 0 and 2147483646 becomes
  // 4294967294, so 4294967295 is never used as a seed.
  return MTRandom(static_cast<uint32_t>(v + 2147483648LL));
}

MTRandom MTRandom::CryptoSeeded() {
  MTRandom r;
  std::random_device source;  // the OS's cryptographic source on Linux
  std::vector<uint8_t> bytes(4 * N + 1);
  for (auto& b : bytes) b = static_cast<uint8_t>(source());
  for (int i = 0; i < N; ++i) {
    size_t o = static_cast<size_t>(4 * i);
    r.state_.mt[static_cast<size_t>(i)] = static_cast<uint32_t>(bytes[o]) | (static_cast<uint32_t>(bytes[o + 1]) << 8) |
                                          (static_cast<uint32_t>(bytes[o + 2]) << 16) |
                                          (static_cast<uint32_t>(bytes[o + 3]) << 24);
  }
  r.state_.mti = N;
  return r;
}

MTRandom MTRandom::FromStateFile(const std::string& path) {
  MTRandom r;
  r.loadState(path);
  return r;
}

void MTRandom::Init(uint32_t seed) {
  auto& mt = state_.mt;
  mt[0] = seed;
  for (int i = 1; i < N; ++i) {
    uint32_t prev = mt[static_cast<size_t>(i - 1)];
    mt[static_cast<size_t>(i)] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<uint32_t>(i);
  }
  state_.mti = N;
}

void MTRandom::InitByArray(const std::vector<uint32_t>& key) {
  Init(19650218u);
  auto& mt = state_.mt;
  size_t i = 1, j = 0;
  size_t len = key.size();
  // Runs for the longer of 624 and the key length, so each key word is mixed in at least once; an
  // empty key adds 0.
  for (size_t k = std::max<size_t>(N, len); k > 0; --k) {
    uint32_t prev = mt[i - 1];
    mt[i] = (mt[i] ^ ((prev ^ (prev >> 30)) * 1664525u)) + (len ? key[j] : 0u) + static_cast<uint32_t>(j);
    ++i;
    ++j;
    if (i >= N) {
      // The mixing step never writes index 0, so it takes the last word here, and i - 1 stays
      // valid when i restarts at 1.
      mt[0] = mt[N - 1];
      i = 1;
    }
    if (j >= len) j = 0;
  }
  for (int k = N - 1; k > 0; --k) {
    uint32_t prev = mt[i - 1];
    mt[i] = (mt[i] ^ ((prev ^ (prev >> 30)) * 1566083941u)) - static_cast<uint32_t>(i);
    ++i;
    if (i >= N) {
      mt[0] = mt[N - 1];
      i = 1;
    }
  }
  // A set top bit guarantees that the state is not all zeros, from which the generator would yield
  // only zeros.
  mt[0] = 0x80000000u;
}

void MTRandom::Regenerate() {
  auto& mt = state_.mt;
  int kk = 0;
  uint32_t y;
  // The block is updated in place. The first 227 words (624 - 397) combine with words 397 ahead,
  // which are still old.
  for (; kk < N - M; ++kk) {
    y = (mt[static_cast<size_t>(kk)] & UPPER_MASK) | (mt[static_cast<size_t>(kk + 1)] & LOWER_MASK);
    mt[static_cast<size_t>(kk)] = mt[static_cast<size_t>(kk + M)] ^ (y >> 1) ^ mag01_[y & 1u];
  }
  for (; kk < N - 1; ++kk) {
    y = (mt[static_cast<size_t>(kk)] & UPPER_MASK) | (mt[static_cast<size_t>(kk + 1)] & LOWER_MASK);
    // From word 227 on, the partner is 227 places back and already new: word 227 uses word 0.
    // Running the loops in another order would change the stream.
    mt[static_cast<size_t>(kk)] = mt[static_cast<size_t>(kk + (M - N))] ^ (y >> 1) ^ mag01_[y & 1u];
  }
  y = (mt[N - 1] & UPPER_MASK) | (mt[0] & LOWER_MASK);
  mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ mag01_[y & 1u];
  state_.mti = 0;
}

uint32_t MTRandom::NextUInt() {
  if (state_.mti >= N) {
    // Only a loaded state can hold 625 here, since every constructor seeds; it then starts as seed
    // 5489 does.
    if (state_.mti == N + 1) Init(5489u);
    Regenerate();
  }
  uint32_t y = state_.mt[static_cast<size_t>(state_.mti++)];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

int MTRandom::NextInt() { return static_cast<int>(NextUInt() >> 1); }

uint32_t MTRandom::NextUIntUpTo(uint32_t n) {
  // Spreads the top set bit downwards to get the smallest all-ones mask covering n: 5 (binary 101)
  // gives 7.
  uint32_t mask = n;
  mask |= mask >> 1;
  mask |= mask >> 2;
  mask |= mask >> 4;
  mask |= mask >> 8;
  mask |= mask >> 16;
  uint32_t v;
  // Draws above n are thrown away instead of wrapped with a remainder, which would favour some
  // values. For n = 5, 6 and 7 are redrawn; n = 0 still uses up one draw.
  do {
    v = NextUInt() & mask;
  } while (v > n);
  return v;
}

uint32_t MTRandom::NextUIntInRange(uint32_t a, uint32_t b) {
  uint32_t lo = std::min(a, b), hi = std::max(a, b);
  // The bounds may come in either order and both can be returned: 10 and 3 give 3 plus a draw from
  // 0 to 7.
  return lo + NextUIntUpTo(hi - lo);
}

// The state file is a small XML document with the two public fields.
void MTRandom::saveState(const std::string& path) const {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\"?>\n<MTState>\n  <mti>" << state_.mti << "</mti>\n  <mt>\n";
  for (uint32_t w : state_.mt) xml << "    <unsignedInt>" << w << "</unsignedInt>\n";
  xml << "  </mt>\n</MTState>\n";
  if (!engine::AtomicFile::Write(path, xml.str())) {
    throw MTRandomSaveStateException("could not write " + path, "MTRandom::saveState");
  }
}

void MTRandom::loadState(const std::string& path) {
  std::string text;
  if (!engine::AtomicFile::Read(path, text)) {
    throw MTRandomLoadStateException("could not read " + path, "MTRandom::loadState");
  }
  auto field = [&](const std::string& tag, size_t from, size_t& end) -> std::string {
    size_t a = text.find("<" + tag + ">", from);
    if (a == std::string::npos) return {};
    a += tag.size() + 2;
    size_t b = text.find("</" + tag + ">", a);
    if (b == std::string::npos) return {};
    // Leaves the position at the closing tag, so the next search finds the following word, not the
    // same one.
    end = b;
    return text.substr(a, b - a);
  };
  MTState loaded;
  size_t pos = 0;
  try {
    std::string mti = field("mti", 0, pos);
    if (mti.empty()) throw std::invalid_argument("missing mti");
    loaded.mti = WholeNumber<int>(mti, "mti");
    // Past 625 (never seeded) or below 0, the next draw would read outside the words.
    if (loaded.mti < 0 || loaded.mti > N + 1) throw std::out_of_range("mti " + mti + " is outside 0 to 625");
    for (auto& w : loaded.mt) {
      std::string v = field("unsignedInt", pos, pos);
      if (v.empty()) throw std::invalid_argument("too few words");
      w = WholeNumber<uint32_t>(v, "word");
    }
  } catch (const std::exception& e) {
    throw MTRandomLoadStateException(e.what(), "MTRandom::loadState");
  }
  state_ = loaded;
}

MTRandomLoadStateException::MTRandomLoadStateException(const std::string& inner, std::string stackTrace)
    : std::runtime_error("Failed to load generator state in MTRandom.loadState:\n" + inner),
      stackTrace_(std::move(stackTrace)) {}

MTRandomSaveStateException::MTRandomSaveStateException(const std::string& inner, std::string stackTrace)
    : std::runtime_error("Failed to save generator state in MTRandom.saveState:\n" + inner),
      stackTrace_(std::move(stackTrace)) {}

}  // namespace game
