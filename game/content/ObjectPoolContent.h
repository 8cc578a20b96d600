#pragma once

namespace General {
class ObjectPooler;
}

namespace game::content {

// The game scene's object pool: the guns' tracers, made up front.
General::ObjectPooler* BuildObjectPool();

}  // namespace game::content
