#include <gtest/gtest.h>

#include "engine/core/JsonRecord.h"

using namespace engine;
namespace json = engine::json;

namespace {

enum class Kind { None = 0, Mine = 1, Drone = 4 };

struct Inner {
  int count = 7;
  std::string label = "x";
  JSON_FIELDS(Inner, count, label)
};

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
  o.table[5] = 50;
  o.table[2] = 20;
  EXPECT_EQ(json::ToJsonText(o),
            R"({"level":1,"ratio":0.1,"flag":true,"kind":1,"list":[1,2],"inner":{"count":7,"label":"x"},)"
            R"("table":{"m_keys":[5,2],"m_values":[50,20]}})");
}

TEST(JsonRecordTest, ReadingFollowsTheRecordRules) {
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
    if (!r) continue;
    EXPECT_EQ(r->level, c.level) << c.name;
    EXPECT_EQ(r->inner.count, c.innerCount) << c.name;
    EXPECT_EQ(r->kind, c.kind) << c.name;
  }
}

TEST(JsonRecordTest, KeyedTablesRoundTripInInsertionOrder) {
  Outer o;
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
  EXPECT_EQ(partial->table.Count(), 1);
}

TEST(JsonRecordTest, InvalidUtf8IsReplacedNotThrown) {
  Inner i;
  i.label = std::string("bad\xff\xfe", 5);
  std::string text;
  EXPECT_NO_THROW(text = json::ToJsonText(i));
  EXPECT_TRUE(json::FromJsonText<Inner>(text).has_value());
}

}  // namespace
