// kalto-convert: the window's digits from the command line
// (convert/convert_command.h).

#include <cstdio>
#include <string>
#include <vector>

#include "convert/convert_command.h"
#include "form/decimal_mark.h"
#ifdef _WIN32
#include <windows.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // Arguments arrive in UTF-8 (the manifest's code page); texts leave in it.
  SetConsoleOutputCP(CP_UTF8);
#else
  kalto::form::TakeUsersLocale();
#endif
  const kalto::NumberFormat format = kalto::form::SystemNumberFormat();
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return kalto::convert::RunConvert(arguments, format, stdin, stdout, stderr);
}
