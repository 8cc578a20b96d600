#pragma once

namespace engine {
class Transform;
}

namespace game {

class UISpawnShop;

// The build-mode screen: the skin bar under the counters, the sliding sheet with
// three obstacle cells, the build and ad-build buttons and the exit, and the ad
// offer for hammers on the left.
UISpawnShop* BuildSpawnShopUi(engine::Transform* canvas);
// The cell and building-burst templates the screen names.
void RegisterSpawnShopTemplates();

}  // namespace game
