#pragma once
// Standard output with every write checked: the first failure is kept
// (its errno) and nothing more is written, so that the program can stop
// and say why instead of losing output without a word. A console may take
// the text through a writer of its own (Windows' wide-character one, which
// shows every character whatever its code page), whole characters at a
// time.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace kalto::convert {

class Output {
 public:
  // Writes the UTF-8 text it is given; false when it could not.
  using ConsoleWriter = std::function<bool(std::string_view)>;

  // `interactive`: a terminal, where each record shows once it is written.
  // With `console`, the text goes there, not to `file`.
  Output(std::FILE* file, bool interactive, ConsoleWriter console = {})
      : file_(file), interactive_(interactive), console_(std::move(console)) {}

  void Write(std::string_view bytes);
  // The end of a result line or row: shown at once on a terminal.
  void EndRecord();
  // Pushes what is buffered out; false once any write has failed.
  bool Flush();
  // Flushes and closes the stream; false once any write has failed.
  bool Close();

  bool failed() const { return error_ != 0; }
  int error() const { return error_; }
  // Nothing written yet.
  bool empty() const { return empty_; }

 private:
  static constexpr std::size_t kBlock = 1 << 16;  // written to the file a block at a time

  void Push();  // what is pending, to the file

  std::FILE* file_;
  bool interactive_;
  ConsoleWriter console_;
  std::string pending_;  // text not yet handed over
  bool empty_ = true;
  int error_ = 0;
};

}  // namespace kalto::convert
