// kalto-convert: the window's digits from the command line
// (convert/convert_command.h).

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// A console shows what it is given in UTF-16 whatever its code page: a
// writer for the standard handle `which` when it is a console, else none.
kalto::convert::Output::ConsoleWriter ConsoleWriter(DWORD which) {
  HANDLE console = GetStdHandle(which);
  DWORD mode = 0;
  if (!GetConsoleMode(console, &mode)) return {};
  return [console](std::string_view text) {
    const std::u16string wide = kalto::form::Utf16(text);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0 &&
           written == wide.size();
  };
}

// A console's typed lines, in UTF-8. A Ctrl+Z that starts a line ends the
// input, as for every console program: the read wakes at the Ctrl+Z
// itself, which the console's line editing would otherwise keep from it.
kalto::convert::RowStream::ReadFunction ConsoleReader() {
  HANDLE console = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (!GetConsoleMode(console, &mode)) return {};
  return [console, lineStart = true](char* buffer, std::size_t size) mutable -> long {
    std::u16string wide(size / 3, u'\0');  // a UTF-16 unit is at most 3 bytes of UTF-8
    CONSOLE_READCONSOLE_CONTROL control{sizeof control, 0, 1UL << 0x1A, 0};
    DWORD got = 0;
    if (!ReadConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &got, &control)) {
      errno = EIO;
      return -1;
    }
    wide.resize(got);
    if (lineStart && !wide.empty() && wide.front() == u'\x1A') return 0;
    if (!wide.empty()) lineStart = wide.back() == u'\n';
    const std::string text = kalto::form::Utf8(wide);
    std::memcpy(buffer, text.data(), text.size());
    return static_cast<long>(text.size());
  };
}
#endif

}  // namespace

int main(int argc, char** argv) {
  kalto::convert::Streams streams{.in = 0, .out = stdout, .err = stderr};
#ifdef _WIN32
  const ConsoleCodePage codePage;
  // Bytes as they are, as on Linux: no Ctrl-Z ends a file or a pipe, no
  // line end is rewritten.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  streams.in = _fileno(stdin);
  streams.interactive = _isatty(_fileno(stdout)) != 0;
  streams.consoleIn = ConsoleReader();
  streams.outConsole = ConsoleWriter(STD_OUTPUT_HANDLE);
  streams.errConsole = ConsoleWriter(STD_ERROR_HANDLE);
#else
  kalto::form::TakeUsersLocale();
  streams.in = STDIN_FILENO;
  streams.interactive = isatty(STDOUT_FILENO) != 0;
#endif
  const kalto::NumberFormat format = kalto::form::SystemNumberFormat();
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return kalto::convert::RunConvert(arguments, format, streams);
}
