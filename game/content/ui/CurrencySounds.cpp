/*
 * Fills both sound slots of a flying currency icon with effects looked up by asset name.
 */
#include "game/content/ui/CurrencySounds.h"

#include "game/content/AudioContent.h"
#include "game/ui/screens/FlyingCurrency.h"

namespace game {

void GiveCurrencySounds(FlyingCurrency& icon) {
  icon.spawnSfx = content::SoundEffectAsset("currencySpawn");
  icon.countSfx = content::SoundEffectAsset("currencyCount");
}

}  // namespace game
