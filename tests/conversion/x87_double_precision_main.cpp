// Runs the decimal-text and converter tests with the x87's precision
// control at 53 bits, as plain Windows threads and MSVC-built programs
// run: the digits must be the same, since the core leaves the x87 alone.

#include <cstdint>

#include <gtest/gtest.h>

namespace {

std::uint16_t ControlWord() {
  std::uint16_t control = 0;
  asm volatile("fnstcw %0" : "=m"(control));
  return control;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint16_t control = ControlWord();
  control = static_cast<std::uint16_t>((control & ~0x300) | 0x200);  // precision control: 53 bits
  asm volatile("fldcw %0" : : "m"(control));
  // The setting holds: 1 + 2^-60 is 1 at 53 bits, and not at 64.
  volatile long double tiny = 0x1p-60L;
  if ((ControlWord() & 0x300) != 0x200 || 1.0L + tiny != 1.0L) return 2;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
