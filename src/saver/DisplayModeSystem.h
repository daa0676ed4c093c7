#pragma once
// The display of the system as a DisplayModeDevice: modes of the current
// display device, temporary full-screen changes, failures in a message box.

#include <windows.h>

#include "saver/DisplayModeSwitch.h"

class SystemDisplay : public DisplayModeDevice {
 public:
  bool ReadMode(int index, DisplayModeRecord& mode) override;
  std::int32_t ChangeToRecord(std::uint32_t fields) override;
  void RestoreMode() override;
  void ReportFailure(const std::string& text) override;

 private:
  DEVMODEA record_{};  // the mode record that enumeration fills in
};
