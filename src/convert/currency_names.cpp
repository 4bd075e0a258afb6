/*
 * Finds which currencies a typed name may stand for. The name and each known spelling go through
 * the same Folded, which decodes the UTF-8, drops separators and maps each character to a plain
 * small letter where it knows one, so that matching is a simple comparison. CurrenciesNamed goes
 * through kAllCurrencies first, then the extra spellings in kOtherNames, and gathers rows from
 * both. Nothing is kept between calls: the tables are constant, and their spellings are folded
 * anew each time.
 */
#include "convert/currency_names.h"

#include <algorithm>
#include <string>

#include "conversion/currency_table.h"
#include "form/utf.h"

namespace kalto::convert {
namespace {

// `row` goes into the result as it stands, so it has to follow the order of kAllCurrencies.
struct OtherNames {
  int row;
  std::string_view names;  // separated by '|'
};

// Beside the code and the window's names. "franc" and "mark" name more
// than one currency.
constexpr OtherNames kOtherNames[] = {
    {0, "French franc|French francs|franc français|franc"},
    {1, "Deutsche Mark|Deutschmark|DM|German mark|Germany|Deutschland|mark"},
    {2, "guilder|guilders|Dutch guilder|gulden|florin|Netherlands|The Netherlands|Nederland|Holland"},
    {3, "peseta|Spanish peseta|Spain|España"},
    {4, "escudos|Portuguese escudo"},
    {5, "schilling|Austrian schilling|Austria|Österreich|Oesterreich"},
    {6, "Belgian franc|franc belge|frank|Belgium|België|Belgien|franc"},
    {7, "markka|markkaa|Finnish markka|Finnish mark|Finland|Suomi|mark"},
    {8, "Irish pound|punt|Ireland|Éire"},
    {9, "Luxembourg franc|Luxembourgish franc|Lëtzebuerg|Luxemburg|franc"},
    {10, "lira|lire|Italian lira|Italy|Italia"},
    {11, "drachma|drachmas|drachmae|Greek drachma|Greece|Hellas|Ελλάδα|Ellada|δραχμή"},
    {12, "tolar|tolarjev|Slovenian tolar|Slovenia|Slovenija"},
    {13, "Cypriot pound|Cyprus pound|Cyprus|Κύπρος|Kypros|Kıbrıs"},
    {14, "Maltese lira|Maltese pound|lira Maltija|Malta"},
    {15, "koruna|Slovak koruna|slovenská koruna|Slovakia|Slovensko"},
    {16, "kroon|krooni|Estonian kroon|Estonia|Eesti"},
    {17, "lats|lati|latu|Latvian lats|Latvia|Latvija"},
    {18, "litas|litai|litų|Lithuanian litas|Lithuania|Lietuva"},
    {19, "kuna|kune|kuni|Croatian kuna|Croatia|Hrvatska"},
    {20, "lev|leva|Bulgarian lev|лев|лева|Bulgaria|България|Bulgariya"},
    // The ECU, which the euro replaced one for one.
    {kEuro, "EUR|euro|euros|€|XEU|ECU|ecus"},
};

// The Latin letters with an accent, from U+00C0: their letter without it
// ('\0' for those that have none).
constexpr char kLatinBase[] = "aaaaaaaceeeeiiii\0nooooo\0ouuuuy\0\0aaaaaaaceeeeiiii\0nooooo\0ouuuuy\0y";
// 64 letters, U+00C0 to U+00FF, and the closing NUL: one letter too many or too few would shift
// the base of those after it.
static_assert(sizeof kLatinBase == 0x40 + 1);

// É (U+00C9) is entry 9 of kLatinBase, "e"; × and ß have '\0' there and stay as they are.
char32_t Folded(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xFF && kLatinBase[c - 0xC0] != '\0') return static_cast<char32_t>(kLatinBase[c - 0xC0]);
  if (c >= 0x391 && c <= 0x3A9) return c + 32;  // Greek capitals
  switch (c) {
    case 0x386:
    case 0x3AC: return 0x3B1;  // ά
    case 0x388:
    case 0x3AD: return 0x3B5;  // έ
    case 0x389:
    case 0x3AE: return 0x3B7;  // ή
    case 0x38A:
    case 0x3AF: return 0x3B9;  // ί
    case 0x38C:
    case 0x3CC: return 0x3BF;  // ό
    case 0x38E:
    case 0x3CD: return 0x3C5;  // ύ
    case 0x38F:
    case 0x3CE: return 0x3C9;  // ώ
    // Σ folds to σ, so without this "ΚΥΠΡΟΣ" would not match "Κύπρος", which ends in ς.
    case 0x3C2: return 0x3C3;  // final sigma
    default: return c;
  }
}

std::u32string Folded(std::string_view name) {
  std::u32string folded;
  for (std::size_t i = 0; i < name.size();) {
    const form::Utf8Character character = form::DecodeUtf8(name, i);
    i += character.length;
    // Broken bytes leave a mark instead of vanishing, or a damaged name could match a good one.
    const char32_t c = character.valid ? character.code : 0xFFFD;
    if (c == ' ' || c == '-' || c == '.' || c == '\'' || c == 0x2019) continue;
    folded += Folded(c);
  }
  return folded;
}

}  // namespace

std::vector<int> CurrenciesNamed(std::string_view name) {
  const std::u32string folded = Folded(name);
  std::vector<int> rows;
  const auto add = [&](int row) {
    // A name may match a row in both tables, or by several spellings; the row is listed once.
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  };
  for (int row = 0; row < kAllCurrencyCount; ++row) {
    const Currency& currency = kAllCurrencies[static_cast<std::size_t>(row)];
    if (folded == Folded(currency.code) || folded == Folded(currency.country) || folded == Folded(currency.name)) {
      add(row);
    }
  }
  for (const auto& [row, names] : kOtherNames) {
    for (std::size_t start = 0; start <= names.size();) {
      // After the last name find gives npos, cut down to the size; `start` then passes the size
      // and the loop ends.
      const std::size_t end = std::min(names.find('|', start), names.size());
      if (folded == Folded(names.substr(start, end - start))) add(row);
      start = end + 1;
    }
  }
  return rows;
}

}  // namespace kalto::convert
