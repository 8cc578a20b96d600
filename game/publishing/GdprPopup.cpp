/*
 * Finds the consent popup in the active scene, keeps it for later scenes and records the user's
 * acceptance. The adopted popup is held in the current context, so later calls skip the search.
 */
#include "game/publishing/GdprPopup.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/services/AdMediation.h"
#include "game/publishing/GdprConsent.h"

namespace game {
namespace {
struct PopupState {
  engine::Ref<GdprPopup> instance;
};
}  // namespace

engine::Ref<GdprPopup>& GdprPopup::instance() { return engine::Context::Current().Require<PopupState>().instance; }

GdprPopup* GdprPopup::getInstance() {
  engine::Ref<GdprPopup>& adopted = instance();
  if (adopted) return adopted.get();
  // The component must sit on the root object itself, since children are not searched. The first
  // match wins, and a failed search is repeated on the next call.
  for (engine::GameObject* root : engine::Context::Current().activeScene().GetRootGameObjects()) {
    GdprPopup* popup = root ? root->GetComponent<GdprPopup>() : nullptr;
    if (!popup) continue;
    root->name = kAdoptedName;
    engine::DontDestroyOnLoad(root);
    adopted = popup;
    return popup;
  }
  return nullptr;
}

void GdprPopup::ShowPopup() {
  if (GdprPopup* popup = getInstance()) popup->gameObject()->SetActive(true);
}

void GdprPopup::ClickAccept() {
  if (engine::AdMediation* sdk = engine::AdMediation::Current()) sdk->SetHasUserConsent(true);
  // Consent is stored even when no ad mediation is running.
  GdprConsent::GiveConsent(1);
  gameObject()->SetActive(false);
}

}  // namespace game
