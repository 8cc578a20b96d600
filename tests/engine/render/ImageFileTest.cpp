#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/ImageFile.h"
#include "support/EngineHarness.h"

using engine::ImageFile;

namespace {

// A screenshot that did not reach the disk must not be reported as written:
// the game then exits 1 instead of 0.
TEST(ImageFile, APngIsWrittenWholeOrReportedAsNotWritten) {
  const int w = 64, h = 32;
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 + i / 13);
  testing_support::TempDir dir;
  const std::filesystem::path good = dir.path() / "shot.png";
  ASSERT_TRUE(ImageFile::WritePng(good, w, h, pixels.data()));
  int rw = 0, rh = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ImageFile::ReadRGBA(good, rw, rh, back));
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  EXPECT_EQ(back, pixels);

  EXPECT_FALSE(ImageFile::WritePng("/dev/full", w, h, pixels.data())) << "every write fails with no space";
  EXPECT_FALSE(ImageFile::WritePng(dir.path() / "missing" / "shot.png", w, h, pixels.data()));
  EXPECT_FALSE(ImageFile::WritePng(dir.path(), w, h, pixels.data())) << "a folder";
}

}  // namespace
