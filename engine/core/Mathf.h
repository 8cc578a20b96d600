#pragma once
// Scalar helpers with the semantics the game's arithmetic expects.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;  // the nearest float: 180 / PI in floats is one step short
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = __builtin_inff();

float Clamp(float v, float mn, float mx);
int Clamp(int v, int mn, int mx);
// a + b held to the int range, for counters fed by saved or remote values.
int SaturatingAdd(int a, int b);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float LerpAngle(float a, float b, float t);
float InverseLerp(float a, float b, float v);  // clamped; 0 when a == b
float Repeat(float t, float length);
float PingPong(float t, float length);
float MoveTowards(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);
bool Approximately(float a, float b);
float Sign(float v);  // 1 for zero, as in the engine the game was first made on
float SmoothStep(float from, float to, float t);
// Halves to even, as the game's rounding does.
int RoundToInt(float v);
float Round(float v);
int FloorToInt(float v);
int CeilToInt(float v);

}  // namespace engine::Mathf
