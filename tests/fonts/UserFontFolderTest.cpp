// The game on a machine whose fonts are not where Debian puts them. Each test
// runs in a process of its own (CTest starts one per test), so the font set
// chosen here is the one the game's first text looks up.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

namespace {

using testing_support::TempDir;

// A fontconfig setup that reads only the user's font folder, under `home`.
void UseOnlyTheUsersFontFolder(const std::filesystem::path& home) {
  std::filesystem::create_directories(home / ".local/share/fonts");
  std::ofstream(home / "fonts.conf") << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                     << "<fontconfig><dir>~/.local/share/fonts</dir><cachedir>"
                                     << (home / "fc-cache").string() << "</cachedir></fontconfig>\n";
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  setenv("FONTCONFIG_FILE", (home / "fonts.conf").c_str(), 1);
}

TEST(UserFonts, TheGameDrawsItsLabelsWithFontsFoundOnlyInTheUsersFontFolder) {
  TempDir home;
  UseOnlyTheUsersFontFolder(home.path());
  const std::filesystem::path userFonts = home.path() / ".local/share/fonts";
  for (const char* file : {"lato/Lato-Regular.ttf", "lato/Lato-Bold.ttf", "lato/Lato-Black.ttf",
                           "material-design-icons-iconfont/MaterialIcons-Regular.ttf"}) {
    const std::filesystem::path from = std::filesystem::path("/usr/share/fonts/truetype") / file;
    ASSERT_TRUE(std::filesystem::exists(from)) << from;
    std::filesystem::copy_file(from, userFonts / from.filename());
  }

  testing_support::GameHarness game;
  ASSERT_GE(game.StepUntilPlaying(), 0);
  game.Step(30);
  int labels = 0;
  for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
    if (!text->gameObject()->activeInHierarchy() || text->text.empty()) continue;
    bool drawn = !text->layout().glyphs().empty();
    for (const auto& glyph : text->layout().glyphs()) {
      if (!glyph.face) continue;  // an inline icon
      EXPECT_EQ(glyph.face->path().rfind(userFonts.string(), 0), 0u) << text->text << ": " << glyph.face->path();
      drawn = drawn && glyph.index != 0;
    }
    EXPECT_TRUE(drawn) << "\"" << text->text << "\" is not drawn in a real glyph";
    ++labels;
  }
  EXPECT_GT(labels, 0);
}

}  // namespace
