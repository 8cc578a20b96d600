/*
 * Runs the checks in a fixed order and hands back the first complaint as finished text. Each
 * helper builds its whole message, final newline included, or an empty string when its check
 * passes, so the caller can print the result as it is.
 */
#include "app/StartChecks.h"

#include "engine/platform/AssetPath.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Font.h"

namespace app {
namespace {

// Without its tables and sounds the game would play on empty.
std::string MissingData() {
  // The first absent asset ends the search, so the message names one file even when several are
  // gone.
  for (const char* asset : {"data/WorldData.json", "config/GameConfig_1.0.json", "audio/sounds.txt"}) {
    if (!engine::AssetPath::Find(asset).empty()) continue;
    return std::string("boxfling: the game's data is missing (no ") + asset + "). Looked in " +
           engine::AssetPath::WhereLooked() + ".\nReinstall the game, or set BOXFLING_ASSET_DIR to its data folder.\n";
  }
  return {};
}

// Every text would be empty: say which fonts to install rather than show blank screens.
std::string NoFont() {
  if (engine::Font::Default()->usable()) return {};
  return "boxfling: no usable font found. Install the packages fonts-lato, fonts-noto-core, fonts-noto-cjk,\n"
         "fonts-droid-fallback and fonts-material-design-icons-iconfont, or put the font files in a folder\n"
         "fontconfig reads (such as ~/.local/share/fonts).\n";
}

// A folder given with --data-dir settles the matter: Default() is not asked then, and an unset
// HOME does no harm.
std::string NoDataFolder(const LaunchFlags& flags) {
  if (!flags.dataDir.empty() || !engine::DataFolder::Default().empty()) return {};
  return "boxfling: there is no home folder (HOME is unset) to keep the saved game in.\n"
         "Pass --data-dir DIR with a folder of your own.\n";
}

}  // namespace

std::string StartChecks::Problem(const LaunchFlags& flags) {
  // An earlier problem hides the later ones: with an asset missing, the fonts are not looked at.
  std::string problem = MissingData();
  if (problem.empty()) problem = NoFont();
  if (problem.empty()) problem = NoDataFolder(flags);
  return problem;
}

}  // namespace app
