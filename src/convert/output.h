#pragma once
// Standard output with every write checked: the first failure is kept
// (its errno) and nothing more is written, so that the program can stop
// and say why instead of losing output without a word.

#include <cstdio>
#include <string_view>

namespace kalto::convert {

class Output {
 public:
  // `interactive`: a terminal, where each record shows once it is written.
  Output(std::FILE* file, bool interactive) : file_(file), interactive_(interactive) {}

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
  std::FILE* file_;
  bool interactive_;
  bool empty_ = true;
  int error_ = 0;
};

}  // namespace kalto::convert
