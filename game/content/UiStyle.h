#pragma once
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Button;
class Font;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UISlicedProgress;
class WatchAdButton;

// The look every screen shares: a bright palette, round shapes, chunky buttons
// with a darker lip, ribbons for titles and white cards on a dimmed backdrop.
// Units are those of the 1080 x 1920 reference canvas.
class UiStyle {
 public:
  // Palette
  static engine::Color Sky();        // backdrops
  static engine::Color SkyDeep();
  static engine::Color Ink();        // text on light surfaces
  static engine::Color InkSoft();    // secondary text
  static engine::Color Paper();      // cards
  static engine::Color PaperShade(); // wells and tracks on cards
  static engine::Color Green();
  static engine::Color Blue();
  static engine::Color Orange();
  static engine::Color Red();
  static engine::Color Gold();
  static engine::Color Purple();
  static engine::Color Dim();        // behind a popup
  // A darker shade of a colour (lips, outlines).
  static engine::Color Darker(const engine::Color& c, float amount = 0.22f);

  // Corner radii, as the names of the shared rounded sprites.
  static constexpr const char* kRadiusSmall = "rounded_small";  // 12
  static constexpr const char* kRadius = "rounded";              // 24
  static constexpr const char* kRadiusLarge = "rounded_large";   // 48
  static constexpr const char* kPill = "pill";

  // Fonts and sizes
  static engine::Font* TitleFont();  // Lato Black
  static engine::Font* BodyFont();   // Lato Bold
  static constexpr float kLogoSize = 200;
  static constexpr float kTitleSize = 84;
  static constexpr float kHeadingSize = 64;
  static constexpr float kButtonSize = 64;
  static constexpr float kBodySize = 48;
  static constexpr float kSmallSize = 36;
  static constexpr float kCounterSize = 58;
  static constexpr float kLip = 12;          // the depth of a button's lip
  static constexpr float kButtonHeight = 160;
  static constexpr float kRoundButton = 140;

  enum class ButtonStyle { Primary, Secondary, Accent, Danger, Light };
  static engine::Color Face(ButtonStyle style);

  // Builders
  static engine::RectTransform* Node(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                     engine::Vector2 position, engine::Vector2 size,
                                     engine::Vector2 pivot = {0.5f, 0.5f});
  // Filling its parent, inset by the offsets.
  static engine::RectTransform* Fill(const std::string& name, engine::Transform* parent,
                                     engine::Vector2 offsetMin = {0, 0}, engine::Vector2 offsetMax = {0, 0});
  // A sprite drawn from the icon font under its own name.
  struct NamedIcon {
    const char* name;
    const char* glyph;
  };
  // Draws each icon not drawn yet at `size` pixels; they are kept for the run.
  static void RegisterIcons(std::span<const NamedIcon> icons, int size);
  // A sliced sprite (or a plain one) tinted `color`; no sprite draws a solid colour.
  static engine::Image* Picture(engine::RectTransform* rect, const char* sprite, const engine::Color& color,
                                bool raycast = false);
  // Text with an optional soft drop shadow behind it (for labels that do not change).
  static engine::Text* Label(engine::RectTransform* rect, const std::string& text, float size,
                             const engine::Color& color, engine::Font* font = nullptr, bool shadow = false,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  // A chunky pill button: a face over a darker lip, a gloss and a bold label. It
  // shrinks while pressed.
  static engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& text,
                                    ButtonStyle style, engine::Vector2 anchor, engine::Vector2 position,
                                    engine::Vector2 size);
  // A rewarded-ad offer: while an ad is ready, a pulsing button with the ad
  // mark and `text`; while none is, a greyed face with an hourglass and the
  // countdown. The screen calls Setup on the result.
  static WatchAdButton* AdButton(engine::Transform* parent, const std::string& name, const std::string& text,
                                 engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                 ButtonStyle style = ButtonStyle::Accent);
  // A round button with an icon ("icon_pause").
  static engine::Button* RoundButton(engine::Transform* parent, const std::string& name, const char* icon,
                                     ButtonStyle style, engine::Vector2 anchor, engine::Vector2 position,
                                     float diameter = kRoundButton);
  // A title ribbon centred on its parent's top edge.
  static engine::Text* Ribbon(engine::Transform* parent, const std::string& title, float width,
                              const engine::Color& color);
  // A white card with a soft shadow; returns the card.
  static engine::RectTransform* Card(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                     engine::Vector2 position = {0, 0});
  // A track with a fill that UISlicedProgress sizes.
  static UISlicedProgress* ProgressBar(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size, const engine::Color& track,
                                       const engine::Color& fill);
  // A coin or hammer counter pill: icon on the left, number on the right.
  struct Counter {
    engine::RectTransform* root;
    engine::RectTransform* icon;
    engine::Text* value;
  };
  static Counter CounterPill(engine::Transform* parent, const std::string& name, const char* iconSprite,
                             engine::Vector2 anchor, engine::Vector2 position);

  // A popup screen: a full-screen dimmed backdrop that takes the touches, a card,
  // its ribbon title and a close button on the card's corner.
  struct Screen {
    engine::GameObject* root;
    engine::RectTransform* card;
    engine::Text* title;
    engine::Button* close;
  };
  static Screen PopupScreen(engine::Transform* parent, const std::string& name, const std::string& title,
                            engine::Vector2 cardSize, const engine::Color& ribbon);
};

}  // namespace game
