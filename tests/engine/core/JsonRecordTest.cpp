/*
 * Checks two layers of the JSON code: records declared with JSON_FIELDS, which are written to text
 * and read back, and the Json object that Parse returns. The record tests start from fields with
 * known defaults, so a value that was ignored or refused shows up as the default still standing.
 * The later tests build large, deeply nested or odd texts and look at member order, lookup, depth
 * and speed. Members keep the order in which they first came, and several tests rely on that.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/core/JsonRecord.h"

using namespace engine;
namespace json = engine::json;

namespace {

// Drone is 4, not the next number after Mine, so reading 4 shows that the enumerator's own number
// is used and not its position.
enum class Kind { None = 0, Mine = 1, Drone = 4 };

struct Inner {
  int count = 7;
  std::string label = "x";
  JSON_FIELDS(Inner, count, label)
};

// The defaults checked after reading are not zero (level 1, inner.count 7, Mine), so a kept
// default can be told from a field that was reset. The order in JSON_FIELDS is the order expected
// in the text.
struct Outer {
  int level = 1;
  float ratio = 0.1f;
  bool flag = true;
  Kind kind = Kind::Mine;
  std::vector<int> list{1, 2};
  Inner inner;
  OrderedMap<int, int> table;
  JSON_FIELDS(Outer, level, ratio, flag, kind, list, inner, table)
};

TEST(JsonRecordTest, WritesFieldsInDeclarationOrderCompactly) {
  Outer o;
  // Key 5 goes in before key 2, so a table that sorted its keys would give [2,5] and fail.
  o.table[5] = 50;
  o.table[2] = 20;
  EXPECT_EQ(json::ToJsonText(o),
            R"({"level":1,"ratio":0.1,"flag":true,"kind":1,"list":[1,2],"inner":{"count":7,"label":"x"},)"
            R"("table":{"m_keys":[5,2],"m_values":[50,20]}})");
}

TEST(JsonRecordTest, ReadingFollowsTheRecordRules) {
  // The last three columns are what the record holds after reading. Where the text doesn't set a
  // field, the column repeats the default from Outer or Inner.
  struct Case {
    const char* name;
    const char* text;
    bool ok;
    int level;
    int innerCount;
    Kind kind;
  } cases[] = {
      {"missing members keep defaults", R"({"flag":false})", true, 1, 7, Kind::Mine},
      {"unknown members are ignored", R"({"level":4,"nope":[1,2,3]})", true, 4, 7, Kind::Mine},
      {"wrong type keeps the default", R"({"level":"four","inner":{"count":"x"}})", true, 1, 7, Kind::Mine},
      {"nested record partially given", R"({"inner":{"label":"y"}})", true, 1, 7, Kind::Mine},
      {"nested record value", R"({"inner":{"count":3}})", true, 1, 3, Kind::Mine},
      {"enumeration as integer", R"({"kind":4})", true, 1, 7, Kind::Drone},
      {"integral float accepted for int", R"({"level":2.0})", true, 2, 7, Kind::Mine},
      {"fractional float refused for int", R"({"level":2.5})", true, 1, 7, Kind::Mine},
      {"invalid JSON fails", R"({"level":3)", false, 1, 7, Kind::Mine},
      {"array top level fails", R"([1,2])", false, 1, 7, Kind::Mine},
      {"string top level fails", R"("text")", false, 1, 7, Kind::Mine},
  };
  for (auto& c : cases) {
    auto r = json::FromJsonText<Outer>(c.text);
    EXPECT_EQ(r.has_value(), c.ok) << c.name;
    // A failed read gives no record to look into, and the check above has already judged it.
    if (!r) continue;
    EXPECT_EQ(r->level, c.level) << c.name;
    EXPECT_EQ(r->inner.count, c.innerCount) << c.name;
    EXPECT_EQ(r->kind, c.kind) << c.name;
  }
}

TEST(JsonRecordTest, KeyedTablesRoundTripInInsertionOrder) {
  Outer o;
  // 9, 3, 6 is neither rising nor falling, so sorting in either direction would be noticed.
  o.table[9] = 1;
  o.table[3] = 2;
  o.table[6] = 3;
  auto back = json::FromJsonText<Outer>(json::ToJsonText(o));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->table.Keys(), (std::vector<int>{9, 3, 6}));
  EXPECT_EQ(back->table.Values(), (std::vector<int>{1, 2, 3}));
  // Mismatched lists pair up as far as both go.
  auto partial = json::FromJsonText<Outer>(R"({"table":{"m_keys":[1,2,3],"m_values":[10]}})");
  ASSERT_TRUE(partial);
  // Three keys meet one value: key 1 takes 10, and keys 2 and 3 are dropped for want of a value.
  EXPECT_EQ(partial->table.Count(), 1);
}

TEST(JsonRecordTest, InvalidUtf8IsReplacedNotThrown) {
  Inner i;
  // The length 5 covers the three letters and two bytes, 0xFF and 0xFE, that cannot occur in valid
  // UTF-8.
  i.label = std::string("bad\xff\xfe", 5);
  std::string text;
  EXPECT_NO_THROW(text = json::ToJsonText(i));
  EXPECT_TRUE(json::FromJsonText<Inner>(text).has_value());
}

// One field for each integer width and sign. The default 5 fits them all and is not among the
// numbers tried, so a 5 read back means the number was refused.
struct Widths {
  std::int8_t i8 = 5;
  std::uint8_t u8 = 5;
  int i32 = 5;
  unsigned u32 = 5;
  std::int64_t i64 = 5;
  std::uint64_t u64 = 5;
  JSON_FIELDS(Widths, i8, u8, i32, u32, i64, u64)
};

TEST(JsonRecordTest, IntegersOutsideTheFieldsRangeKeepTheDefault) {
  // One bit for each field, in the order of the got array below: bit 0 is i8 and bit 5 is u64.
  enum : unsigned { I8 = 1, U8 = 2, I32 = 4, U32 = 8, I64 = 16, U64 = 32 };
  struct Case {
    const char* number;
    const char* value;  // what a field that takes it holds, written back
    unsigned takenBy;
  } cases[] = {
      {"18446744073709551615", "18446744073709551615", U64},
      {"9223372036854775808", "9223372036854775808", U64},
      {"-9223372036854775808", "-9223372036854775808", I64},
      {"4294967296", "4294967296", I64 | U64},
      {"2147483648", "2147483648", U32 | I64 | U64},
      {"-2147483649", "-2147483649", I64},
      {"128", "128", U8 | I32 | U32 | I64 | U64},
      {"-1", "-1", I8 | I32 | I64},
      {"-129", "-129", I32 | I64},
      {"9.223372036854775808e18", "9223372036854775808", U64},
      {"1.8446744073709551616e19", "", 0},
      {"-2147483648.0", "-2147483648", I32 | I64},
  };
  for (const Case& c : cases) {
    // Puts the same number into all six fields, so a single text shows which types take it.
    const std::string text = std::string(R"({"i8":)") + c.number + R"(,"u8":)" + c.number + R"(,"i32":)" +
                             c.number + R"(,"u32":)" + c.number + R"(,"i64":)" + c.number + R"(,"u64":)" +
                             c.number + "}";
    auto r = json::FromJsonText<Widths>(text);
    // A number that doesn't fit costs only its own field; the record as a whole must still be
    // read.
    ASSERT_TRUE(r) << c.number;
    // Comparing as text lets signed and unsigned results share one array and shows the 8-bit
    // fields as numbers, not characters.
    const std::string got[] = {json::ToJsonText(r->i8),  json::ToJsonText(r->u8),  json::ToJsonText(r->i32),
                               json::ToJsonText(r->u32), json::ToJsonText(r->i64), json::ToJsonText(r->u64)};
    // For 128 the mask is 2+4+8+16+32 = 62. Bit 0 is clear, so i8 must still be 5 while the other
    // five hold 128.
    for (unsigned f = 0; f < 6; ++f)
      EXPECT_EQ(got[f], (c.takenBy & (1u << f)) ? c.value : "5") << c.number << " field " << f;
  }
}

// Nested(2, "1") gives [[1]].
std::string Nested(int depth, const std::string& innermost) {
  return std::string(static_cast<size_t>(depth), '[') + innermost + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonRecordTest, NestingDeeperThanTheLimitFailsLikeInvalidText) {
  // Brackets inside strings are text, not nesting.
  const std::string inString = "\"" + std::string(1000, '[') + "\\\"{\"";
  // Exactly the limit is accepted, although the string inside holds 1,000 more brackets. Its
  // escaped quote must not end the string, or the brace after it would count as nesting.
  EXPECT_FALSE(json::Parse(Nested(json::kMaxDepth, inString)).is_discarded());
  EXPECT_TRUE(json::Parse(Nested(json::kMaxDepth + 1, "1")).is_discarded());
  // Deep enough to exhaust the stack when copied, followed by another member.
  const std::string hostile = R"({"level":)" + Nested(100000, "") + R"(,"flag":false})";
  Outer fallback;
  // 9 differs from both the default and anything in the text, so a failed overwrite that reset or
  // partly filled the record would be seen.
  fallback.level = 9;
  EXPECT_FALSE(json::FromJsonOverwrite(hostile, fallback));
  EXPECT_EQ(fallback.level, 9);
  // The same depth made of objects instead of arrays. Every brace is closed, so depth is the only
  // reason to refuse it.
  std::string objects;
  for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
  objects += "1" + std::string(100000, '}');
  EXPECT_FALSE(json::FromJsonText<Outer>(objects).has_value());
}

}  // namespace

namespace {

// {"k0":0,"k1":1,...}: every member new, so each insert must find nothing.
std::string ManyMembers(int n) {
  // The closing brace is the last character; the duplicate test below overwrites it to append a
  // member.
  std::string text = "{";
  for (int i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return text + "}";
}

// A list searched on every insert made this quadratic: 100,000 members took
// seconds, a 4 MB answer minutes.
TEST(JsonRecordTest, ObjectsOfManyMembersParseInLinearTimeAndKeepTheirOrder) {
  const int n = 200000;
  const std::string text = ManyMembers(n);
  // The text is built before the clock starts, so only parsing is timed.
  const auto start = std::chrono::steady_clock::now();
  const json::Json j = json::Parse(text);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(j.is_object());
  ASSERT_EQ(j.size(), static_cast<size_t>(n));
  EXPECT_LT(seconds, 3.0);
  int i = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++i) {
    if (it.key() != "k" + std::to_string(i)) {
      ADD_FAILURE() << "member " << i << " is " << it.key();
      // Stops at the first misplaced member, since one shift would otherwise report every member
      // after it.
      break;
    }
  }
  EXPECT_EQ(j.at("k123456"), 123456);
  EXPECT_EQ(j.find("k" + std::to_string(n)), j.end());
  EXPECT_EQ(json::Dump(j), text);
}

// The index must follow every change: duplicates, erasing and growing past it.
TEST(JsonRecordTest, MemberLookupFollowsDuplicatesErasesAndCopies) {
  // Runs the same steps on a small and a larger object, as both must behave alike.
  for (int n : {3, 40}) {
    SCOPED_TRACE(n);
    std::string text = ManyMembers(n);
    // Turns the closing brace into a comma so that k1 can be given a second time. The later value
    // wins, but the member keeps its first place.
    text.back() = ',';
    text += "\"k1\":\"again\"}";
    json::Json j = json::Parse(text);
    ASSERT_EQ(j.size(), static_cast<size_t>(n)) << "a repeated name is one member";
    EXPECT_EQ(j["k1"], "again");
    EXPECT_EQ(j.begin().key(), "k0");
    EXPECT_EQ(std::next(j.begin()).key(), "k1") << "where it first came";
    EXPECT_EQ(j.erase("k0"), 1u);
    EXPECT_EQ(j.erase("k0"), 0u);
    j.erase(j.find("k2"));
    EXPECT_EQ(j.size(), static_cast<size_t>(n - 2));
    EXPECT_EQ(j.begin().key(), "k1");
    EXPECT_TRUE(j.contains("k1"));
    // With three members the last one is k2, which has just been erased.
    if (n > 3) {
      EXPECT_TRUE(j.contains("k" + std::to_string(n - 1)));
    }
    EXPECT_FALSE(j.contains("k2"));
    json::Json copy = j;
    // Changes to the copy must not reach j, whose k1 is still "again" below.
    copy["added"] = 1;
    copy["k1"] = 5;
    EXPECT_EQ(copy.size(), j.size() + 1);
    EXPECT_EQ(copy.at("k1"), 5);
    EXPECT_EQ(j.at("k1"), "again");
    EXPECT_EQ(std::prev(copy.end()).key(), "added");
    // Clearing must also empty the lookup, or the k1 added next could be taken for the old one.
    copy.clear();
    EXPECT_FALSE(copy.contains("k1"));
    copy["k1"] = 2;
    EXPECT_EQ(copy.size(), 1u);
  }
}

// The parser refuses half of a surrogate pair; the text is then read with
// U+FFFD in its place, and nothing else of it changes.
TEST(JsonRecordTest, ALoneSurrogateEscapeReadsAsTheReplacementCharacter) {
  // In a raw string the backslashes reach the parser as they stand. The member "escaped" has a
  // doubled backslash, so its ud800 is plain text and must stay.
  const std::string text =
      R"({"high":"x\ud800y","low":"\uDC00","pair":"\ud83d\ude00","escaped":"\\ud800","twice":"\ud800\ud800",)"
      R"("end":"\udbff","n":2})";
  const json::Json j = json::Parse(text);
  ASSERT_TRUE(j.is_object());
  const std::string replacement = "\xEF\xBF\xBD";
  EXPECT_EQ(j["high"], "x" + replacement + "y");
  EXPECT_EQ(j["low"], replacement);
  // A proper pair is joined: 0x10000 + (0x3D << 10) + 0x200 = U+1F600, these four bytes in UTF-8.
  EXPECT_EQ(j["pair"], "\xF0\x9F\x98\x80");
  EXPECT_EQ(j["escaped"], "\\ud800");
  EXPECT_EQ(j["twice"], replacement + replacement);
  EXPECT_EQ(j["end"], replacement);
  EXPECT_EQ(j["n"], 2);
  EXPECT_TRUE(json::Parse(R"({"a":"\ud800")").is_discarded()) << "a text still broken is refused";
}

}  // namespace
