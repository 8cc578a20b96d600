#include "engine/audio/EfxLowPass.h"

#include <cmath>
#include <iterator>

namespace engine {
namespace {

struct Point {
  float hz;      // where the response is 3 dB down
  float gainHF;  // for this shelf gain
};

// Measured by rendering sine tones through the loopback device at 48 kHz and
// bisecting for the -3 dB frequency of each GAINHF.
constexpr Point kTable[] = {
    {163.3f, 0.001f}, {200.7f, 0.0015f}, {231.5f, 0.002f}, {283.3f, 0.003f}, {366.3f, 0.005f},
    {448.8f, 0.0075f}, {517.3f, 0.01f}, {634.5f, 0.015f}, {731.9f, 0.02f}, {895.7f, 0.03f},
    {1156.5f, 0.05f}, {1414.8f, 0.075f}, {1631.6f, 0.1f}, {1995.1f, 0.15f}, {2300.8f, 0.2f},
    {2816.4f, 0.3f}, {3268.6f, 0.4f}, {3712.2f, 0.5f}, {4213.0f, 0.6f}, {4922.9f, 0.7f},
    {5504.8f, 0.75f}, {6633.9f, 0.8f}, {EfxLowPass::kOpenHz, 1.0f},
};

}  // namespace

float EfxLowPass::GainHFForCutoff(float cutoffHz) {
  if (!(cutoffHz == cutoffHz) || cutoffHz >= kOpenHz) return 1.0f;
  if (cutoffHz <= kTable[0].hz) return kTable[0].gainHF;
  for (size_t i = 1; i < std::size(kTable); ++i) {
    const Point& hi = kTable[i];
    if (cutoffHz > hi.hz) continue;
    const Point& lo = kTable[i - 1];
    // Both axes are logarithmic in the measurement, so interpolate there.
    float t = std::log(cutoffHz / lo.hz) / std::log(hi.hz / lo.hz);
    return std::exp(std::log(lo.gainHF) + t * (std::log(hi.gainHF) - std::log(lo.gainHF)));
  }
  return 1.0f;
}

}  // namespace engine
