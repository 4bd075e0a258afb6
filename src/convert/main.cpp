// kalto-convert: the window's digits from the command line
// (convert/convert_command.h).

#include <cstdio>
#include <string>
#include <vector>

#include "convert/convert_command.h"
#include "form/decimal_mark.h"
#include "form/utf.h"
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// Texts leave in UTF-8 (the manifest's code page brings the arguments in
// it); the console's own code page comes back at exit.
class ConsoleCodePage {
 public:
  ConsoleCodePage() : saved_(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
  ~ConsoleCodePage() {
    if (saved_ != 0) SetConsoleOutputCP(saved_);
  }

 private:
  UINT saved_;
};
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  const ConsoleCodePage codePage;
  // Bytes as they are, as on Linux: no Ctrl-Z ends the input, no line end
  // is rewritten.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  const bool interactive = _isatty(_fileno(stdout)) != 0;
  const int input = _fileno(stdin);
  // A console shows what it is given in UTF-16 whatever its code page.
  kalto::convert::Output::ConsoleWriter console;
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(output, &mode)) {
    console = [output](std::string_view text) {
      const std::u16string wide = kalto::form::Utf16(text);
      DWORD written = 0;
      return WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0 &&
             written == wide.size();
    };
  }
#else
  kalto::form::TakeUsersLocale();
  const bool interactive = isatty(STDOUT_FILENO) != 0;
  const int input = STDIN_FILENO;
  const kalto::convert::Output::ConsoleWriter console;
#endif
  const kalto::NumberFormat format = kalto::form::SystemNumberFormat();
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return kalto::convert::RunConvert(arguments, format, input, stdout, stderr, interactive, console);
}
