#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The app's persistent data folder: `--data-dir`, else $XDG_DATA_HOME/boxfling,
// else ~/.local/share/boxfling.
class DataFolder {
 public:
  static std::filesystem::path Default();
  // Creates the folder (0700) when missing; false when it cannot be made.
  static bool Ensure(const std::filesystem::path& dir);
};

// Whole-file writes that never leave a half-written file: temporary file, fsync,
// rename. `mode` is the permission of a newly created file.
class AtomicFile {
 public:
  static bool Write(const std::filesystem::path& path, const std::string& contents, unsigned mode = 0644);
  static bool Read(const std::filesystem::path& path, std::string& out);
  // As above; on failure `reason` says why ("Is a directory", "Permission denied").
  static bool Read(const std::filesystem::path& path, std::string& out, std::string& reason);
};

}  // namespace engine
