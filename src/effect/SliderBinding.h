#pragma once
// Sliders of the effect's page tied to options: applying puts each option's
// value into its slider and value text, reading takes the slider positions
// back into the options and rewrites the texts.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "effect/SliderScale.h"

struct SliderBinding {
  HWND page;
  int slider;
  int valueText;  // 0: none
  SliderRule rule;
  float* floatOption;  // the option driven, one of the two
  std::int32_t* integerOption;
  std::string suffix;  // appended to the value text
};

class SliderBindingList {
 public:
  void Add(const SliderBinding& binding) { bindings_.push_back(binding); }
  void Clear() { bindings_.clear(); }
  void ApplyAll() const;
  void ReadAll() const;

 private:
  std::vector<SliderBinding> bindings_;
};
