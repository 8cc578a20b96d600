/*
 * Pins the random generator to known outputs, then checks the range helpers and state files that
 * build on it. Seeded sequences must stay the same number for number, because other expectations
 * here are worked out from them. Two generators with one seed show how many draws a helper takes:
 * if their next values agree, both have used the same number. After a failed load, the generator
 * is compared with a fresh one of the same seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/platform/DataFolder.h"
#include "game/core/CollectionExtensions.h"
#include "game/core/MTRandom.h"
#include "game/core/Utilities.h"
#include "support/EngineHarness.h"

using namespace game;

namespace {

TEST(MTRandomTest, MatchesTheReferenceOutputs) {
  MTRandom def;
  // These are the standard 32-bit Mersenne Twister values; a default-constructed std::mt19937
  // starts with the same number.
  EXPECT_EQ(def.NextUInt(), 3499211612u);
  EXPECT_EQ(def.NextUInt(), 581869302u);
  EXPECT_EQ(def.NextUInt(), 3890346734u);

  MTRandom one(1);
  EXPECT_EQ(one.NextUInt(), 1791095845u);
  EXPECT_EQ(one.NextUInt(), 4282876139u);
  EXPECT_EQ(one.NextUInt(), 3093770124u);

  MTRandom ints(1);
  // NextInt is the unsigned output shifted right by one bit, so it is never negative: 1791095845 /
  // 2 gives 895547922.
  EXPECT_EQ(ints.NextInt(), 895547922);
  EXPECT_EQ(ints.NextInt(), 2141438069);
  EXPECT_EQ(ints.NextInt(), 1546885062);

  // The reference's init_by_array({0x123, 0x234, 0x345, 0x456}) output.
  MTRandom byArray(std::vector<uint32_t>{0x123, 0x234, 0x345, 0x456});
  EXPECT_EQ(byArray.NextUInt(), 1067595299u);
  EXPECT_EQ(byArray.NextUInt(), 955945823u);
}

TEST(MTRandomTest, SequenceSurvivesBlockRegenerationIdentically) {
  MTRandom a(7), b(7);
  // The state is a block of 624 words that is regenerated when used up, so 2000 draws cross that
  // point several times.
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(a.NextUInt(), b.NextUInt());
}

TEST(MTRandomTest, RangeDrawsIncludeBothEnds) {
  MTRandom r(1);
  // The draw is taken modulo max - min + 1, which makes both ends possible: 895547922 % 10 = 2,
  // then 2141438069 % 10 = 9.
  EXPECT_EQ(Utilities::RandomRange(r, 0, 9), 2);
  EXPECT_EQ(Utilities::RandomRange(r, 0, 9), 9);
  EXPECT_EQ(Utilities::RandomRange(r, 0, 9), 2);

  MTRandom a(3), b(3);
  EXPECT_EQ(Utilities::RandomRange(a, 5, 5), 5);
  b.NextInt();
  EXPECT_EQ(a.NextInt(), b.NextInt()) << "a one-value range still consumes its draw";

  MTRandom c(3), d(3);
  EXPECT_EQ(Utilities::RandomRange(c, 9, 4), 9) << "an empty range gives min";
  d.NextInt();
  EXPECT_EQ(c.NextInt(), d.NextInt());

  MTRandom u(11);
  for (int i = 0; i < 200; ++i) {
    // The upper bound is the first argument here, unlike in RandomRange.
    uint32_t v = u.NextUIntInRange(7, 3);
    EXPECT_GE(v, 3u);
    EXPECT_LE(v, 7u);
  }
  EXPECT_EQ(u.NextUIntUpTo(0), 0u);
}

TEST(MTRandomTest, FloatRangeMovesInDecimalSteps) {
  // The step is 1 for zeroes 0, 0.1 for 1 and 0.05 for 2, so it is not a power of ten. The ends
  // are rounded inwards to whole steps: 0.15 to 0.45 leaves 0.2 to 0.4.
  struct Case {
    float min, max;
    int zeroes;
    std::vector<float> allowed;
  } cases[] = {
      {0.15f, 0.45f, 1, {0.2f, 0.3f, 0.4f}},
      {0.5f, 1.5f, 1, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}},
      {1.0f, 1.1f, 2, {1.0f, 1.05f, 1.1f}},
      {2.2f, 4.9f, 0, {3.0f, 4.0f}},
  };
  for (auto& c : cases) {
    MTRandom r(5);
    std::set<float> seen;
    for (int i = 0; i < 500; ++i) {
      float v = Utilities::RandomRangeF(r, c.min, c.max, c.zeroes);
      bool ok = false;
      for (float a : c.allowed) ok |= std::fabs(a - v) < 1e-5f;
      ASSERT_TRUE(ok) << v << " from [" << c.min << ", " << c.max << "] zeroes " << c.zeroes;
      seen.insert(v);
    }
    // Equal sizes mean that every allowed value was drawn and that each step always gives exactly
    // the same float.
    EXPECT_EQ(seen.size(), c.allowed.size());
  }
}

TEST(MTRandomTest, LevelGeneratorChoiceDrawsBeforeIndexing) {
  std::vector<int> items{10, 20, 30};
  MTRandom r(1);  // NextInt: 895547922 % 3 = 0, 2141438069 % 3 = 2
  EXPECT_EQ(CollectionExtensions::GetRandom(items, &r), 10);
  EXPECT_EQ(CollectionExtensions::GetRandom(items, &r), 30);
}

TEST(MTRandomTest, StateFilesRoundTripAndFailuresKeepTheState) {
  testing_support::TempDir dir;
  auto path = (dir.path() / "mt.xml").string();
  MTRandom a(99);
  // One draw before saving moves the generator off its start, so the position has to survive the
  // round trip as well as the words.
  a.NextUInt();
  a.saveState(path);
  MTRandom b = MTRandom::FromStateFile(path);
  EXPECT_EQ(a.NextUInt(), b.NextUInt());

  MTRandom c(4);
  try {
    c.loadState((dir.path() / "missing.xml").string());
    FAIL() << "expected a load failure";
  } catch (const MTRandomLoadStateException& e) {
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(std::string(e.what()).rfind("Failed to load generator state in MTRandom.loadState:", 0), 0u);
  }
  MTRandom fresh(4);
  EXPECT_EQ(c.NextUInt(), fresh.NextUInt());
}

// A state file whose index lies outside the words is refused, not drawn from.
TEST(MTRandomTest, StateFileWithAnIndexOutsideTheWordsIsRefused) {
  testing_support::TempDir dir;
  auto path = (dir.path() / "mt.xml").string();
  MTRandom(7).saveState(path);
  std::string text;
  ASSERT_TRUE(engine::AtomicFile::Read(path, text));
  // 5 and 13 are the lengths of the opening tags, so the offsets point at the content. The word
  // found is the first in the file.
  const size_t at = text.find("<mti>") + 5, len = text.find("</mti>") - at;
  const size_t wordAt = text.find("<unsignedInt>") + 13, wordLen = text.find("</unsignedInt>") - wordAt;
  // The index may run from 0 to 625. The rows with a firstWord keep the index at 624, which is
  // valid, so the word decides: it must be a whole number that fits 32 bits, and 4294967295 is the
  // largest.
  struct Case {
    const char* mti;
    bool loads;
    const char* firstWord = nullptr;  // null: as saved
  } cases[] = {{"-1", false},   {"626", false},      {"100000", false}, {"99999999999", false}, {"12abc", false},
               {"0", true},     {"625", true},       {"624", false, "4294967296"},  {"624", false, "-1"},
               {"624", false, "7x"}, {"624", true, "4294967295"}};
  for (const Case& c : cases) {
    std::string edited = text;
    // Both offsets come from the unedited text. Replacing the word first keeps the index offset
    // valid as long as the mti element stands before the words.
    if (c.firstWord) edited.replace(wordAt, wordLen, c.firstWord);
    edited.replace(at, len, c.mti);
    ASSERT_TRUE(engine::AtomicFile::Write(path, edited));
    MTRandom r(4);
    bool threw = false;
    try {
      r.loadState(path);
    } catch (const MTRandomLoadStateException& e) {
      threw = true;
      EXPECT_EQ(std::string(e.what()).rfind("Failed to load generator state in MTRandom.loadState:\n", 0), 0u);
    }
    EXPECT_EQ(threw, !c.loads) << c.mti;
    // A refused file must leave the generator as seeded, so its first draw equals that of a new
    // one. After an accepted file, one draw is made from the loaded state.
    if (threw) EXPECT_EQ(r.NextUInt(), MTRandom(4).NextUInt()) << c.mti;
    else r.NextUInt();
  }
}

}  // namespace
