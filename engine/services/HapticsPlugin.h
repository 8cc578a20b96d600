#pragma once

namespace engine {

// The phone's haptic feedback plugin: whether the game's view gives haptic
// feedback, and one feedback call (the game always passes kind 0).
class HapticsPlugin {
 public:
  virtual ~HapticsPlugin() = default;
  // The plugin of the current engine context; null outside a runtime.
  static HapticsPlugin* Current();

  virtual bool IsSupported() = 0;
  virtual void Execute(int kind) = 0;
};

// A desktop has no haptics.
class DesktopHaptics final : public HapticsPlugin {
 public:
  bool IsSupported() override { return false; }
  void Execute(int) override {}
};

}  // namespace engine
