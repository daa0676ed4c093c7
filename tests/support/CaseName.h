#pragma once
// Names parameterised test cases after the "name" field of their case record,
// with every character that a test name cannot hold replaced by '_'.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  std::string name;
  for (const char* p = param.param.name; *p; ++p) {
    name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
  }
  return name;
}

// Prints a case record by its name in failure messages instead of its bytes.
#define DRZ_PRINT_CASE_BY_NAME(Case) \
  inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
