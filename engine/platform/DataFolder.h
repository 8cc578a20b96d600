#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The app's persistent data folder: `--data-dir`, else $XDG_DATA_HOME/boxfling,
// else ~/.local/share/boxfling, else (no home) $XDG_RUNTIME_DIR/boxfling. A
// relative $XDG_* path is ignored.
class DataFolder {
 public:
  // Empty when there is neither a home nor a runtime folder: the caller asks for `--data-dir`.
  static std::filesystem::path Default();
  // Where records of the game's own running are kept (the events journal):
  // $XDG_STATE_HOME/boxfling, else ~/.local/state/boxfling; empty without a home.
  static std::filesystem::path StateDefault();
  // Where the user's own settings live: $XDG_CONFIG_HOME/boxfling, else
  // ~/.config/boxfling; empty when there is no home.
  static std::filesystem::path ConfigDefault();
  // A new folder of this process's own (0700) in the temporary folder; empty when none can be made.
  static std::filesystem::path MakePrivateTemporary();
  // Creates the folder (0700) when missing; false when it cannot be made.
  static bool Ensure(const std::filesystem::path& dir);
  // Deletes the temporaries AtomicFile::Write left in `dir` when its process
  // died before the rename ("<name>.XXXXXX.tmp", no longer locked by a live
  // writer); returns how many went. Run once at start-up.
  static int RemoveStaleTemporaries(const std::filesystem::path& dir);
  // Whether a file name has the form of AtomicFile::Write's temporaries.
  static bool IsTemporaryName(const std::string& name);
};

// Whole-file writes that never leave a half-written file: a uniquely named
// temporary file beside it, fsync, rename. `mode` is the permission of a newly created file.
class AtomicFile {
 public:
  // The largest file Read takes: twice the largest configuration answer the
  // server may send, hundreds of times any save, settings or journal file.
  static constexpr size_t kMaxReadBytes = 8 * 1024 * 1024;
  static bool Write(const std::filesystem::path& path, const std::string& contents, unsigned mode = 0644);
  // Reads a regular file whole. A folder, device, FIFO or socket (also behind a
  // link) is refused without blocking, and so is a file over kMaxReadBytes:
  // readers treat either like a damaged file.
  static bool Read(const std::filesystem::path& path, std::string& out);
  // As above; on failure `reason` says why ("Is a directory", "Permission denied").
  static bool Read(const std::filesystem::path& path, std::string& out, std::string& reason);
};

}  // namespace engine
