#pragma once
// Number texts and composite formatting as the game's texts expect them:
// "{0}", "{0:F2}", "{0:0.0}", "{1:N0}" placeholders; floats in the general form
// with 7 significant digits ("1.9", never "1.9000001"); fixed and custom
// formats rounding halves away from zero.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct FormatArg {
  enum class Kind { Int, Float, Double, String } kind;
  long long i = 0;
  double d = 0;
  std::string s;

  FormatArg(const char* v) : kind(Kind::String), s(v ? v : "") {}
  FormatArg(std::string v) : kind(Kind::String), s(std::move(v)) {}
  FormatArg(std::string_view v) : kind(Kind::String), s(v) {}
  FormatArg(float v) : kind(Kind::Float), d(v) {}
  FormatArg(double v) : kind(Kind::Double), d(v) {}
  FormatArg(bool v) : kind(Kind::String), s(v ? "True" : "False") {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T v) : kind(Kind::Int), i(static_cast<long long>(v)) {}
  template <class T>
    requires std::is_enum_v<T>
  FormatArg(T v) : kind(Kind::Int), i(static_cast<long long>(v)) {}
};

std::string FormatComposite(std::string_view format, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view format, Args&&... args) {
  return FormatComposite(format, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

// General format: 7 significant digits for float, 15 for double.
std::string ToString(float v);
std::string ToString(double v);
std::string ToString(int v);
std::string ToString(long long v);
// One number with a format string: "F2", "N0", "D3", "G", "0.0", "0.", "#.##".
std::string ToString(double v, std::string_view format, bool isFloat = false);
std::string ToString(long long v, std::string_view format);

// Fixed decimals, halves away from zero on the exact value.
std::string FormatFixed(double v, int decimals);

}  // namespace engine
