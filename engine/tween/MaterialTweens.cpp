/*
 * Builds tweens from a getter and a setter that go through the renderer on every call. The
 * material is looked up each time, so one that is replaced midway is picked up, and with no
 * material the writes do nothing.
 */
#include "engine/tween/MaterialTweens.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {
Color ColorOf(Renderer& r) {
  Material* m = r.material();
  return m ? m->color() : Color::White();
}
void SetColorOf(Renderer& r, const Color& c) {
  if (Material* m = r.material()) m->SetColor(c);
}
}  // namespace

TweenOf<Color> ColorTo(Renderer& renderer, const Color& end, float duration) {
  Renderer* r = &renderer;
  return To<Color>(r, [r] { return ColorOf(*r); }, [r](const Color& c) { SetColorOf(*r, c); }, end, duration);
}

TweenOf<float> Fade(Renderer& renderer, float alpha, float duration) {
  Renderer* r = &renderer;
  // Each write takes the current colour and changes only its alpha, so another tween can move red,
  // green and blue meanwhile.
  return To<float>(
      r, [r] { return ColorOf(*r).a; }, [r](const float& a) { SetColorOf(*r, ColorOf(*r).WithAlpha(a)); }, alpha,
      duration);
}

TweenOf<float> FloatTo(Renderer& renderer, std::string_view property, float end, float duration) {
  Renderer* r = &renderer;
  // The name is resolved once here, not on every read and write.
  const int id = Shader::PropertyToID(property);
  return To<float>(
      r,
      [r, id] {
        Material* m = r->material();
        return m ? m->GetFloat(id) : 0.0f;
      },
      [r, id](const float& v) {
        if (Material* m = r->material()) m->SetFloat(id, v);
      },
      end, duration);
}

}  // namespace engine::tween
