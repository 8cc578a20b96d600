#pragma once

namespace engine {

enum class AudioSpeakerMode { Mono = 1, Stereo = 2 };

// The audio system's set-up as the game reads and resets it.
struct AudioConfiguration {
  AudioSpeakerMode speakerMode = AudioSpeakerMode::Stereo;
  int dspBufferSize = 1024;  // frames per mixer update
  int sampleRate = 48000;
  int numRealVoices = 32;
  int numVirtualVoices = 512;
};

class AudioSettings {
 public:
  // Seconds on the mixer's clock; scheduled starts are given on it.
  static double dspTime();
  static AudioConfiguration GetConfiguration();
  // Applies the buffer size to the output device (sounds keep playing). False without audio.
  static bool Reset(const AudioConfiguration& configuration);
};

}  // namespace engine
