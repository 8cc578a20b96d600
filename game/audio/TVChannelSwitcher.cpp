/*
 * Counts launcher hits and, past a threshold, shifts the screen texture sideways to the next
 * channel.
 */
#include "game/audio/TVChannelSwitcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/GameEvents.h"
#include "game/core/GameUtils.h"

namespace game {

void TVChannelSwitcher::Awake() {
  if (auto* r = GetComponent<engine::Renderer>(); r && r->material()) screenMaterial = r->sharedMaterialPtr();
}

void TVChannelSwitcher::OnEnable() {
  ListenWhileEnabled(GameEvents::launcherDamaged(), [this](BoxController* l) { OnLauncherHit(l); });
}

void TVChannelSwitcher::OnLauncherHit(BoxController*) {
  // With hitsToSwitch at 2, two hits are counted and the third one switches.
  if (hitCount < hitsToSwitch) {
    ++hitCount;
    return;
  }
  hitCount = 0;
  // Channels run 1, 2, 3 and back to 1, because the 0 after 3 is raised to 1.
  channel = std::max(1, GameUtils::PositiveModulo(channel + 1, 4));
  if (screenMaterial) screenMaterial->SetMainTextureOffset({channel * 0.33333334f, 0});
}

}  // namespace game
