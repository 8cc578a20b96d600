#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The consent popup as a root object of the scene being built: a dimmed
// backdrop, a card with the consent text and an accept button. Hidden until
// the ads part asks for consent or the settings screen reopens it. Builds
// nothing (and returns the adopted one) once a popup has been adopted for the run.
engine::GameObject* BuildGdprPopup();

}  // namespace game
