// kalto-convert's rows: what each layout writes back, the same however the
// input's bytes are cut into blocks (a line end, a quote or a byte-order
// mark split between two reads), and an amount held only up to its limit.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "convert/output.h"
#include "convert/row_stream.h"
#include "form/entry_rules.h"

namespace kalto::convert {
namespace {

struct Case {
  const char* edge;
  RowLayout layout;
  std::string input;
  std::string output;
  std::string reports;  // "row: message" lines
};

RowLayout Plain() { return RowLayout{}; }

RowLayout Table(std::size_t field, bool replace = false, bool csv = false, char delimiter = '\0') {
  RowLayout layout;
  layout.split = true;
  layout.field = field;
  layout.replace = replace;
  layout.quoted = csv;
  layout.delimiter = delimiter != '\0' ? delimiter : csv ? ',' : '\t';
  layout.keepLineEnds = true;
  return layout;
}

RowLayout WithHeader(RowLayout layout) {
  layout.header = true;
  layout.headerName = "Euros";
  return layout;
}

const std::string kBom = "\xEF\xBB\xBF";

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"lines: LF, CR LF, a last one without", Plain(), "1\n2\r\n3", "<1>\n<2>\n<3>\n", ""},
      {"an empty line, a CR inside a line", Plain(), "\n4\r5\n", "<>\n<4\r5>\n", ""},
      {"a CR at the very end is data", Plain(), "6\r", "<6\r>\n", ""},
      {"a failure: an empty line, reported after it", Plain(), "bad\n7\n", "\n<7>\n", "1: no amount\n"},
      {"a byte-order mark before plain lines is dropped", Plain(), kBom + "8\n", "<8>\n", ""},
      {"half a mark is data", Plain(),
       "\xEF\xBB"
       "9\n",
       "<\xEF\xBB"
       "9>\n",
       ""},
      {"tabs: a new last field, each row's line end kept", Table(2), "a\t1\tz\r\nb\t2\n", "a\t1\tz\t<1>\r\nb\t2\t<2>\n",
       ""},
      {"a row without the field", Table(3), "a\tb\n", "a\tb\t\n", "1: the row has no field 3\n"},
      {"in place", Table(1, true), "1\tx\n", "<1>\tx\n", ""},
      {"CSV: quotes, delimiters and line breaks in fields, passed as they were", Table(3, false, true),
       "\"a,\"\"b\"\"\",\"x\ny\",\"1,5\"\n", "\"a,\"\"b\"\"\",\"x\ny\",\"1,5\",\"<1,5>\"\n", ""},
      {"CSV: the amount unquoted, its result quoted in its place", Table(2, true, true, ';'), "x;\"a\"\"b\";z\r\n",
       "x;\"<a\"\"b>\";z\r\n", ""},
      {"CSV: a header and a kept byte-order mark", WithHeader(Table(2, false, true)), kBom + "n,v\r\nx,3\r\n",
       kBom + "n,v,Euros\r\nx,3,<3>\r\n", ""},
      {"CSV: a lone CR after a closing quote is data, the next quote too", Table(2, false, true), "a,\"1\"\r\"2\n",
       "a,\"1\"\r\"2,\"<1\r\"\"2>\"\n", ""},
      {"CSV: a header's field renamed in place", WithHeader(Table(2, true, true)), "n,v\nx,4", "n,Euros\nx,<4>\n", ""},
  };
  return cases;
}

// Runs `layout` on `input` fed in blocks of `block` bytes (0: at once).
std::pair<std::string, std::string> Rows(const RowLayout& layout, const std::string& input, std::size_t block) {
  std::FILE* file = std::tmpfile();
  Output out(file, false);
  std::string reports;
  RowStream rows(
      layout, out,
      [](std::string_view amount, std::size_t length) {
        EXPECT_LE(amount.size(), form::kMaxAmountLength + 1);
        Converted converted;
        if (amount == "bad") {
          converted.failure = "no amount";
        } else {
          converted.text = "<" + std::string(amount) + ">";
          if (length > amount.size()) converted.text += std::to_string(length);
        }
        return converted;
      },
      [&](long row, const std::string& message, bool) { reports += std::to_string(row) + ": " + message + "\n"; });
  rows.Begin();
  for (std::size_t at = 0; at < input.size(); at += block == 0 ? input.size() : block) {
    rows.Feed(std::string_view(input).substr(at, block == 0 ? input.size() : block));
  }
  rows.End();
  out.Flush();
  std::string written(static_cast<std::size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  EXPECT_EQ(std::fread(written.data(), 1, written.size(), file), written.size());
  std::fclose(file);
  return {written, reports};
}

TEST(RowStreamTest, EachLayoutWritesItsRowsBackHoweverTheBytesArrive) {
  for (const Case& c : Cases()) {
    for (const std::size_t block : {0U, 1U, 2U, 3U, 5U}) {
      const auto [written, reports] = Rows(c.layout, c.input, block);
      EXPECT_EQ(written, c.output) << c.edge << ", blocks of " << block;
      EXPECT_EQ(reports, c.reports) << c.edge << ", blocks of " << block;
    }
  }
}

TEST(RowStreamTest, AnAmountBeyondTheLimitIsHeldOnlyUpToIt) {
  const std::string amount(form::kMaxAmountLength * 3, '7');
  const auto [written, reports] = Rows(Plain(), amount + "\n1\n", 4096);
  const std::string held(form::kMaxAmountLength + 1, '7');
  EXPECT_EQ(written, "<" + held + ">" + std::to_string(amount.size()) + "\n<1>\n");
}

}  // namespace
}  // namespace kalto::convert
