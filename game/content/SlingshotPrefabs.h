#pragma once

namespace game::content {

// The slingshot launcher ("ElasticLauncher"), its box ("Box_Slingshot"), the five
// frame looks of the slingshot skins and their screen previews.
void RegisterSlingshotPrefabs();

}  // namespace game::content
