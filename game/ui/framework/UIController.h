#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/Sequence.h"
#include "game/ui/framework/PanelType.h"
#include "game/ui/framework/UIHeader.h"
#include "game/ui/framework/UIPanel.h"

namespace engine {
class Scene;
}

namespace game {

class UIGameplay;

// The screen manager on the UI canvas: registers every screen and header under it
// once, opens, closes and awaits screens, shows the in-level HUD and keeps the
// perspective UI camera on exactly while an open screen asks for it.
class UIController : public engine::Behaviour {
 public:
  engine::OrderedMap<HeaderType, engine::Ref<UIHeader>> headers;
  engine::OrderedMap<PanelType, engine::Ref<UIPanel>> panels;
  engine::Ref<UIGameplay> uiGameplay;
  engine::Ref<engine::Transform> uiLight;
  bool isShuttingDown = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;

  void Show(PanelType type);
  void Hide(PanelType type);
  // Only when the screen is not already open.
  void TryToShow(PanelType type);
  UIPanel* ShowAndReturn(PanelType type);
  UIHeader* GetHeader(HeaderType type);

  template <class T>
  T* GetPanel(PanelType type) {
    const engine::Ref<UIPanel>* p = panels.Find(type);
    return p ? dynamic_cast<T*>(p->get()) : nullptr;
  }
  template <class T>
  void ShowAndCallback(PanelType type, std::function<void()> callback) {
    if (T* panel = GetPanel<T>(type)) {
      panel->onClose = std::move(callback);
      panel->Show();
    }
  }
  // Opens the screen and ends once its Hide has run. A type that is not registered
  // (or a screen of another kind) logs an error and ends at once instead of waiting
  // for ever.
  template <class T>
  engine::Sequence ShowAndWait(PanelType type) {
    T* panel = GetPanel<T>(type);
    if (!panel) {
      LogMissing(type);
      co_return;
    }
    // The flag outlives this wait when the screen closes later; the predicate reads it
    // through a plain pointer (awaiters with owning captures are not safe on g++ 12).
    auto waiting = std::make_shared<bool>(true);
    panel->onClose = [waiting] { *waiting = false; };
    panel->Show();
    const bool* flag = waiting.get();
    co_await engine::Until([flag] { return !*flag; });
  }

  void ShowGameplay(bool visible);
  // Shows the HUD, first offering the weapon shop once.
  engine::Sequence TryToShowGameplay();
  // Whether the weapon shop may be offered before the HUD.
  static bool CanOfferWeaponShop();

  void OnPanelChange();
  bool AnyActiveFullscreenUI() const;

 private:
  UIPanel* Registered(PanelType type) const;
  static void LogMissing(PanelType type);
  void OnSceneUnloaded(engine::Scene& scene);

};

}  // namespace game
