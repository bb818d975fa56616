// The file system port on the Win32 file and directory functions.
#pragma once

#include <windows.h>

#include "filer/ports/file_system_port.h"

namespace qd {

// Each method wraps one Win32 call or a short run of them on code-page paths; most report failure
// as false or as an empty string, and ShortPath gives back the path itself.
class Win32FileSystem : public FileSystemPort {
 public:
  std::string CurrentDirectory() override;
  bool ChangeDirectory(const std::string& path) override;
  void Search(const std::string& pattern, EntrySink& sink) override;
  bool Exists(const std::string& path) override;
  bool ToLocalFileTime(uint64_t utc, uint64_t* local) override;
  bool FindName(const std::string& path, std::string* name) override;
  bool Attributes(const std::string& path, uint32_t* attributes) override;
  // Bit 0 of the mask stands for drive A, bit 1 for drive B, and so on up the alphabet.
  uint32_t LogicalDrives() override { return GetLogicalDrives(); }
  int DriveType(const std::string& root) override {
    // The result is GetDriveTypeA's DRIVE_ value; root should name a drive's root folder.
    return static_cast<int>(GetDriveTypeA(root.c_str()));
  }
  bool DriveCurrentDirectory(int drive, std::string* path) override;
  bool ChangeDrive(int drive) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool CreateFolder(const std::string& path) override;
  bool CreateEmptyFile(const std::string& path) override;
  std::string ShortPath(const std::string& path) override;
};

}  // namespace qd
