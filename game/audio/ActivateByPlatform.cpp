/*
 * At start, sets its object active only when the platform matches the flag.
 */
#include "game/audio/ActivateByPlatform.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace game {

void ActivateByPlatform::Start() { gameObject()->SetActive(GameManager::IsAndroid() == android); }

}  // namespace game
