// kalto-convert's output: a console takes whole characters only, however
// the bytes were cut, each record as it ends on a terminal; a console that
// refuses its text is a failed write.

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "convert/output.h"

namespace kalto::convert {
namespace {

TEST(OutputTest, AConsoleTakesWholeCharactersAsRecordsEnd) {
  std::vector<std::string> shown;
  Output out(std::tmpfile(), true, [&](std::string_view text) {
    shown.emplace_back(text);
    return true;
  });
  out.Write("N\xC3");  // "é" cut after its first byte
  out.EndRecord();
  out.Write(
      "\xA9"
      "erlandais\n");
  out.EndRecord();
  out.Write("\xE2\x82");  // "€" never completed
  EXPECT_TRUE(out.Close());
  EXPECT_EQ(shown, (std::vector<std::string>{"N",
                                             "\xC3\xA9"
                                             "erlandais\n",
                                             "\xE2\x82"}));
}

TEST(OutputTest, AConsoleThatRefusesItsTextIsAFailedWrite) {
  Output out(std::tmpfile(), false, [](std::string_view) { return false; });
  out.Write("1,96 Deutshe Mark\n");
  EXPECT_FALSE(out.Close());
  EXPECT_EQ(out.error(), EIO);
}

}  // namespace
}  // namespace kalto::convert
