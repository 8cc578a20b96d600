/*
 * Turns numbers and "{0:F2}" style templates into text. FormatComposite copies literal text and
 * passes floating-point and formatted integer arguments to ToString, which picks between General,
 * FormatFixed and Custom. Those three take their digits from RoundedDigits, so rounding is decided
 * in one place. It works on the absolute value, leaving the sign to its callers, and needs a
 * finite value, so NaN and infinities become words before it is reached.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Decimal digits of |v| rounded half away from zero to `decimals` places.
// Returns integer digits and fraction digits separately.
void RoundedDigits(double v, int decimals, std::string& intPart, std::string& fracPart) {
  // The exact binary value with 40 places beyond the rounding one, far beyond any
  // float's; to_chars never reads the C locale, so the point is always '.'.
  // Room for a double's 309 integer digits, the point and the places.
  const int places = decimals + 40;
  std::string s(static_cast<size_t>(312 + places), '\0');
  auto [end, ec] = std::to_chars(s.data(), s.data() + s.size(), std::fabs(v), std::chars_format::fixed, places);
  s.resize(ec == std::errc{} ? static_cast<size_t>(end - s.data()) : 0);
  size_t dot = s.find('.');
  if (dot == std::string::npos) s = "0." + std::string(static_cast<size_t>(places), '0'), dot = 1;
  std::string ip = s.substr(0, dot);
  std::string fp = s.substr(dot + 1);
  // The first dropped digit alone decides: 2.5 at 0 places drops a 5 and becomes 3, 0.125 at 2
  // places becomes 0.13. `decimals` must not be negative.
  bool roundUp = fp[static_cast<size_t>(decimals)] >= '5';
  fp.resize(static_cast<size_t>(decimals));
  std::string digits = ip + fp;
  // Carries through nines: 9.99 at 1 place keeps "99", which turns to "00", and the inserted 1
  // gives "100", split below into "10" and "0".
  if (roundUp) {
    int k = static_cast<int>(digits.size()) - 1;
    while (k >= 0) {
      if (digits[static_cast<size_t>(k)] == '9') {
        digits[static_cast<size_t>(k)] = '0';
        --k;
      } else {
        ++digits[static_cast<size_t>(k)];
        break;
      }
    }
    if (k < 0) digits.insert(digits.begin(), '1');
  }
  intPart = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
  fracPart = digits.substr(digits.size() - static_cast<size_t>(decimals));
  size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
}

// Lets callers drop the minus when rounding leaves nothing: -0.04 at one place prints "0.0". An
// empty part counts as zeros.
bool AllZero(const std::string& a, const std::string& b) {
  return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

// Expects bare digits without a sign. A comma follows a digit when the count still to come is a
// non-zero multiple of three, so "1234567" gives "1,234,567".
std::string GroupThousands(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[static_cast<size_t>(i)];
    int rest = n - 1 - i;
    if (rest > 0 && rest % 3 == 0) out += ',';
  }
  return out;
}

std::string General(double v, int precision) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return "0";
  // Rounded half away from zero on the exact value (printf's %e rounds to even).
  int exp10 = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  // Places that keep `precision` digits in all: at 7 digits, 0.00012 has exponent -4 and needs 10
  // places, while 123456789 has exponent 8 and gets -2, so its last two integer digits are rounded
  // away.
  int decimals = precision - 1 - exp10;
  std::string ip, fp;
  if (decimals >= 0) {
    RoundedDigits(v, decimals, ip, fp);
  } else {
    // Rounds left of the point by scaling down and putting zeros back: 123456789 becomes
    // 1234567.89, then "1234568", then "123456800".
    double scaled = std::fabs(v) / std::pow(10.0, -decimals);
    RoundedDigits(scaled, 0, ip, fp);
    ip += std::string(static_cast<size_t>(-decimals), '0');
  }
  std::string digits = (ip == "0" ? "" : ip) + fp;
  size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  // Position of the decimal point relative to the significant digits.
  int pointPos = static_cast<int>(ip == "0" ? 0 : ip.size()) - static_cast<int>(first);
  // Cut to length because rounding can add a digit: 9.99999999 at 7 digits comes back as "10" and
  // "000000", eight digits.
  std::string sig = digits.substr(first, static_cast<size_t>(precision));
  while (sig.size() > 1 && sig.back() == '0') sig.pop_back();
  int exponent = pointPos - 1;
  std::string sign = v < 0 ? "-" : "";
  // At 7 digits, 1234567 prints in full but 12345678 as "1.234568E+07"; 0.0001 stays plain and
  // 0.00001 becomes "1E-05".
  if (exponent >= precision || exponent < -4) {
    std::string mant = sig.substr(0, 1);
    if (sig.size() > 1) mant += "." + sig.substr(1);
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e.insert(e.begin(), '0');
    return sign + mant + "E" + (exponent < 0 ? "-" : "+") + e;
  }
  if (exponent < 0) return sign + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + sig;
  std::string intDigits = sig.substr(0, std::min(sig.size(), static_cast<size_t>(exponent + 1)));
  while (static_cast<int>(intDigits.size()) < exponent + 1) intDigits += '0';
  std::string frac = sig.size() > static_cast<size_t>(exponent + 1) ? sig.substr(static_cast<size_t>(exponent + 1)) : "";
  return sign + intDigits + (frac.empty() ? "" : "." + frac);
}

// Custom numeric formats made of '0' (digit), '#' (optional digit), '.', ','
// and literal text around them.
std::string Custom(double v, std::string_view f) {
  // Text before the first and after the last pattern character is literal: "0.0 m" puts " m" after
  // the number. A format without '0' or '#' comes back unchanged, without the value.
  size_t start = f.find_first_of("0#");
  if (start == std::string_view::npos) return std::string(f);
  size_t end = f.find_last_of("0#.,");
  std::string prefix(f.substr(0, start));
  std::string suffix(f.substr(end + 1));
  std::string_view body = f.substr(start, end - start + 1);
  size_t dot = body.find('.');
  std::string_view ib = body.substr(0, dot);
  std::string_view fb = dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);
  int minInt = 0;
  bool group = false;
  for (char c : ib) {
    if (c == '0') ++minInt;
    if (c == ',') group = true;
  }
  int maxFrac = 0, minFrac = 0;
  // A '0' makes every place up to it mandatory: "0.0#" shows one or two decimals, "0.#0" always
  // two.
  for (char c : fb) {
    if (c == '0' || c == '#') ++maxFrac;
    if (c == '0') minFrac = maxFrac;
  }
  std::string ip, fp;
  RoundedDigits(v, maxFrac, ip, fp);
  while (static_cast<int>(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
  // With no '0' before the point, a zero integer part vanishes: 0.5 under "#.##" gives ".5".
  if (ip == "0" && minInt == 0) ip = "";
  while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
  // Grouping follows the padding so that added zeros are grouped too: 42 under "0,000" gives
  // "0,042".
  if (group) ip = GroupThousands(ip);
  std::string out = ip;
  if (!fp.empty()) out += "." + fp;
  bool negative = v < 0 && !AllZero(ip, fp);
  return prefix + (negative ? "-" : "") + out + suffix;
}

}  // namespace

std::string FormatFixed(double v, int decimals) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  std::string ip, fp;
  RoundedDigits(v, decimals, ip, fp);
  bool negative = v < 0 && !AllZero(ip, fp);
  return (negative ? "-" : "") + ip + (decimals > 0 ? "." + fp : "");
}

std::string ToString(float v) { return General(v, 7); }
std::string ToString(double v) { return General(v, 15); }
std::string ToString(int v) { return std::to_string(v); }
std::string ToString(long long v) { return std::to_string(v); }

std::string ToString(double v, std::string_view format, bool isFloat) {
  if (!std::isfinite(v)) return General(v, 7);
  if (format.empty() || format == "G" || format == "g") return isFloat ? General(v, 7) : General(v, 15);
  char k = format[0];
  // A listed letter, alone or followed by a digit, is a standard format; anything else, such as
  // "0.0", is read as a custom pattern.
  bool standard = format.size() <= 3 && std::string_view("FfNnGgDdPp").find(k) != std::string_view::npos &&
                  (format.size() == 1 || (format[1] >= '0' && format[1] <= '9'));
  if (standard) {
    int n = format.size() > 1 ? std::atoi(std::string(format.substr(1)).c_str()) : -1;
    switch (k) {
      case 'F':
      case 'f': return FormatFixed(v, n < 0 ? 2 : n);
      case 'N':
      case 'n': {
        std::string s = FormatFixed(v, n < 0 ? 2 : n);
        // The sign is set aside because GroupThousands would count it as a digit and turn
        // "-123456" into "-,123,456".
        bool neg = !s.empty() && s[0] == '-';
        if (neg) s.erase(0, 1);
        size_t dot = s.find('.');
        std::string ip = s.substr(0, dot);
        std::string rest = dot == std::string::npos ? "" : s.substr(dot);
        std::string out = neg ? "-" : "";
        out += GroupThousands(ip);
        out += rest;
        return out;
      }
      case 'G':
      case 'g': return General(v, n <= 0 ? (isFloat ? 7 : 15) : n);
      case 'D':
      case 'd': {
        std::string s = FormatFixed(v, 0);
        // The minus comes off before padding, so "D3" counts digits only and -7 gives "-007".
        bool neg = !s.empty() && s[0] == '-';
        if (neg) s.erase(0, 1);
        while (static_cast<int>(s.size()) < n) s.insert(s.begin(), '0');
        return (neg ? "-" : "") + s;
      }
      case 'P':
      case 'p': return FormatFixed(v * 100.0, n < 0 ? 2 : n) + " %";
    }
  }
  return Custom(v, format);
}

std::string ToString(long long v, std::string_view format) {
  if (format.empty()) return std::to_string(v);
  return ToString(static_cast<double>(v), format);
}

std::string FormatComposite(std::string_view f, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(f.size() + 16);
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '{') {
      if (i + 1 < f.size() && f[i + 1] == '{') {
        out += '{';
        ++i;
        continue;
      }
      size_t close = f.find('}', i);
      if (close == std::string_view::npos) {
        out += f.substr(i);
        break;
      }
      std::string_view placeholder = f.substr(i + 1, close - i - 1);
      // The colon is split off first, so commas in the format are not taken for a width:
      // "{0:#,##0}" has head "0", while "{0,8:F2}" has index 0, width 8 and format "F2".
      size_t colon = placeholder.find(':');
      std::string_view head = placeholder.substr(0, colon);
      std::string_view fmt = colon == std::string_view::npos ? std::string_view{} : placeholder.substr(colon + 1);
      size_t comma = head.find(',');
      int width = comma == std::string_view::npos ? 0 : std::atoi(std::string(head.substr(comma + 1)).c_str());
      size_t index = static_cast<size_t>(std::atoi(std::string(head.substr(0, comma)).c_str()));
      std::string text;
      // An index past the arguments, or a negative one, which the cast makes huge, leaves the text
      // empty; the width still applies.
      if (index < args.size()) {
        const FormatArg& a = args[index];
        switch (a.kind) {
          case FormatArg::Kind::Int: text = fmt.empty() ? std::to_string(a.i) : ToString(a.i, fmt); break;
          case FormatArg::Kind::Float: text = ToString(a.d, fmt, true); break;
          case FormatArg::Kind::Double: text = ToString(a.d, fmt, false); break;
          case FormatArg::Kind::String: text = a.s; break;
        }
      }
      // A positive width right-aligns and a negative one left-aligns: 42 gives "   42" at 5 and
      // "42   " at -5. Longer text is not cut.
      if (width > 0 && static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
      if (width < 0 && static_cast<int>(text.size()) < -width) text.append(static_cast<size_t>(-width) - text.size(), ' ');
      out += text;
      i = close;
    } else if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
      out += '}';
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace engine
