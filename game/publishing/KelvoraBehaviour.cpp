/*
 * Passes engine callbacks on to the front: frames are counted, exception forwarding follows the
 * enabled state, and the time of leaving is stored to be compared on return.
 */
#include "game/publishing/KelvoraBehaviour.h"

#include "game/publishing/Kelvora.h"
#include "game/publishing/KelvoraConfig.h"
#include "game/publishing/KelvoraDebug.h"
#include "game/publishing/KelvoraPlatformManager.h"

namespace game {

void KelvoraBehaviour::OnEnable() { KelvoraDebug::Attach(); }
void KelvoraBehaviour::OnDisable() { KelvoraDebug::Detach(); }
// Repeating the detach after OnDisable does no harm, as Detach returns when no handler is
// attached.
void KelvoraBehaviour::OnDestroy() { KelvoraDebug::Detach(); }

void KelvoraBehaviour::Update() { ++Kelvora::state().frameCount; }

void KelvoraBehaviour::OnApplicationPause(bool paused) {
  if (paused) Kelvora::state().lastPauseTime = Kelvora::UnixNow();
}

void KelvoraBehaviour::OnApplicationFocus(bool focused) {
  Kelvora::State& k = Kelvora::state();
  if (!focused) {
    k.lastPauseTime = Kelvora::UnixNow();
    return;
  }
  // A long stay away counts as a new session for the platform side.
  if (k.lastPauseTime > 0 && Kelvora::UnixNow() - k.lastPauseTime >= Kelvora::kReinitAfterSeconds) {
    KelvoraPlatformManager::Init(k.appToken, KelvoraConfig::configKey());
    Kelvora::SendEvent("app_start", "");
  }
}

}  // namespace game
