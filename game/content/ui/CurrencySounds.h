#pragma once

namespace game {

class FlyingCurrency;

// The pop and the tick of a flying coin or hammer: as it appears and as it lands in its counter.
void GiveCurrencySounds(FlyingCurrency& icon);

}  // namespace game
