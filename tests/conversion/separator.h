#pragma once
// Runs a test under a given decimal separator and writes its cases with ","
// standing for that separator.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "conversion/decimal_text.h"

namespace kalto::testing {

// Sets the separator for the test's lifetime and puts "." back afterwards.
class SeparatorTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { SetDecimalSeparator(GetParam()); }
  void TearDown() override { SetDecimalSeparator('.'); }

  // `text` with every "," replaced by the separator under test.
  std::string Local(std::string text) const {
    std::replace(text.begin(), text.end(), ',', GetParam());
    return text;
  }
};

inline std::string SeparatorName(const ::testing::TestParamInfo<char>& info) {
  return info.param == ',' ? "Comma" : "Point";
}

}  // namespace kalto::testing
