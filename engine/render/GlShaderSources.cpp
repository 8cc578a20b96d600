/*
 * Holds the GLSL text for meshes, the sky and the UI, with variants chosen by defines such as
 * TEXTURED, LIT, HOLOGRAM, ADDITIVE and MASK. None of the strings has a #version line, so one has
 * to be placed ahead of them together with the defines. The vertex and fragment sources of a pair
 * must get the same defines, because these decide which values pass between the stages. Attribute
 * locations are fixed in the text and must agree with the vertex arrays set up on the C++ side.
 */
#include "engine/render/GlShaderSources.h"

namespace engine {

// Per-object values arrive as instance attributes (model matrix, _Color,
// _MainTex_ST, _EmissionColor), so uniforms change only with the program.
// Lighting is per vertex: the meshes are low-poly and the rasteriser is software.
const char* GlShaderSources::MeshVertex() {
  // The normal is divided by the squared column lengths before R scales it again: with a scale of
  // 2 on x, its x part is divided by 4 and multiplied by 2, giving the inverse scale of 1/2. The
  // lower bound on s2 avoids dividing by zero for a flattened axis. Fog is the share of its own
  // colour a vertex keeps: with start 10 and end 50, depth 20 gives (50 - 20) / 40 = 0.75.
  // Additive variants fade to black instead of the fog colour, since black adds nothing.
  return R"(
#if defined(TEXTURED) || defined(HOLOGRAM)
#define PER_PIXEL
#endif
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iST;
layout(location = 10) in vec4 iEmission;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
uniform vec3 uCamForward;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbEquator;
uniform vec3 uAmbGround;
uniform vec3 uFog;  // start, end, on
uniform vec3 uFogColor;
out vec4 vColor;
// Only the variants that finish the colour per pixel pass more than it: every
// value a vertex carries costs the software rasteriser set-up work per triangle.
#ifdef PER_PIXEL
out vec2 vUV;
out vec3 vEmission;
out float vFog;
#endif
#ifdef HOLOGRAM
out float vRim;
#endif
void main() {
  mat4 M = mat4(iM0, iM1, iM2, iM3);
  vec4 world = M * vec4(aPos, 1.0);
  gl_Position = uViewProj * world;
  vec4 base = aColor * iColor;
#if defined(LIT) || defined(HOLOGRAM)
  mat3 R = mat3(M);
  // Inverse-transpose of a scaled rotation without inverting: divide by the squared scales.
  vec3 s2 = vec3(dot(R[0], R[0]), dot(R[1], R[1]), dot(R[2], R[2]));
  vec3 n = normalize(R * (aNormal / max(s2, vec3(1e-8))));
#endif
#ifdef LIT
  float ndl = max(dot(n, -uLightDir), 0.0);
  vec3 ambient = n.y > 0.0 ? mix(uAmbEquator, uAmbSky, n.y) : mix(uAmbEquator, uAmbGround, -n.y);
  base.rgb *= ambient + uLightColor * ndl;
#endif
#ifdef HOLOGRAM
  vRim = 1.0 - abs(dot(n, normalize(uCamPos - world.xyz)));
#endif
  float d = dot(world.xyz - uCamPos, uCamForward);
  float fog = uFog.z > 0.5 ? clamp((uFog.y - d) / (uFog.y - uFog.x), 0.0, 1.0) : 1.0;
#ifdef PER_PIXEL
  vUV = aUV * iST.xy + iST.zw;
  vEmission = iEmission.rgb;
  vFog = fog;
#else
  // Without a texture the whole colour is known per vertex: fog is linear in
  // depth, so the interpolated result is the per-pixel one and the fragment
  // shader is a copy (the rasteriser is software: pixels are the cost).
  base.rgb += iEmission.rgb;
#ifdef ADDITIVE
  base.rgb *= base.a * fog;
#else
  base.rgb = mix(uFogColor, base.rgb, fog);
#endif
#endif
  vColor = base;
}
)";
}

// PER_PIXEL is derived by the same condition as in MeshVertex, or the inputs would not match its
// outputs. A hologram replaces the sampled texel with the vertex colour, scaled from 0.35 where
// the surface faces the eye to 1.45 at its rim, then by moving scan lines between 0.3 and 1.
const char* GlShaderSources::MeshFragment() {
  return R"(
#if defined(TEXTURED) || defined(HOLOGRAM)
#define PER_PIXEL
#endif
in vec4 vColor;
out vec4 fragColor;
#ifdef PER_PIXEL
uniform sampler2D uTex;
uniform vec3 uFogColor;
uniform float uTime;
in vec2 vUV;
in vec3 vEmission;
in float vFog;
#endif
#ifdef HOLOGRAM
in float vRim;
#endif
void main() {
#ifndef PER_PIXEL
  fragColor = vColor;
#else
  vec4 c = texture(uTex, vUV) * vColor;
#ifdef HOLOGRAM
  float scan = 0.65 + 0.35 * sin(gl_FragCoord.y * 0.9 - uTime * 8.0);
  c.rgb = vColor.rgb * (0.35 + 1.1 * vRim * vRim) * scan;
  c.a = vColor.a;
#endif
  c.rgb += vEmission;
#ifdef ADDITIVE
  c.rgb *= c.a * vFog;
#else
  c.rgb = mix(uFogColor, c.rgb, vFog);
#endif
  fragColor = c;
#endif
}
)";
}

// The sky is a low-poly dome around the eye with its gradient worked out per
// vertex; pixels only sample "_Tex".
const char* GlShaderSources::SkyVertex() {
  // Writing w as z makes the depth exactly 1 after the divide, so the depth test has to accept
  // equality with a buffer cleared to 1. The height e runs from -1 to 1 and maps to v, so the
  // horizon lands on 0.5; the clamp keeps the poles off the texture's edge, where repeat wrapping
  // would blend in the opposite one. A rotation of 90 degrees shifts u by 0.25.
  return R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUV;
uniform mat4 uViewRotProj;  // projection x view without the translation
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform float uRotation;  // degrees
uniform vec4 uTint;
out vec2 vUV;
out vec3 vColor;
void main() {
  vec4 p = uViewRotProj * vec4(aPos, 1.0);
  gl_Position = p.xyww;  // on the far plane
  float e = normalize(aPos).y;
  vec3 g = e >= 0.0 ? mix(uHorizon, uTop, pow(smoothstep(0.0, 1.0, e), 0.6))
                    : mix(uHorizon, uBottom, smoothstep(0.0, 0.25, -e));
  vColor = g * uTint.rgb;
  vUV = vec2(aUV.x + uRotation / 360.0, clamp(e * 0.5 + 0.5, 0.002, 0.998));
}
)";
}

const char* GlShaderSources::SkyFragment() {
  return R"(
uniform sampler2D uTex;
in vec2 vUV;
in vec3 vColor;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  fragColor = vec4(vColor * texture(uTex, vUV).rgb, 1.0);
#else
  fragColor = vec4(vColor, 1.0);
#endif
}
)";
}

// Maps screen pixels to clip space with y growing upwards: in a viewport of 0, 0, 800, 600 the
// point (400, 150) becomes (0, -0.5).
const char* GlShaderSources::UiVertex() {
  return R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec4 uViewport;  // x, y, width, height in screen pixels
out vec2 vUV;
out vec4 vColor;
void main() {
  gl_Position = vec4((aPos - uViewport.xy) / uViewport.zw * 2.0 - 1.0, 0.0, 1.0);
  vUV = aUV;
  vColor = aColor;
}
)";
}

// Alpha-only textures sample as white with their coverage in alpha, so glyphs take the vertex
// colour: coverage 0.5 under a vertex alpha of 0.8 gives 0.4. A discarded fragment leaves the
// stencil untouched.
const char* GlShaderSources::UiFragment() {
  return R"(
uniform sampler2D uTex;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 c = texture(uTex, vUV) * vColor;
#else
  vec4 c = vColor;
#endif
#ifdef MASK
  // Only the shape's visible pixels mark the stencil.
  if (c.a < 0.01) discard;
#endif
  fragColor = c;
}
)";
}

}  // namespace engine
