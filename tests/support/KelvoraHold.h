#pragma once
#include "game/publishing/Kelvora.h"

namespace testing_support {

// Keeps the publisher SDK from reporting itself initialised (until released):
// the last wait of its start-up reads this flag of its state.
inline void HoldKelvoraInitialization(bool hold) { game::Kelvora::state().hold = hold; }

}  // namespace testing_support
