#!/usr/bin/env python3
"""An exact model of Kalto's decimal text, independent of the C++ core.

Every value is an exact rational (fractions.Fraction); every rounding the
program does is done here by exact comparison with the half unit, so no
floating-point arithmetic of any CPU enters. The model follows the written
rules of reading and writing numbers step by step (the accumulation of
digits, the three power-of-ten tables, the decimal form, the two
renderings, the narrowing to double and the conversions at every row) and
prints one row per case:

  read     TEXT            BITS of the value read, or "error"
  general  BITS            the general rendering (15 significant digits)
  fixed2   BITS            the rendering with two decimals
  euro     ROW  TEXT       the currency-to-euro result text, or "error: MESSAGE"
  currency ROW  TEXT       the euro-to-currency result text, or "error: MESSAGE"

with "," as the decimal separator, and the edge each case covers in the
last column. Columns are separated by tabs; BITS is SEEE:MMMMMMMMMMMMMMMM,
the sign and exponent and the significand of the 80-bit extended format.

  python3 tests/conversion/reference/make_reference_table.py > tests/conversion/reference/decimal_text.tsv

With the argument "legal" it prints instead the conversions by the euro's
legal method, exact to the last digit on the rates as fixed in law:

  legal-euro      ROW   TEXT             to euros, the cent rounded half away from zero
  legal-currency  ROW   TEXT             from euros, the same
  cross           FROM  TO  DECIMALS  TEXT   to euros rounded to DECIMALS, then to the cent
  spreadsheet     FROM  TO  EURO-DECIMALS  FULL  TEXT   the spreadsheets' EUROCONVERT, exactly:
                  FROM and TO rows or "EUR", the euros rounded to EURO-DECIMALS ("-": kept
                  exact), the result to the spreadsheets' decimals, or to 64 when FULL is 1

  python3 tests/conversion/reference/make_reference_table.py legal > tests/conversion/reference/legal.tsv
"""

import random
import sys
from fractions import Fraction
from math import gcd

SEPARATOR = ","
BIAS = 16383
EXTENDED_MIN_EXPONENT = 1 - BIAS - 63  # last place of the subnormals
DOUBLE_MIN_EXPONENT = -1074

CURRENCIES = [
    ("France", "Francs", "6.55957"),
    ("Allemagne", "Deutshe Mark", "1.95583"),
    ("Pays-Bas", "Florin Néerlandais", "2.20371"),
    ("Espagne", "Pesetas", "166.386"),
    ("Portugal", "Escudo", "200.482"),
    ("Autriche", "Shilling", "13.7603"),
    ("Belgique", "Francs Belge", "40.3399"),
    ("Finlande", "Mark Finlandais", "5.94573"),
    ("Irlande", "Livre Irlandaise", "0.787564"),
    ("Luxembourg", "Francs Luxembourg", "40.3399"),
    ("Italie", "Lire Italienne", "1936.27"),
    ("Grèce", "Drachme", "333.37"),
]


# The currencies the euro replaced after the window's twelve, which only
# kalto-convert converts: (country, unit, rate as fixed in law).
LATER_CURRENCIES = [
    ("Slovénie", "Tolar Slovène", "239.640"),
    ("Chypre", "Livre Chypriote", "0.585274"),
    ("Malte", "Lire Maltaise", "0.429300"),
    ("Slovaquie", "Couronne Slovaque", "30.1260"),
    ("Estonie", "Couronne Estonienne", "15.6466"),
    ("Lettonie", "Lats Letton", "0.702804"),
    ("Lituanie", "Litas Lituanien", "3.45280"),
    ("Croatie", "Kuna Croate", "7.53450"),
    ("Bulgarie", "Lev Bulgare", "1.95583"),
]

# As fixed in law, every currency by its row; the window keeps 333.37 for
# the drachma.
OFFICIAL_RATES = [rate for _, _, rate in CURRENCIES[:11]] + ["340.750"] + [rate for _, _, rate in LATER_CURRENCIES]
LEGAL_UNITS = [unit for _, unit, _ in CURRENCIES + LATER_CURRENCIES]
# The decimals the law's method rounds each currency to: the cent, or the
# whole peseta, escudo, Belgian franc, Luxembourg franc, lira and drachma.
WHOLE_UNITS = {"Pesetas", "Escudo", "Francs Belge", "Francs Luxembourg", "Lire Italienne", "Drachme"}
LEGAL_DECIMALS = [0 if unit in WHOLE_UNITS else 2 for unit in LEGAL_UNITS]
# The spreadsheets' EUROCONVERT rounds the escudo and the drachma to the cent.
SPREADSHEET_DECIMALS = [2 if unit in ("Escudo", "Drachme") else places for unit, places in zip(LEGAL_UNITS, LEGAL_DECIMALS)]


class Overflow(Exception):
    pass


class NotANumber(Exception):
    pass


# --- Binary rounding, exact ------------------------------------------------

def floor_log2(x):
    """e with 2^e <= x < 2^(e+1), for a positive rational x."""
    n, d = x.numerator, x.denominator
    e = n.bit_length() - d.bit_length()
    if (n << max(-e, 0)) < (d << max(e, 0)):
        e -= 1
    return e


def round_binary(x, precision, min_exponent):
    """(m, q): x > 0 rounded to m * 2^q, m below 2^precision, q >= min_exponent, ties to even."""
    q = max(floor_log2(x) - precision + 1, min_exponent)
    scaled = x / Fraction(2) ** q if q >= 0 else x * (1 << -q)
    m = scaled.numerator // scaled.denominator
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    if m == 1 << precision:
        m, q = m >> 1, q + 1
    return m, q


def nearest(exact, precision, min_exponent):
    """The value of round_binary's result."""
    m, q = round_binary(exact, precision, min_exponent)
    return Fraction(m) * Fraction(2) ** q


class Value:
    """An extended value: a sign and a magnitude, or infinity, or NaN."""

    def __init__(self, negative, magnitude=Fraction(0), kind="finite"):
        self.negative, self.magnitude, self.kind = negative, magnitude, kind

    @staticmethod
    def rounded(negative, exact):
        """The extended value nearest to the exact magnitude, overflow to infinity."""
        if exact == 0:
            return Value(negative)
        magnitude = nearest(exact, 64, EXTENDED_MIN_EXPONENT)
        if magnitude >= Fraction(2) ** 16384:
            return Value(negative, kind="inf")
        return Value(negative, magnitude)

    @staticmethod
    def from_bits(bits):
        sign_exponent, significand = (int(part, 16) for part in bits.split(":"))
        negative, field = sign_exponent >> 15 == 1, sign_exponent & 0x7FFF
        integer_bit = significand >> 63 == 1
        if field == 0x7FFF:
            return Value(negative, kind="inf" if significand == 1 << 63 else "nan")
        if field != 0 and not integer_bit:
            return Value(negative, kind="nan")  # unsupported: no value
        value = Value(negative, Fraction(significand) * Fraction(2) ** (max(field, 1) - BIAS - 63))
        value.zero_field = field == 0
        return value

    def bits(self):
        sign = 0x8000 if self.negative else 0
        if self.kind == "inf":
            return "%04X:%016X" % (sign | 0x7FFF, 1 << 63)
        if self.magnitude == 0:
            return "%04X:%016X" % (sign, 0)
        m, q = round_binary(self.magnitude, 64, EXTENDED_MIN_EXPONENT)
        assert Fraction(m) * Fraction(2) ** q == self.magnitude, "not an extended value"
        while m < 1 << 63 and q > EXTENDED_MIN_EXPONENT:
            m, q = m << 1, q - 1
        field = q + 63 + BIAS if m >= 1 << 63 else 0
        return "%04X:%016X" % (sign | field, m)

    def is_zero_field(self):
        """Zero, subnormal or pseudo-denormal: the decimal form reads them as zero."""
        return getattr(self, "zero_field", self.magnitude < Fraction(2) ** (1 - BIAS))


def multiply(a, b):
    return Value.rounded(a.negative != b.negative, a.magnitude * b.magnitude)


def divide(a, b):
    return Value.rounded(a.negative != b.negative, a.magnitude / b.magnitude)


def add(a, b):  # both non-negative here
    return Value.rounded(False, a.magnitude + b.magnitude)


# --- Power-of-ten scaling -------------------------------------------------

def table_entry(power):
    return Value.rounded(False, Fraction(10) ** power)


UNITS = [table_entry(n) for n in range(32)]
THIRTY_TWOS = [table_entry(32 * j) for j in range(16)]
FIVE_TWELVES = [table_entry(512 * j) for j in range(10)]


def scale(value, k):
    """value * 10^k in at most three rounded steps, zero from k <= -5120."""
    if k <= -5120:
        return Value(False)
    n = abs(k)
    steps = [UNITS[n % 32]]
    if (n // 32) % 16:
        steps.append(THIRTY_TWOS[(n // 32) % 16])
    if n // 512:
        steps.append(FIVE_TWELVES[n // 512])
    for step in steps:
        if value.kind == "inf":
            break
        value = multiply(value, step) if k >= 0 else divide(value, step)
    return value


# --- Reading --------------------------------------------------------------

def text_to_number(text):
    i, end = 0, len(text)
    while i < end and text[i] == " ":
        i += 1
    negative = False
    if i < end and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    accumulator = Value(False)
    ten = Value(False, Fraction(10))
    seen, fraction_digits = False, 0

    def accumulate(digit):
        nonlocal accumulator
        accumulator = multiply(accumulator, ten)
        if accumulator.kind != "inf":
            accumulator = add(accumulator, Value(False, Fraction(digit)))
        if accumulator.kind == "inf":
            raise NotANumber(text)

    while i < end and text[i].isdigit() and text[i].isascii():
        accumulate(int(text[i]))
        i, seen = i + 1, True
    if i < end and text[i] == SEPARATOR:
        i, seen = i + 1, True
        while i < end and text[i].isdigit() and text[i].isascii():
            accumulate(int(text[i]))
            i, fraction_digits = i + 1, fraction_digits + 1
    if not seen:
        raise NotANumber(text)
    exponent = 0
    if i < end and text[i] in "Ee":
        i += 1
        exponent_negative = False
        if i < end and text[i] in "+-":
            exponent_negative = text[i] == "-"
            i += 1
        while i < end and text[i].isdigit() and text[i].isascii() and exponent < 500:
            exponent = exponent * 10 + int(text[i])
            i += 1
        if exponent_negative:
            exponent = -exponent
    while i < end and text[i] == " ":
        i += 1
    if i != end:
        raise NotANumber(text)
    value = scale(accumulator, exponent - fraction_digits)
    if value.kind == "inf":
        raise NotANumber(text)
    value.negative = negative
    return value


# --- Writing --------------------------------------------------------------

def round_to_integer(value):
    """The nearest integer to an extended value, ties to even."""
    m = value.magnitude.numerator // value.magnitude.denominator
    rest = value.magnitude - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    return m


def decimal_form(value, precision, decimals):
    """(kind, E, negative, digits) as the decimal form defines them."""
    if value.kind != "finite":
        return value.kind, 0, value.negative, ""
    if value.is_zero_field():
        return "finite", 0, False, ""
    e = floor_log2(value.magnitude)
    exponent = e * 19728 // 65536 + 1
    n = round_to_integer(scale(Value(False, value.magnitude), 18 - exponent))
    while n >= 10 ** 18:
        n = round_to_integer(divide(Value(False, Fraction(n)), Value(False, Fraction(10))))
        exponent += 1
    digits = "%018d" % n
    # An estimate one too high leaves a leading zero, which is no digit.
    while len(digits) > 1 and digits[0] == "0":
        digits, exponent = digits[1:], exponent - 1
    keep = exponent + decimals
    if keep < 0:
        return "finite", 0, False, ""
    keep = min(keep, precision)
    if keep < len(digits):
        up = digits[keep] >= "5"
        digits = digits[:keep]
        if up:
            digits = digits.rstrip("9")
            if not digits:
                digits, exponent = "1", exponent + 1
            else:
                digits = digits[:-1] + chr(ord(digits[-1]) + 1)
    digits = digits.rstrip("0")
    if not digits:
        return "finite", 0, False, ""
    return "finite", exponent, value.negative, digits


def digits_at(digits, start, count):
    return "".join(digits[i] if 0 <= i < len(digits) else "0" for i in range(start, start + count))


def non_finite_text(kind, negative):
    return "NAN" if kind == "nan" else ("-INF" if negative else "INF")


def number_to_text(value):
    kind, e, negative, digits = decimal_form(value, 15, 1 << 20)
    if kind != "finite":
        return non_finite_text(kind, negative)
    out = "-" if negative else ""
    if not digits:
        return out + "0"
    if e > 15 or e < -3:
        out += digits[0]
        if len(digits) > 1:
            out += SEPARATOR + digits[1:]
        return out + "E" + ("-" if e - 1 < 0 else "") + str(abs(e - 1))
    if e <= 0:
        return out + "0" + SEPARATOR + "0" * -e + digits
    out += digits_at(digits, 0, e)
    if len(digits) > e:
        out += SEPARATOR + digits[e:]
    return out


def number_to_fixed_text(value, decimals):
    kind, e, negative, digits = decimal_form(value, 18, decimals)
    if kind != "finite" or e > 18:
        return number_to_text(value)
    out = "-" if negative else ""
    out += digits_at(digits, 0, e) if e >= 1 else "0"
    if decimals > 0:
        out += SEPARATOR + digits_at(digits, e, decimals)
    return out


# --- Doubles and the conversions --------------------------------------------

def to_double(negative, exact):
    """The double nearest to an exact magnitude; Overflow from 2^1024 - 2^970 on."""
    if exact == 0:
        return Value(negative)
    magnitude = nearest(exact, 53, DOUBLE_MIN_EXPONENT)
    if magnitude >= Fraction(2) ** 1024:
        raise Overflow()
    return Value(negative, magnitude)


def convert(text, row, to_euro):
    if text == "":
        return "0"
    country, unit, rate_text = CURRENCIES[row]
    rate = to_double(False, Fraction(rate_text))
    try:
        read = text_to_number(text)
    except NotANumber:
        return "error: '%s' is not a valid floating point value" % text
    try:
        amount = to_double(read.negative, read.magnitude)
        exact = amount.magnitude / rate.magnitude if to_euro else amount.magnitude * rate.magnitude
        result = to_double(amount.negative, exact)
    except Overflow:
        return "error: Floating point overflow"
    return number_to_fixed_text(result, 2) + (" Euros" if to_euro else " " + unit)


# --- The cases --------------------------------------------------------------

def texts(rng):
    """(text, edge) pairs for reading and converting."""
    fixed = [
        ("12,5", "worked example"), (" 12,5 ", "blanks"), ("+12,5", "sign"), ("0012,500", "leading zeros"),
        ("-,5", "separator first"), ("1,5E3", "exponent"), ("1,5e+3", "exponent"), ("1e-2", "exponent"),
        ("1E", "empty exponent"), ("1E+", "empty exponent"), ("1e0000000000000000002", "long exponent"),
        ("1E-4999", "underflow to zero"), ("1E4999", "overflow"), ("1E5000", "exponent past 500"),
        (",", "separator alone"), ("5,", "separator last"), ("", "empty"), (" ", "blank alone"),
        ("+", "sign alone"), ("--1", "two signs"), ("E5", "exponent letter first"), ("12a", "letter"),
        ("a12", "letter"), ("1 000", "inner blank"), ("12,5,3", "two separators"), ("1 E1", "blank before exponent"),
        ("1.5", "other mark"), ("-0", "negative zero"), ("0", "zero"), ("1000", "worked example"),
        ("100", "worked example"), ("62,5", "tie"), ("-62,5", "tie"), ("0,5", "worked example"), ("1", "one"),
        ("10000000000000000", "17 digits"), ("1E17", "18 digits"), ("1E18", "exponent form"),
        ("1E400", "beyond double"), ("18" + "0" * 307, "double overflow"), ("17" + "0" * 307, "double edge"),
        ("1" + "0" * 305, "product overflow"), ("," + "0" * 400 + "1", "underflow"),
        ("2,675", "held below the half"), ("1,18973149535723176502E4932", "largest extended"),
        ("1,18973149535723176503E4932", "past the largest extended"), ("3,6451995318824746025E-4951", "smallest subnormal"),
        ("1,8225997659412373012E-4951", "half the smallest subnormal"), ("3,3621031431120935063E-4932", "smallest normal"),
        ("1,7976931348623157E308", "largest double"), ("1,7976931348623158E308", "double rounding edge"),
        ("4,9406564584124654E-324", "smallest subnormal double"), ("2,4703282292062327E-324", "half of it"),
        ("9007199254740993", "double tie"), ("18446744073709551615", "2^64 - 1"), ("18446744073709551616", "2^64"),
        ("123456789012345678901234567890", "30 digits"), ("0," + "0" * 30 + "123456789", "many fraction digits"),
        ("9" * 4932, "4932 nines"), ("9" * 4933, "4933 nines"), ("0," + "1" * 4940, "4940 fraction digits"),
        ("1E4932", "near the top"), ("1E-4932", "near the bottom"), ("1E-4951", "subnormal"), ("1E-4955", "below"),
        ("5E-5000", "far below"),
    ]
    for item in fixed:
        yield item
    for _ in range(500):
        whole = str(rng.randrange(10 ** rng.randint(1, 9)))
        yield (whole + SEPARATOR + str(rng.randrange(100)).zfill(2) if rng.random() < 0.6 else whole), "typed amount"
    for _ in range(300):
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(19, 40)))
        point = rng.randint(0, len(digits))
        yield digits[:point] + SEPARATOR + digits[point:], "long digits"
    for _ in range(300):
        mantissa = str(rng.randint(1, 10 ** rng.randint(1, 20)))
        exponent = rng.choice([rng.randint(-40, 40), rng.randint(-4960, 4940), rng.randint(290, 320), rng.randint(-330, -300)])
        yield "%s%s%se%d" % (rng.choice(["", "-", "+"]), mantissa[:1], SEPARATOR + mantissa[1:] if mantissa[1:] else "", exponent), "exponent"
    for _ in range(100):
        k = rng.randint(-30, 30)
        yield str(rng.randint(1, 999)) + SEPARATOR + "5" + ("E%d" % k if k else ""), "ties"


def extended_patterns(rng):
    """(bits, edge) pairs for the renderings."""
    def pattern(field, significand, negative):
        return "%04X:%016X" % ((0x8000 if negative else 0) | field, significand)

    fixed = [
        (pattern(0, 0, False), "zero"), (pattern(0, 0, True), "negative zero"), (pattern(0x7FFF, 1 << 63, False), "infinity"),
        (pattern(0x7FFF, 1 << 63, True), "negative infinity"), (pattern(0x7FFF, 0xC000000000000000, True), "NaN"),
        (pattern(0, 1, False), "smallest subnormal"), (pattern(0, 1 << 63, False), "pseudo-denormal"),
        (pattern(1, 1 << 63, False), "smallest normal"), (pattern(0x7FFE, (1 << 64) - 1, False), "largest"),
        (pattern(0x3FFF, 0, False), "unnormal"), (pattern(0x7FFF, 1, False), "pseudo-NaN"),
    ]
    for item in fixed:
        yield item
    for _ in range(400):
        yield pattern(rng.randint(1, 0x7FFE), rng.getrandbits(64) | 1 << 63, rng.random() < 0.3), "any normal"
    for _ in range(300):
        yield pattern(BIAS + rng.randint(-60, 70), rng.getrandbits(64) | 1 << 63, rng.random() < 0.3), "ordinary magnitude"
    for _ in range(300):
        # Doubles, as the converter passes them: 53 significant bits.
        yield pattern(BIAS + rng.randint(-1074, 1023), (rng.getrandbits(53) | 1 << 52) << 11, rng.random() < 0.2), "double"
    for _ in range(200):
        # Near a half at the second decimal: x.xx5 and its neighbours.
        cents = Fraction(rng.randint(0, 10 ** rng.randint(1, 15)) * 10 + 5, 1000)
        v = Value.rounded(False, cents)
        m, q = round_binary(v.magnitude, 64, EXTENDED_MIN_EXPONENT)
        m += rng.choice([-1, 0, 1])
        yield Value(False, Fraction(m) * Fraction(2) ** q).bits(), "near a half"


# --- The legal method -------------------------------------------------------

def exact_text(text):
    """The exact value of an amount the window accepts: it fails as the window does."""
    read = text_to_number(text)
    to_double(read.negative, read.magnitude)
    body = text.strip(" ")
    sign = -1 if body.startswith("-") else 1
    body = body.lstrip("+-")
    mantissa, _, exponent = body.replace("e", "E").partition("E")
    whole, _, fraction = mantissa.partition(SEPARATOR)
    digits = exponent.lstrip("+-")
    power = 0
    for d in digits:  # as the reader: its digits stop counting at 500
        if power >= 500:
            break
        power = power * 10 + int(d)
    if exponent.startswith("-"):
        power = -power
    value = Fraction(int(whole + fraction or "0")) * Fraction(10) ** (power - len(fraction))
    return sign * value


def rounded_half_away(value, decimals):
    scaled = abs(value) * 10 ** decimals
    units = scaled.numerator // scaled.denominator
    if scaled - units >= Fraction(1, 2):
        units += 1
    return Fraction(units if value >= 0 else -units, 10 ** decimals)


def units_text(value, decimals, unit):
    units = abs(value) * 10 ** decimals
    assert units.denominator == 1
    digits = str(units.numerator).zfill(decimals + 1)
    sign = "-" if value < 0 else ""
    fraction = SEPARATOR + digits[len(digits) - decimals:] if decimals else ""
    return "%s%s%s %s" % (sign, digits[:len(digits) - decimals], fraction, unit)


def legal(text, compute):
    if text == "":
        return "0"
    try:
        return compute(exact_text(text))
    except NotANumber:
        return "error: '%s' is not a valid floating point value" % text
    except Overflow:
        return "error: Floating point overflow"


def legal_euro(text, row):
    rate = Fraction(OFFICIAL_RATES[row])
    return legal(text, lambda x: units_text(rounded_half_away(x / rate, 2), 2, "Euros"))


def legal_currency(text, row):
    rate = Fraction(OFFICIAL_RATES[row])
    decimals = LEGAL_DECIMALS[row]
    return legal(text, lambda x: units_text(rounded_half_away(x * rate, decimals), decimals, LEGAL_UNITS[row]))


def cross(text, source, target, decimals):
    def compute(x):
        euros = rounded_half_away(x / Fraction(OFFICIAL_RATES[source]), decimals)
        places = LEGAL_DECIMALS[target]
        return units_text(rounded_half_away(euros * Fraction(OFFICIAL_RATES[target]), places), places, LEGAL_UNITS[target])
    return legal(text, compute)


def decimal_text(value):
    """An exact decimal value written in full with the separator."""
    sign = "-" if value < 0 else ""
    value = abs(value)
    places = 0
    while (value * 10 ** places).denominator != 1:
        places += 1
    digits = str((value * 10 ** places).numerator).zfill(places + 1)
    return sign + (digits[:-places] + SEPARATOR + digits[-places:] if places else digits)


def tie_units(rng, rate_text, decimals, target_decimals=2):
    """A random u such that u / 10^decimals times the rate lies exactly on a
    half of the last of `target_decimals`, or None."""
    digits = int(rate_text.replace(".", ""))
    modulus = 10 ** (len(rate_text.partition(".")[2]) + decimals - target_decimals)
    # u * digits = modulus / 2 (mod modulus)
    common = gcd(digits, modulus)
    if (modulus // 2) % common:
        return None
    step = modulus // common
    first = (modulus // 2 // common) * pow(digits // common, -1, step) % step
    return first + step * rng.randrange(10 ** rng.randint(1, 6))


def legal_cases(rng):
    """(text, edge) amounts for the legal conversions."""
    fixed = [("500", "worked example"), ("", "empty"), ("12a", "letter"), ("1E400", "beyond double"), ("-0", "negative zero"),
             ("0,004", "rounds to zero"), ("-0,005", "negative half"), ("1E300", "huge"), ("1E-300", "tiny"),
             (" +1000 ", "blanks and sign"), ("1,5E3", "exponent"), ("123456789012345678901234567890,123", "30 digits")]
    for item in fixed:
        yield item
    while True:
        kind = rng.random()
        if kind < 0.5:
            whole = str(rng.randrange(10 ** rng.randint(1, 9)))
            text = whole + SEPARATOR + str(rng.randrange(100)).zfill(2) if rng.random() < 0.7 else whole
            yield ("-" + text if rng.random() < 0.1 else text), "typed amount"
        elif kind < 0.6:
            digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(15, 40)))
            point = rng.randint(0, len(digits))
            yield digits[:point] + SEPARATOR + digits[point:], "long digits"
        elif kind < 0.7:
            yield "%d%se%d" % (rng.randint(1, 9), SEPARATOR + str(rng.randint(0, 999)), rng.randint(-30, 300)), "exponent"
        else:
            yield None, "tie"  # made for the conversion at hand


def legal_rows(rng, rows=range(len(CURRENCIES)), among=range(len(CURRENCIES)), first=1, count=2000):
    """Legal conversions of the currencies `rows` (`first` for the fixed
    cases), crosses between two of `among`, one of them of `rows`."""
    def euro_tie(rate_text, decimals):
        # An amount whose quotient by the rate lies exactly on a half unit of the last decimal.
        units = Fraction(2 * rng.randrange(10 ** rng.randint(1, 9)) + 1, 2 * 10 ** decimals)
        return decimal_text(units * Fraction(rate_text))

    cases = legal_cases(rng)
    for number in range(count):
        row = first if number < 24 else rng.choice(rows)
        text, edge = next(cases) if number % 2 == 0 or number >= 24 else (text, edge)
        if number % 2 == 0:
            if text is None:
                text = euro_tie(OFFICIAL_RATES[row], 2)
            yield "legal-euro\t%d\t%s\t%s\t%s\n" % (row, text, legal_euro(text, row), edge)
        else:
            if text is None:
                units = tie_units(rng, OFFICIAL_RATES[row], 2, LEGAL_DECIMALS[row])
                if units is None:  # no amount of euros lands on a half cent at this rate
                    units, edge = rng.randrange(10 ** rng.randint(1, 9)), "typed amount"
                text = decimal_text(Fraction(units, 100))
            yield "legal-currency\t%d\t%s\t%s\t%s\n" % (row, text, legal_currency(text, row), edge)
    for number in range(count):
        source, target = rng.sample(among, 2)
        while source not in rows and target not in rows:
            source, target = rng.sample(among, 2)
        decimals = 3 if rng.random() < 0.8 else rng.randint(4, 8)
        text, edge = next(cases)
        units = (tie_units(rng, OFFICIAL_RATES[target], decimals, LEGAL_DECIMALS[target])
                 if text is None and rng.random() < 0.5 else None)
        if units is not None:
            # Euros that land exactly on a half cent in the second currency.
            text, edge = decimal_text(Fraction(units, 10 ** decimals) * Fraction(OFFICIAL_RATES[source])), "tie at the cent"
        elif text is None:
            text, edge = euro_tie(OFFICIAL_RATES[source], decimals), "tie at the euro step"
        yield "cross\t%d\t%d\t%d\t%s\t%s\t%s\n" % (source, target, decimals, text, cross(text, source, target, decimals), edge)


def legal_decimal_rows(rng):
    """The law's results rounded to other decimals (--decimals, and 64 for
    --full-precision), for every currency."""
    cases = legal_cases(rng)
    for number in range(600):
        row = rng.randrange(len(OFFICIAL_RATES))
        decimals = rng.choice([0, 1, 3, 4, 6, 64])
        text, edge = next(cases)
        if text is None:
            text, edge = decimal_text(Fraction(rng.randrange(10 ** 9), 100)), "typed amount"
        rate = Fraction(OFFICIAL_RATES[row])
        if number % 2 == 0:
            result = legal(text, lambda x: units_text(rounded_half_away(x / rate, decimals), decimals, "Euros"))
            yield "legal-euro-at\t%d\t%d\t%s\t%s\t%s\n" % (row, decimals, text, result, edge)
        else:
            result = legal(text, lambda x: units_text(rounded_half_away(x * rate, decimals), decimals, LEGAL_UNITS[row]))
            yield "legal-currency-at\t%d\t%d\t%s\t%s\t%s\n" % (row, decimals, text, result, edge)


def spreadsheet(text, source, target, euro_decimals, full):
    """EUROCONVERT by its definition, exactly; None for the euro."""
    def compute(x):
        if source == target:
            value = x
        elif source is None:
            value = x * Fraction(OFFICIAL_RATES[target])
        else:
            euros = x / Fraction(OFFICIAL_RATES[source])
            if euro_decimals is not None:
                euros = rounded_half_away(euros, euro_decimals)
            value = euros * (Fraction(OFFICIAL_RATES[target]) if target is not None else 1)
        places = 64 if full else SPREADSHEET_DECIMALS[target] if target is not None else 2
        return units_text(rounded_half_away(value, places), places, LEGAL_UNITS[target] if target is not None else "Euros")
    return legal(text, compute)


def spreadsheet_rows(rng, count=1500):
    """EUROCONVERT between any two of the euro and the 21, with and without
    rounded euros, rounded or in full; exact halves of the result's unit
    among the amounts."""
    cases = legal_cases(rng)
    currencies = list(range(len(OFFICIAL_RATES)))
    for number in range(count):
        source, target = rng.choice([None] + currencies), rng.choice([None] + currencies)
        while source is None and target is None:
            target = rng.choice(currencies)
        if number < 40:  # the two currencies the law and the spreadsheets round apart
            source, target = None, rng.choice([4, 11])
        euro_decimals = rng.choice([None, None, 3, 4, 6]) if source is not None else None
        full = rng.random() < 0.15
        text, edge = next(cases)
        if text is None:
            places = SPREADSHEET_DECIMALS[target] if target is not None else 2
            if source is None:
                units = tie_units(rng, OFFICIAL_RATES[target], 2, places)
                text, edge = (decimal_text(Fraction(units, 100)), "tie") if units is not None else ("1000", "typed amount")
            else:
                # An amount whose euros lie on a half of the last of their decimals.
                decimals = euro_decimals if euro_decimals is not None else 2
                units = Fraction(2 * rng.randrange(10 ** rng.randint(1, 9)) + 1, 2 * 10 ** decimals)
                text, edge = decimal_text(units * Fraction(OFFICIAL_RATES[source])), "tie in euros"
        name = lambda row: "EUR" if row is None else str(row)
        yield "spreadsheet\t%s\t%s\t%s\t%d\t%s\t%s\t%s\n" % (
            name(source), name(target), "-" if euro_decimals is None else euro_decimals, full, text,
            spreadsheet(text, source, target, euro_decimals, full), edge)


def main():
    out = sys.stdout
    if sys.argv[1:] == ["legal"]:
        out.write("# The euro's legal method by an exact model (make_reference_table.py legal), separator \",\".\n")
        for row in legal_rows(random.Random(20261217)):
            out.write(row)
        later = range(len(CURRENCIES), len(OFFICIAL_RATES))
        for row in legal_rows(random.Random(20270103), later, range(len(OFFICIAL_RATES)), later[0], 900):
            out.write(row)
        for row in legal_decimal_rows(random.Random(20270104)):
            out.write(row)
        for row in spreadsheet_rows(random.Random(20270105)):
            out.write(row)
        return
    rng = random.Random(20261216)
    out.write("# Kalto's decimal text by an exact model (make_reference_table.py), separator \",\".\n")
    amounts = []
    for text, edge in texts(rng):
        try:
            bits = text_to_number(text).bits()
        except NotANumber:
            bits = "error"
        out.write("read\t%s\t%s\t%s\n" % (text, bits, edge))
        if bits != "error":
            value = Value.from_bits(bits)
            out.write("general\t%s\t%s\t%s\n" % (bits, number_to_text(value), "read: " + edge))
            out.write("fixed2\t%s\t%s\t%s\n" % (bits, number_to_fixed_text(value, 2), "read: " + edge))
        # Conversions for every fixed case and a sample of the others.
        sampled = sum(1 for _, e in amounts if e == edge)
        if len(text) < 400 and sampled < (12 if edge in ("ties", "long digits") else 40):
            amounts.append((text, edge))
    for bits, edge in extended_patterns(rng):
        value = Value.from_bits(bits)
        out.write("general\t%s\t%s\t%s\n" % (bits, number_to_text(value), edge))
        out.write("fixed2\t%s\t%s\t%s\n" % (bits, number_to_fixed_text(value, 2), edge))
    for text, edge in amounts:
        for row in range(len(CURRENCIES)):
            out.write("euro\t%d\t%s\t%s\t%s\n" % (row, text, convert(text, row, True), edge))
            out.write("currency\t%d\t%s\t%s\t%s\n" % (row, text, convert(text, row, False), edge))


if __name__ == "__main__":
    main()
