// Fuzzes kalto-convert's reading of rows (libFuzzer). The first byte picks
// the layout (plain lines or a table, tabs or CSV, the amounts' fields, in
// place or added, with their euros or not, a header), the second how the
// rest is cut into blocks.
// Checks, for any input:
// - the rows written are the same fed at once and fed in blocks;
// - an amount handed over is never held beyond the limit.
// A broken check aborts, which libFuzzer reports with the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "convert/output.h"
#include "convert/row_stream.h"
#include "form/entry_rules.h"

namespace {

using kalto::convert::Converted;
using kalto::convert::Output;
using kalto::convert::RowLayout;
using kalto::convert::RowStream;

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// What the rows come to, fed in blocks of `block` bytes (0: at once), the
// reports after them.
std::string Rows(const RowLayout& layout, std::string_view input, std::size_t block) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&buffer, &size);
  std::string reports;
  {
    Output out(file, false);
    RowStream rows(
        layout, out,
        [](std::string_view amount, std::size_t length, std::size_t) {
          if (amount.size() > kalto::form::kMaxAmountLength + 1 || amount.size() > length)
            Broken("an amount held whole");
          Converted converted;
          if (amount.find('x') != std::string_view::npos) {
            converted.failure = "no amount";
          } else {
            converted.text = "<" + std::string(amount.substr(0, 8)) + ":" + std::to_string(length) + ">";
          }
          return converted;
        },
        [&](long row, const std::string& message, bool) { reports += std::to_string(row) + message + "\n"; });
    rows.Begin();
    const std::size_t step = block == 0 ? input.size() : block;
    for (std::size_t at = 0; at < input.size(); at += step) rows.Feed(input.substr(at, step));
    rows.End();
    out.Close();
  }
  std::string written(buffer, size);
  std::free(buffer);
  return written + "\n--\n" + reports;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t pick = data[0];
  RowLayout layout;
  layout.split = (pick & 1) != 0;
  layout.quoted = layout.split && (pick & 2) != 0;
  layout.delimiter = layout.quoted ? ',' : (pick & 4) != 0 ? ';' : '\t';
  if (layout.split)
    layout.fields =
        (pick & 0x80) != 0 ? std::vector<std::size_t>{3, 1} : std::vector<std::size_t>{1U + (pick >> 3) % 3};
  layout.withEuros = layout.split && (pick & 0x18) == 0x18;
  layout.replace = !layout.split || (pick & 0x20) != 0;
  layout.header = layout.split && (pick & 0x40) != 0;
  layout.headerNames = {"Euros", "Euros"};
  layout.keepLineEnds = layout.split;
  const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::size_t block = 1 + data[1] % 7;
  if (Rows(layout, input, 0) != Rows(layout, input, block)) Broken("the rows depend on how the bytes were cut");
  return 0;
}
