#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {
class Spinner;
class UIBlinker;
class UIMoveAnim;
class UIMoveBlik;
class UINoThanksFade;
class UIScaleAnim;
class UIScaleVectorAnim;
class UIUpDownAnim;
}  // namespace game

// The motion the screens share, built from the widget animations: each places
// the components on a widget with the timings the screens use together, so
// entrances read as one family. All of it plays on real time.
namespace game::screen_motion {

// A card (and its shadow beside it) grows in from `from` with an overshoot.
UIScaleVectorAnim* PopIn(engine::RectTransform* card, float delay = 0, float from = 0.75f);
// Drops in from `lift` canvas units above where it stands.
UIMoveAnim* DropIn(engine::RectTransform* rect, float delay, float lift = 240);
// Slides in sideways by `offset` from where it stands.
UIMoveAnim* SlideIn(engine::RectTransform* rect, float delay, float offset);
// Grows from nothing with an overshoot.
UIScaleAnim* ScaleIn(engine::RectTransform* rect, float delay, float time = 0.3f);
// Grows in `step` later than its previous sibling (after `delay`), so rows and
// cells of one parent arrive one after another.
UIScaleAnim* StaggeredIn(engine::RectTransform* row, float delay = 0, float step = 0.06f);
// A gentle bob up and back, between fixed places so a screen shown again starts
// from the same spot. Small enough that the button stays under the finger.
UIUpDownAnim* Bob(engine::RectTransform* rect, float height = 14, float time = 0.6f);
// Grows in, then pulses for attention; the pulse waits until it has grown.
UIScaleVectorAnim* GrowThenPulse(engine::RectTransform* rect, float delay);
// A "no thanks" that fades in late and only then takes taps (`delay` + 1 s after it shows).
UINoThanksFade* LateNoThanks(engine::RectTransform* rect, float delay = 0.5f);
// A nudge along `step`: in from behind, a pause, on ahead; repeated. Its
// blinker (between the image's colour and `flash`) starts with it.
UIBlinker* Nudge(engine::RectTransform* rect, engine::Vector2 step, const engine::Color& flash);
// A slow turn for sunbursts behind prizes.
Spinner* Turn(engine::RectTransform* rect, float degreesPerSecond);
// Soft rays behind a prize, turning slowly: `count` bars across the centre.
Spinner* Sunburst(engine::RectTransform* parent, float size, const engine::Color& color, int count = 6);
// Stars that twinkle around a prize, each on its own beat.
void Sparkles(engine::RectTransform* parent, float radius, float size, int count = 4);

}  // namespace game::screen_motion
