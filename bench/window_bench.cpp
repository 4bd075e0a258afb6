// Latency of the window as a user drives it, measured in-process on Qt's
// offscreen platform: from a key event (or a paste) to the result label's
// new text, which the handlers set before the event returns.
//   window_bench [KEYSTROKES]
// Prints the median, 99th percentile and largest time of each scenario.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <QLineEdit>

#include "qt/error_box.h"
#include "qt/main_window.h"
#include "qt/startup.h"

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void Report(const char* scenario, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const auto at = [&](double q) { return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))]; };
  std::printf("%-34s n=%-6zu median %8.1f us   p99 %8.1f us   max %8.1f us\n", scenario, times.size(), at(0.5),
              at(0.99), times.back());
}

double TimeKey(QWidget* box, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  const auto start = Clock::now();
  QApplication::sendEvent(box, &press);
  const auto end = Clock::now();
  QApplication::sendEvent(box, &release);
  return Microseconds(end - start);
}

// Types `amount` and erases it again, `rounds` times, timing every keystroke.
std::vector<double> TypeAndErase(QWidget* box, const QString& amount, int rounds) {
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    for (const QChar c : amount) {
      times.push_back(
          TimeKey(box, c == u',' ? Qt::Key_Comma : static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - u'0')), c));
    }
    for (qsizetype i = 0; i < amount.size(); ++i) times.push_back(TimeKey(box, Qt::Key_Backspace, "\b"));
  }
  return times;
}

double TimePaste(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  box->selectAll();
  const auto start = Clock::now();
  box->paste();
  return Microseconds(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  kalto::PrepareApplication(application);
  int boxes = 0;
  kalto::SetErrorBoxPresenter([&](const QString&, const QString&) { ++boxes; });
  const int keystrokes = argc > 1 ? std::atoi(argv[1]) : 4000;

  kalto::MainWindow window(kalto::NumberFormat{','});
  window.show();
  QApplication::processEvents();
  auto* const currencyBox = window.findChild<QLineEdit*>("EditDevise");
  auto* const euroBox = window.findChild<QLineEdit*>("EditEuro");

  const QString amounts[] = {"1000", "152,45", "1234567,89", "0,5"};
  std::vector<double> typed;
  for (int i = 0; typed.size() < static_cast<std::size_t>(keystrokes); ++i) {
    const auto more = TypeAndErase(i % 2 ? euroBox : currencyBox, amounts[i % 4], 1);
    typed.insert(typed.end(), more.begin(), more.end());
  }
  Report("keystroke, typical amounts", typed);

  // A 5000-digit amount: each keystroke reads all of it again. (Its leading
  // digits are zeros: 5000 significant digits pass the range of numbers.)
  QApplication::clipboard()->setText("0," + QString(4998, u'0'));
  currencyBox->selectAll();
  currencyBox->paste();
  currencyBox->end(false);
  Report("keystroke, 5000-digit amount", TypeAndErase(currencyBox, "25", keystrokes / 4));

  const std::pair<const char*, QString> pastes[] = {
      {"paste 10 MB of digits", QString(10 << 20, u'7')},
      {"paste 10 MB of text", QString(10 << 20, u'x')},
      {"paste markup", "<b>1</b><a href=\"https://x.example\">2</a>"},
      {"paste 5000 digits", QString(5000, u'9')},
      {"paste 1E400", "1E400"},
      {"paste separator, 400 zeros, 1", "," + QString(400, u'0') + "1"},
  };
  for (const auto& [name, text] : pastes) {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) times.push_back(TimePaste(euroBox, text));
    Report(name, times);
  }
  std::printf("error boxes shown: %d (expected 25: the five pastes that are no number, 5 times each)\n", boxes);
  return 0;
}
