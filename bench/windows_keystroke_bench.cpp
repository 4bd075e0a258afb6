// A keystroke's time in the real kalto.exe, from the key to its result
// painted, driven from outside as a user's keyboard would, beside the same
// for windows_bare_boxes.exe, the system's edit boxes and labels doing
// nothing more (the floor):
//   windows_keystroke_bench KALTO_EXE BARE_EXE [KEYS [LENGTH...]]   (200; 300 5000)
// For each box and each length, the box is given a number of that many
// characters (zeros, then a 1), the caret at its end; then a digit and a
// Backspace are typed in turn, KEYS keys in all. Each key is timed from
// its posting until the box's result label shows its new text, the program
// has finished handling the key (a sent message comes back) and no window
// of the program has anything left to paint. Prints the median, the 90th
// percentile and the largest time of each, and Kalto's median over the
// floor's. Then as many keys as the last length are posted at once into
// each emptied box, and timed until they are all in and painted.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "form/layout.h"
#include "paint_pending.h"
#include "win32/control_ids.h"

namespace {

using Clock = std::chrono::steady_clock;
using kalto::form::ControlId;

// A window's text, asked of the program by a message (answered between
// its own messages).
std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 10000, &copied);
  return std::wstring(text, copied);
}

// An edit box's length, which only the program knows: asked by a message.
int LengthOf(HWND edit) { return static_cast<int>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0)); }

// How much longer every deadline is on this machine, as in the tests:
// KALTO_TEST_SLOWDOWN, which the virtual screen's script sets from its load
// (a fresh prefix's first start alone took 10.7 s).
double Slowdown() {
  const char* given = std::getenv("KALTO_TEST_SLOWDOWN");
  const double value = given != nullptr ? std::atof(given) : 0;
  return value >= 1 ? value : 1.0;
}

// Waits (by default up to ten seconds times the slowdown) until `condition`
// holds; false at the deadline.
// It looks every millisecond, so as not to crowd the program's own calls.
template <typename Condition>
bool Until(Condition condition, Clock::duration within = std::chrono::seconds(10)) {
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(within * Slowdown());
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    Sleep(1);
  }
  return true;
}

// The process's window with the boxes, once it shows.
HWND MainOf(DWORD process) {
  struct Search {
    DWORD process;
    HWND found;
  } search{process, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != s->process || !IsWindowVisible(window) ||
            GetDlgItem(window, kalto::win32::ControlIdentifier(ControlId::EditDevise)) == nullptr) {
          return TRUE;
        }
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

double Median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// KEYS keys into `box` holding `length` characters, each key's time in
// `ms`; false, saying why, if the program did not answer in time.
bool TimeBox(HWND main, ControlId box, int length, int keys, std::vector<double>& ms) {
  HWND edit = GetDlgItem(main, kalto::win32::ControlIdentifier(box));
  HWND label = GetDlgItem(main, kalto::win32::ControlIdentifier(kalto::form::ResultOf(box)));
  const std::wstring start = std::wstring(static_cast<std::size_t>(length - 1), L'0') + L"1";
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(start.c_str()));
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
  if (!Until([&] { return LengthOf(edit) == length && !PaintPending(main); })) {
    std::printf("the box was not given its %d characters (it has %d)\n", length, LengthOf(edit));
    return false;
  }
  for (int key = 0; key < keys; ++key) {
    const std::wstring before = TextOf(label);
    const bool digit = key % 2 == 0;
    const auto posted = Clock::now();
    // As the keyboard sends a key: the program's loop translates it.
    const WPARAM virtualKey = digit ? '7' : VK_BACK;
    PostMessageW(edit, WM_KEYDOWN, virtualKey, 1);
    PostMessageW(edit, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001));
    DWORD_PTR ignored = 0;
    if (!Until([&] { return TextOf(label) != before; })) {
      std::printf("key %d: the result stayed '%ls' (the box holds %d characters)\n", key, before.c_str(),
                  LengthOf(edit));
      return false;
    }
    if (SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored) == 0 ||
        !Until([&] { return !PaintPending(main); })) {
      std::printf("key %d: the window was not painted\n", key);
      return false;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
    if (LengthOf(edit) != (digit ? length + 1 : length)) {
      std::printf("key %d: the box holds %d characters\n", key, LengthOf(edit));
      return false;
    }
  }
  return true;
}

// `count` keys posted at once into the emptied `box`, as a keyboard that
// runs ahead of the program sends them: the seconds until the box holds
// them all and the window is painted; negative past ten minutes.
double TypeAtOnce(HWND main, ControlId box, int count) {
  HWND edit = GetDlgItem(main, kalto::win32::ControlIdentifier(box));
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  if (!Until([&] { return LengthOf(edit) == 0 && !PaintPending(main); })) return -1;
  const auto posted = Clock::now();
  for (int key = 0; key < count; ++key) {
    PostMessageW(edit, WM_KEYDOWN, '0', 1);  // zeros: a number of any length
    PostMessageW(edit, WM_KEYUP, '0', static_cast<LPARAM>(0xC0000001));
  }
  if (!Until([&] { return LengthOf(edit) == count && !PaintPending(main); }, std::chrono::minutes(10))) return -1;
  return std::chrono::duration<double>(Clock::now() - posted).count();
}

struct Measured {
  const char* box;
  int length;
  double median;
};

// Starts `program`, times every box and length, closes it; empty when
// something failed.
std::vector<Measured> TimeProgram(const std::wstring& program, const char* name, int keys,
                                  const std::vector<int>& lengths) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + program + L"\"";
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::printf("%s: cannot start it\n", name);
    return {};
  }
  std::vector<Measured> measured;
  HWND main = nullptr;
  if (Until([&] { return (main = MainOf(process.dwProcessId)) != nullptr; })) {
    // Kalto's first country, as a click would pick it (the floor has no list).
    if (HWND list = GetDlgItem(main, kalto::win32::ControlIdentifier(ControlId::TreeView1))) {
      SendMessageW(list, TVM_SELECTITEM, TVGN_CARET, SendMessageW(list, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    }
    const struct {
      ControlId id;
      const char* name;
    } boxes[] = {{ControlId::EditDevise, "currency box"}, {ControlId::EditEuro, "euro box"}};
    bool ok = true;
    for (int length : lengths) {
      for (const auto& box : boxes) {
        std::vector<double> ms;
        if (!(ok = ok && TimeBox(main, box.id, length, keys, ms))) break;
        std::sort(ms.begin(), ms.end());
        std::printf("%-5s %s, %5d characters, %d keys: median %.2f ms, 90th percentile %.2f ms, largest %.2f ms\n",
                    name, box.name, length, keys, Median(ms), ms[ms.size() * 9 / 10], ms.back());
        std::fflush(stdout);
        measured.push_back({box.name, length, Median(ms)});
      }
    }
    for (const auto& box : boxes) {
      if (!ok) break;
      const int count = lengths.back();
      const double seconds = TypeAtOnce(main, box.id, count);
      if (!(ok = seconds >= 0)) break;
      std::printf("%-5s %s, %5d keys typed at once: all in and painted in %.2f s\n", name, box.name, count, seconds);
      std::fflush(stdout);
    }
    if (!ok) measured.clear();
  } else {
    std::printf("%s: its window did not show\n", name);
  }
  if (main != nullptr) PostMessageW(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return measured;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: windows_keystroke_bench KALTO_EXE BARE_EXE [KEYS [LENGTH...]]\n");
    return 2;
  }
  const int keys = argc > 3 ? std::max(2, _wtoi(argv[3])) : 200;
  std::vector<int> lengths;
  for (int i = 4; i < argc; ++i) lengths.push_back(std::max(1, _wtoi(argv[i])));
  if (lengths.empty()) lengths = {300, 5000};

  const std::vector<Measured> kalto = TimeProgram(argv[1], "kalto", keys, lengths);
  const std::vector<Measured> floor = TimeProgram(argv[2], "floor", keys, lengths);
  if (kalto.empty() || floor.size() != kalto.size()) return 1;
  for (std::size_t i = 0; i < kalto.size(); ++i) {
    std::printf("ratio %s, %5d characters: %.2f (kalto %.2f ms, floor %.2f ms)\n", kalto[i].box, kalto[i].length,
                kalto[i].median / floor[i].median, kalto[i].median, floor[i].median);
  }
  return 0;
}
