#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "game/ui/framework/TabType.h"

namespace game {

class UICustomize;

// A tab of the customisation screen: its selected and unselected looks and events.
class UITab : public engine::Behaviour {
 public:
  TabType _tabType = TabType::BOXES;
  engine::Ref<engine::GameObject> active;
  engine::Ref<engine::GameObject> inactive;
  engine::UIEvent<> onActivate;
  engine::UIEvent<> onDeactivate;
  engine::Ref<UICustomize> owner;

  TabType GetTabType() const { return _tabType; }
  void Init();
  // On: the owner hears of it first, then onActivate.
  void Toggle(bool on);
};

}  // namespace game
