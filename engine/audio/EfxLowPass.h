#pragma once

namespace engine {

// OpenAL's EFX low-pass is a high shelf at 5 kHz controlled by one gain (GAINHF).
// The mixer speaks in cut-off frequencies, so a cut-off becomes the GAINHF whose
// response falls by 3 dB at that frequency, read from a table measured on
// OpenAL Soft's mixer. Above the table's top the shelf only dips, so the gain
// rises to 1 (no filtering) at kOpenHz.
class EfxLowPass {
 public:
  static constexpr float kOpenHz = 22000.0f;
  static constexpr float kLowestHz = 163.3f;  // GAINHF 0.001, the deepest the mixer goes

  // Gain for the high shelf, in [0.001, 1]; NaN reads as open.
  static float GainHFForCutoff(float cutoffHz);
};

}  // namespace engine
