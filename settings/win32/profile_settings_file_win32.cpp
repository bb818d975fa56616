/*
 * Qd.ini through the Windows profile API. Reads call GetPrivateProfileString or
 * GetPrivateProfileSection with a buffer that grows until the result fits, then parse it the same
 * way the plain-file store does. Writes check their texts with StorableText and quote values with
 * StoredValue before handing them to the API.
 */
#include "settings/win32/profile_settings_file_win32.h"

#include <windows.h>

#include <vector>

namespace qd {

namespace {

// The profile API returns size - 1 (or size - 2) when the buffer was too
// small; grow until the whole value fits.
std::string GetString(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& def) {
  std::vector<char> buffer(512);
  for (;;) {
    const DWORD n =
        GetPrivateProfileStringA(section.c_str(), key.c_str(), def.c_str(), buffer.data(),
                                 static_cast<DWORD>(buffer.size()), path.c_str());
    // A result of at most size - 3 surely fit: with 512 bytes, a 600-byte value returns 510, the
    // buffer grows to 2048, and the next call returns 600. At 64 MiB the loop stops and keeps what
    // fitted.
    if (n + 2 < buffer.size() || buffer.size() >= (64u << 20)) {
      return std::string(buffer.data(), n);
    }
    buffer.resize(buffer.size() * 4);
  }
}

}  // namespace

int32_t ProfileSettingsFile::ReadInt(std::string_view section, std::string_view key, int32_t def) {
  // Read as text and parse here, so that every program and the portable
  // store agree on what a hand-edited value gives.
  const std::string text = GetString(path_, std::string(section), std::string(key), "");
  return ParseSettingsInt(text, def);
}

std::string ProfileSettingsFile::ReadString(std::string_view section, std::string_view key,
                                            std::string_view def) {
  return GetString(path_, std::string(section), std::string(key), std::string(def));
}

SettingsSection ProfileSettingsFile::ReadSection(std::string_view section) {
  // "name=value\0name=value\0\0"; like the string read, the call returns
  // size - 2 when the buffer was too small.
  const std::string name(section);
  std::vector<char> buffer(4096);
  DWORD n = 0;
  for (;;) {
    n = GetPrivateProfileSectionA(name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                  path_.c_str());
    // The same rule as the string read, with a 256 MiB cap on the buffer.
    if (n + 2 < buffer.size() || buffer.size() >= (256u << 20)) break;
    buffer.resize(buffer.size() * 4);
  }
  SettingsSection entries;
  std::size_t start = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Each NUL within the returned count ends one line; ParseEntryLine then drops lines without
    // "=", and strips blanks and quotes.
    if (buffer[i] != '\0') continue;
    if (auto entry = ParseEntryLine(std::string_view(buffer.data() + start, i - start))) {
      entries.push_back(std::move(*entry));
    }
    start = i + 1;
  }
  return entries;
}

bool ProfileSettingsFile::WriteInt(std::string_view section, std::string_view key, int32_t value) {
  return WriteString(section, key, std::to_string(value));
}

bool ProfileSettingsFile::WriteString(std::string_view section, std::string_view key,
                                      std::string_view value) {
  if (!StorableText(section) || !StorableText(key) || !StorableText(value)) return false;
  return WritePrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                                    StoredValue(value).c_str(), path_.c_str()) != FALSE;
}

bool ProfileSettingsFile::WriteSection(std::string_view section, const SettingsSection& entries) {
  if (!StorableText(section)) return false;
  std::string block;
  for (const SettingsEntry& e : entries) {
    // A refused key or value returns before the API is called, so nothing of the section is
    // written.
    if (!StorableText(e.key) || !StorableText(e.value)) return false;
    block += e.key;
    block += '=';
    block += StoredValue(e.value);
    block += '\0';
  }
  // The last entry's NUL and this one end the list with the double NUL the API expects; with no
  // entries the block is a single NUL.
  block += '\0';
  return WritePrivateProfileSectionA(std::string(section).c_str(), block.data(), path_.c_str()) !=
         FALSE;
}

void ProfileSettingsFile::DeleteSection(std::string_view section) {
  // A null key makes the API remove the whole section.
  WritePrivateProfileStringA(std::string(section).c_str(), nullptr, nullptr, path_.c_str());
}

void ProfileSettingsFile::DeleteKey(std::string_view section, std::string_view key) {
  // A null value makes the API remove just this key.
  WritePrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(), nullptr,
                             path_.c_str());
}

}  // namespace qd
