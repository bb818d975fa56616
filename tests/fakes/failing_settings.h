// A settings store that stops writing after some writes: a crash or a
// full disk in the middle of saving. Reads go to the store it wraps.
#pragma once

#include "settings/settings_file.h"

namespace qd::test {

class FailingSettings : public SettingsFile {
 public:
  explicit FailingSettings(SettingsFile& inner) : inner_(inner) {}
  void FailAfter(int writes) { left_ = writes; }
  int32_t ReadInt(std::string_view s, std::string_view k, int32_t d) override {
    return inner_.ReadInt(s, k, d);
  }
  std::string ReadString(std::string_view s, std::string_view k, std::string_view d) override {
    return inner_.ReadString(s, k, d);
  }
  SettingsSection ReadSection(std::string_view s) override { return inner_.ReadSection(s); }
  bool WriteInt(std::string_view s, std::string_view k, int32_t v) override {
    return left_-- > 0 && inner_.WriteInt(s, k, v);
  }
  bool WriteString(std::string_view s, std::string_view k, std::string_view v) override {
    return left_-- > 0 && inner_.WriteString(s, k, v);
  }
  bool WriteSection(std::string_view s, const SettingsSection& entries) override {
    return left_-- > 0 && inner_.WriteSection(s, entries);
  }
  void DeleteSection(std::string_view s) override {
    if (left_-- > 0) inner_.DeleteSection(s);
  }
  void DeleteKey(std::string_view s, std::string_view k) override {
    if (left_-- > 0) inner_.DeleteKey(s, k);
  }

 private:
  SettingsFile& inner_;
  int left_ = 1 << 30;
};

}  // namespace qd::test
