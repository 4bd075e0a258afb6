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

// The converter in Rows puts the amount between < and >, so `output` shows which bytes were taken
// as the amount and where the result went.
struct Case {
  const char* edge;
  RowLayout layout;
  std::string input;
  std::string output;
  std::string reports;  // "row: message" lines
};

// A default layout takes the whole line as the amount and ends its result with LF, even after CR
// LF: "2\r\n" gives "<2>\n".
RowLayout Plain() { return RowLayout{}; }

// `fields` counts from 1, and its order is the order of the new last fields: {3, 1} on "1\tx\t2"
// appends <2>, then <1>.
RowLayout Table(std::vector<std::size_t> fields, bool replace = false, bool csv = false, char delimiter = '\0') {
  RowLayout layout;
  layout.split = true;
  layout.fields = std::move(fields);
  layout.replace = replace;
  layout.quoted = csv;
  // '\0' asks for the default, a comma with `csv` and a tab without; a delimiter passed in wins
  // over both.
  layout.delimiter = delimiter != '\0' ? delimiter : csv ? ',' : '\t';
  layout.keepLineEnds = true;
  return layout;
}

// An amount now gives two fields, euros and then result, so `names` needs two entries per amount
// field: in place, {"E", "R"} turns the header "n\tv" into "n\tE\tR".
RowLayout WithEuros(RowLayout layout, std::vector<std::string> names) {
  layout.withEuros = true;
  layout.header = true;
  layout.headerNames = std::move(names);
  return layout;
}

RowLayout WithHeader(RowLayout layout) {
  layout.header = true;
  layout.headerNames = {"Euros"};
  return layout;
}

const std::string kBom = "\xEF\xBB\xBF";

const std::vector<Case>& Cases() {
  // In the lone CR case the second field is "1"\r"2: its closing quote ends the quoting, the CR
  // and the next quote are data, so the amount is 1\r"2 and its quoted result doubles the quote.
  // The literals with half a mark are split after \xBB because a hex escape would take the 9 as
  // another digit.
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
      {"tabs: a new last field, each row's line end kept", Table({2}), "a\t1\tz\r\nb\t2\n",
       "a\t1\tz\t<1>\r\nb\t2\t<2>\n", ""},
      {"a row without the field", Table({3}), "a\tb\n", "a\tb\t\n", "1: the row has no field 3\n"},
      {"in place", Table({1}, true), "1\tx\n", "<1>\tx\n", ""},
      {"CSV: quotes, delimiters and line breaks in fields, passed as they were", Table({3}, false, true),
       "\"a,\"\"b\"\"\",\"x\ny\",\"1,5\"\n", "\"a,\"\"b\"\"\",\"x\ny\",\"1,5\",\"<1,5>\"\n", ""},
      {"CSV: the amount unquoted, its result quoted in its place", Table({2}, true, true, ';'), "x;\"a\"\"b\";z\r\n",
       "x;\"<a\"\"b>\";z\r\n", ""},
      {"CSV: a header and a kept byte-order mark", WithHeader(Table({2}, false, true)), kBom + "n,v\r\nx,3\r\n",
       kBom + "n,v,Euros\r\nx,3,<3>\r\n", ""},
      {"CSV: a lone CR after a closing quote is data, the next quote too", Table({2}, false, true), "a,\"1\"\r\"2\n",
       "a,\"1\"\r\"2,\"<1\r\"\"2>\"\n", ""},
      {"CSV: a header's field renamed in place", WithHeader(Table({2}, true, true)), "n,v\nx,4", "n,Euros\nx,<4>\n",
       ""},
      {"two fields: their results new last fields, in the order named", Table({3, 1}), "1\tx\t2\n",
       "1\tx\t2\t<2>\t<1>\n", ""},
      {"two fields in place, one beyond a short row", Table({1, 3}, true), "1\tx\t2\n5\n", "<1>\tx\t<2>\n<5>\n",
       "2: the row has no field 3\n"},
      {"failures of two fields, each said", Table({1, 2}), "bad\tbad\n", "bad\tbad\t\t\n",
       "1: no amount\n1: no amount\n"},
      {"the euros before each result, in place, both named", WithEuros(Table({2}, true), {"E", "R"}), "n\tv\nx\t4\n",
       "n\tE\tR\nx\t(4)\t<4>\n", ""},
  };
  return cases;
}

// Runs `layout` on `input` fed in blocks of `block` bytes (0: at once).
// With `last`, the rows end with a last row of those texts, labelled "Sum".
std::pair<std::string, std::string> Rows(const RowLayout& layout, const std::string& input, std::size_t block,
                                         const std::vector<std::string>* last = nullptr) {
  std::FILE* file = std::tmpfile();
  Output out(file, false);
  std::string reports;
  RowStream rows(
      layout, out,
      [](std::string_view amount, std::size_t length, std::size_t) {
        // A long amount arrives cut, at most one byte past the limit, with its full size in
        // `length`.
        EXPECT_LE(amount.size(), form::kMaxAmountLength + 1);
        Converted converted;
        if (amount == "bad") {
          converted.failure = "no amount";
        } else {
          converted.text = "<" + std::string(amount) + ">";
          converted.euros = "(" + std::string(amount) + ")";
          if (length > amount.size()) converted.text += std::to_string(length);
        }
        return converted;
      },
      [&](long row, const std::string& message, bool) { reports += std::to_string(row) + ": " + message + "\n"; });
  rows.Begin();
  // Block 0 steps by the whole input; an empty input never enters the loop, so the step is never
  // 0. substr shortens the last block: 5 bytes in blocks of 2 go as 2, 2 and 1.
  for (std::size_t at = 0; at < input.size(); at += block == 0 ? input.size() : block) {
    rows.Feed(std::string_view(input).substr(at, block == 0 ? input.size() : block));
  }
  // Ends a last row without a line end, and settles a final CR: no LF can follow, so it is data.
  rows.End();
  if (last) rows.WriteLastRow(*last, "Sum");
  // The bytes must reach the file before ftell, whose position after the last write is taken as
  // the output's size.
  out.Flush();
  std::string written(static_cast<std::size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  EXPECT_EQ(std::fread(written.data(), 1, written.size(), file), written.size());
  std::fclose(file);
  return {written, reports};
}

TEST(RowStreamTest, EachLayoutWritesItsRowsBackHoweverTheBytesArrive) {
  for (const Case& c : Cases()) {
    // Blocks of 1 split every CR LF; blocks of 2 cut a leading byte-order mark after its second
    // byte, blocks of 3 leave it whole.
    for (const std::size_t block : {0U, 1U, 2U, 3U, 5U}) {
      const auto [written, reports] = Rows(c.layout, c.input, block);
      EXPECT_EQ(written, c.output) << c.edge << ", blocks of " << block;
      EXPECT_EQ(reports, c.reports) << c.edge << ", blocks of " << block;
    }
  }
}

TEST(RowStreamTest, ALastRowHoldsItsTextsWhereTheResultsGoAndItsLabelInAFieldOfItsOwn) {
  const std::vector<std::string> sums = {"S1", "S2"};
  const std::vector<std::string> sumWithEuros = {"E", "S"};
  // In the first case the results are fields 4 and 5: the sums go there, the label takes field 1,
  // and fields 2 and 3 stay empty. In place with {1, 3}, the label takes the free field 2.
  const struct {
    RowLayout layout;
    const std::vector<std::string>* texts;
    std::string input, output;
  } cases[] = {
      {Table({2, 3}), &sums, "a\t1\t2\r\n", "a\t1\t2\t<1>\t<2>\r\nSum\t\t\tS1\tS2\r\n"},
      {Table({1, 3}, true), &sums, "1\tb\t2\n", "<1>\tb\t<2>\nS1\tSum\tS2\n"},
      {WithEuros(Table({1}, true), {"E", "R"}), &sumWithEuros, "n\tm\n4\tx\n", "E\tR\tm\n(4)\t<4>\tx\nE\tS\tSum\n"},
      {Table({1}), &sums, "1\n", "1\t<1>\nSum\tS1\n"},  // in the amounts' field, the only one free
      {Table({1}, true), &sums, "1\n", "<1>\nS1\n"},    // no field for the label
      {Plain(), &sums, "1\n", "<1>\nS1\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rows(c.layout, c.input, 0, c.texts).first, c.output) << c.output;
  }
}

TEST(RowStreamTest, AnAmountBeyondTheLimitIsHeldOnlyUpToIt) {
  const std::string amount(form::kMaxAmountLength * 3, '7');
  // The number after > is the full length, three times the limit, while the text holds the limit
  // plus one: the rest is counted, not kept. The row "1" shows that the next amount starts afresh.
  const auto [written, reports] = Rows(Plain(), amount + "\n1\n", 4096);
  const std::string held(form::kMaxAmountLength + 1, '7');
  EXPECT_EQ(written, "<" + held + ">" + std::to_string(amount.size()) + "\n<1>\n");
}

}  // namespace
}  // namespace kalto::convert
