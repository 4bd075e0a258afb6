// Drives the real kalto.exe with input messages and reads it back through
// its windows' texts, as a screen reader would:
//   kalto_driver KALTO_EXE scenarios SCENARIOS_FILE   plays the shared table
//   kalto_driver KALTO_EXE paths SCREENSHOT.bmp       the Windows-only paths
//   kalto_driver KALTO_EXE frames DPI                 the frames' lines at DPI
//   kalto_driver KALTO_EXE labels DPI                 the auto-sized labels whole at DPI
//   kalto_driver KALTO_EXE start -                    starts it and closes it
//   kalto_driver EXE version -                        prints EXE's FileOS and original name
//   kalto_driver - shown -                            waits until a Kalto window shows
//   kalto_driver - type TEXT                          types TEXT ("\n" Enter, "^Z" Ctrl+Z)
// Each scenario starts the program anew under the scenario's decimal
// separator, set in the user's regional settings, plays its steps (clicks in
// the list, keys into the boxes, WM_PASTE of the clipboard), checks every
// text, answers every error box, and closes the program with its close
// picture, which must end it with code 0. Every wait has a deadline.
// Prints a line per failure, then "N passed, N failed"; exits 1 on a failure.

#include <windows.h>

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app_info.h"
#include "form/layout.h"
#include "paint_pending.h"
#include "scenario_table.h"
#include "win32/amount_edit.h"
#include "win32/control_ids.h"
#include "win32/gdi.h"
#include "win32/picture.h"
#include "win32/wide_text.h"

namespace {

using kalto::form::ControlId;
using kalto::scenarios::Scenario;
using kalto::scenarios::Step;
using kalto::win32::Utf8;
using kalto::win32::Wide;

int passed = 0, failed = 0;

void Check(bool condition, const std::string& what) {
  if (condition) {
    ++passed;
  } else {
    ++failed;
    std::printf("FAILED: %s\n", what.c_str());
    std::fflush(stdout);
  }
}

// How much longer every deadline is on this machine: KALTO_TEST_SLOWDOWN,
// which the scripts that start the virtual screen set from its load.
double Slowdown() {
  static const double slowdown = [] {
    const char* given = std::getenv("KALTO_TEST_SLOWDOWN");
    const double value = given != nullptr ? std::atof(given) : 0;
    return value >= 1 ? value : 1.0;
  }();
  return slowdown;
}
DWORD Milliseconds(double seconds) { return static_cast<DWORD>(seconds * 1000 * Slowdown()); }

// Whether `condition` holds within `seconds` (times the slowdown).
bool WaitFor(const std::function<bool()>& condition, double seconds = 5) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds * Slowdown());
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A window's text through WM_GETTEXT, which Windows carries across
// processes; empty when the window does not answer within a second.
std::string TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 1000, &length) == 0) return {};
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 1000,
                      &copied);
  text.resize(copied);
  return Utf8(text);
}

void SetClipboardText(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(data)));
  GlobalUnlock(data);
  SetClipboardData(CF_UNICODETEXT, data);
  CloseClipboard();
}

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = Utf8(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// The user's decimal separator, in the regional settings every program reads.
void SetUserSeparator(char separator) {
  const wchar_t mark[2] = {static_cast<wchar_t>(separator), L'\0'};
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", REG_SZ, mark, sizeof mark);
}

// One run of kalto.exe.
class Program {
 public:
  explicit Program(const std::wstring& path) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + path + L"\"";
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
      return;
    }
    WaitForInputIdle(process_.hProcess, Milliseconds(10));
    WaitFor([this] { return (main_ = FindMain()) != nullptr && IsWindowVisible(main_); }, 10);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    if (process_.hProcess == nullptr) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }

  bool running() const { return main_ != nullptr; }
  HWND main() const { return main_; }
  HWND control(ControlId id) const { return GetDlgItem(main_, kalto::win32::ControlIdentifier(id)); }
  HWND control(const std::string& objectName) const {
    for (const kalto::form::Control& entry : kalto::form::Controls()) {
      if (entry.objectName == objectName) return control(entry.id);
    }
    return nullptr;
  }

  // Until the program waits for input with none left to handle.
  void Settle() const { WaitForInputIdle(process_.hProcess, Milliseconds(5)); }

  // The program's message boxes showing now, oldest first.
  std::vector<HWND> MessageBoxes() const { return Shown(L"#32770"); }
  // Its tooltips showing now (the hints).
  std::vector<HWND> Tooltips() const { return Shown(TOOLTIPS_CLASSW); }

  // The program's top-level windows of a class showing now, oldest first.
  std::vector<HWND> Shown(const wchar_t* windowClass) const {
    struct Search {
      DWORD process;
      const wchar_t* windowClass;
      std::vector<HWND> found;
    } search{process_.dwProcessId, windowClass, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          wchar_t name[32] = {};
          GetClassNameW(window, name, 32);
          if (owner == s->process && std::wstring(name) == s->windowClass && IsWindowVisible(window)) {
            s->found.insert(s->found.begin(), window);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  // A left click at a point of `window`'s client area.
  static void Click(HWND window, POINT at) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }

  // A key press. The program's message loop translates it into the
  // character the keyboard layout gives it, as for a real key.
  static void Key(HWND window, UINT virtualKey) {
    PostMessageW(window, WM_KEYDOWN, virtualKey, 1);
    PostMessageW(window, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001));
  }

  // A key that types `character`, whatever key of whatever layout gives it
  // (a key press that translates into nothing, then the character; Escape
  // with its own key).
  static void Type(HWND window, wchar_t character) { Type(window, character == L'\x1b' ? VK_ESCAPE : 0, character); }

  // The key `virtualKey` typing `character`: the key press marked so that
  // no layout translates it (the scan code's key-up bit), then the character.
  static void Type(HWND window, UINT virtualKey, wchar_t character) {
    PostMessageW(window, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(0x80000001));
    PostMessageW(window, WM_CHAR, character, 1);
    PostMessageW(window, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001));
  }

  // Clicks the close picture; the exit code, or -1 if the program runs on.
  int Close() {
    Click(control(ControlId::Image3), {5, 5});
    return Wait();
  }

  // The exit code once the program ends within 10 s (times the slowdown), else -1.
  int Wait() const {
    if (WaitForSingleObject(process_.hProcess, Milliseconds(10)) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
  }

 private:
  HWND FindMain() const {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, kalto::win32::kMainWindowClass, nullptr)) != nullptr) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == process_.dwProcessId) return window;
    }
    return nullptr;
  }

  PROCESS_INFORMATION process_{};
  HWND main_ = nullptr;
};

// A real key, pressed or released, as the keyboard sends it: to the
// focused control of the foreground window, with the keyboard's state.
void SendKey(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (virtualKey == VK_INSERT ? KEYEVENTF_EXTENDEDKEY : 0);
  SendInput(1, &input, sizeof input);
}

// The control that has the keyboard focus in `window`'s thread.
HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// The text a message box shows (its static text control).
std::string BoxText(HWND box) { return TextOf(GetDlgItem(box, 0xFFFF)); }

class Player {
 public:
  Player(Program& program, const Scenario& scenario) : program_(program), scenario_(scenario) {}

  void Play(const Step& step) {
    const std::string where = kalto::scenarios::Describe(scenario_) + ", line " + std::to_string(step.line);
    const std::wstring text = Wide(step.text);
    HWND target = step.control.empty() ? nullptr : program_.control(step.control);
    // Typing right after a select-all types over the selection.
    HWND selected = std::exchange(selectedAll_, nullptr);
    switch (step.kind) {
      case Step::Kind::Select: {
        HWND list = program_.control(ControlId::TreeView1);
        const int row = static_cast<int>(SendMessageW(list, TVM_GETITEMHEIGHT, 0, 0));
        const int indent = static_cast<int>(SendMessageW(list, TVM_GETINDENT, 0, 0));
        Program::Click(list, {indent + 8, step.country * row + row / 2});  // on the country's name
        break;
      }
      case Step::Kind::Press: {
        static const std::map<std::string, UINT> kKeys = {
            {"Up", VK_UP},   {"Down", VK_DOWN},    {"Home", VK_HOME},
            {"End", VK_END}, {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT},
        };
        Focus(target);
        Program::Key(target, kKeys.at(step.text));
        break;
      }
      case Step::Kind::Type:
        if (target != selected) Focus(target);
        for (const wchar_t c : text) Program::Type(target, c);
        break;
      case Step::Kind::Set: {
        // As a screen reader's value setting reaches an edit control: a
        // call that returns once the program has handled it, or goes on
        // under the error box it brought.
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread([target, text, done] {
          SendMessageW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
          *done = true;
        }).detach();
        WaitFor([&] { return *done || !program_.MessageBoxes().empty(); });
        break;
      }
      case Step::Kind::Commit:
        // As an input method that ends its composition delivers it.
        if (target != selected) Focus(target);
        for (const wchar_t c : text) PostMessageW(target, WM_IME_CHAR, c, 1);
        break;
      case Step::Kind::Keypad:
        Focus(target);
        Program::Type(target, VK_DECIMAL, text.empty() ? L'.' : text[0]);
        break;
      case Step::Kind::Paste:
        // The program may still hold the clipboard open from the last
        // paste: set it again until it reads back.
        Check(WaitFor([&] {
                SetClipboardText(text);
                return Wide(ClipboardText()) == text;
              }),
              where + ": the clipboard could not be set");
        Focus(target);
        PostMessageW(target, EM_SETSEL, 0, -1);
        PostMessageW(target, WM_PASTE, 0, 0);  // what the context menu and Shift+Insert send
        break;
      case Step::Kind::Clear:
        Focus(target);
        PostMessageW(target, EM_SETSEL, 0, -1);
        Program::Key(target, VK_DELETE);
        break;
      case Step::Kind::SelectAll:
        Focus(target);
        PostMessageW(target, EM_SETSEL, 0, -1);
        selectedAll_ = target;
        break;
      case Step::Kind::Expect: {
        std::string shown;
        const bool same = WaitFor([&] { return (shown = TextOf(target)) == step.text; }, 3);
        Check(same, where + ": " + step.control + " shows '" + shown.substr(0, 80) + "', not '" +
                        step.text.substr(0, 80) + "'");
        break;
      }
      case Step::Kind::Error: {
        std::vector<HWND> boxes;
        const bool shown = WaitFor([&] { return !(boxes = program_.MessageBoxes()).empty(); });
        Check(shown, where + ": no error box");
        if (!shown) break;
        std::string said;  // once the box has its text
        WaitFor([&] { return (said = BoxText(boxes.front())) == step.text; }, 3);
        Check(said == step.text, where + ": the error box says '" + said.substr(0, 120) + "'");
        PostMessageW(boxes.front(), WM_COMMAND, IDOK, 0);
        WaitFor([&] { return program_.MessageBoxes().empty() && IsWindowEnabled(program_.main()); });
        break;
      }
      case Step::Kind::Hint: {
        // A tooltip's window text is the tip it shows.
        std::string shown;
        const bool same = WaitFor(
            [&] {
              for (HWND tip : program_.Tooltips()) {
                if ((shown = TextOf(tip)) == step.text) return true;
              }
              return false;
            },
            3);
        Check(same, where + ": the hint '" + step.text + "' shows ('" + shown + "')");
        break;
      }
      case Step::Kind::NoHint: {
        const bool gone = WaitFor(
            [&] {
              for (HWND tip : program_.Tooltips()) {  // a box's own: the dropped-key hint
                HWND owner = GetWindow(tip, GW_OWNER);
                if (owner == program_.control(ControlId::EditDevise) || owner == program_.control(ControlId::EditEuro))
                  return false;
              }
              return true;
            },
            3);
        Check(gone, where + ": no hint shows");
        break;
      }
      case Step::Kind::Wait: Sleep(static_cast<DWORD>(step.seconds) * 1000); break;
      case Step::Kind::Name: {
        const std::string name = TextOf(target);  // a control's window text names it
        Check(name == step.text, where + ": " + step.control + " is named '" + name + "'");
        break;
      }
      case Step::Kind::Description: break;  // Windows' controls carry no description
      case Step::Kind::NoError: ExpectNoBox(where); break;
    }
    program_.Settle();
  }

  void ExpectNoBox(const std::string& where) {
    program_.Settle();
    for (HWND box : program_.MessageBoxes()) {
      Check(false, where + ": an error box nobody expected: " + BoxText(box));
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
  }

 private:
  // A click inside the box, at its end, as a user does before typing.
  void Focus(HWND box) {
    RECT area{};
    GetClientRect(box, &area);
    Program::Click(box, {area.right - 2, area.bottom / 2});
    PostMessageW(box, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
  }

  Program& program_;
  const Scenario& scenario_;
  HWND selectedAll_ = nullptr;  // the box whose text a select-all step selected
};

int PlayScenarios(const std::wstring& kalto, const std::string& table) {
  const std::vector<Scenario> scenarios = kalto::scenarios::ReadScenarioFile(table);
  Check(scenarios.size() >= 20, "the table holds its scenarios");
  for (const Scenario& scenario : scenarios) {
    SetUserSeparator(scenario.separator);
    Program program(kalto);
    Check(program.running(), kalto::scenarios::Describe(scenario) + ": the window appears");
    if (!program.running()) continue;
    Player player(program, scenario);
    for (const Step& step : scenario.steps) player.Play(step);
    player.ExpectNoBox(kalto::scenarios::Describe(scenario) + ", at its end");
    Check(program.Close() == 0, kalto::scenarios::Describe(scenario) + ": the close picture ends it with code 0");
  }
  return failed == 0 ? 0 : 1;
}

COLORREF PixelOf(HWND window, int x, int y) {
  POINT at{x, y};
  ClientToScreen(window, &at);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

// The screen's pixels over `area` (screen coordinates), row by row.
std::vector<std::uint32_t> ScreenPixels(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  const auto* first = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> pixels(first, first + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  SelectObject(copy, old);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The virtual screen as a bitmap file.
void SaveScreen(const std::wstring& path) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  const std::vector<std::uint32_t> pixels = ScreenPixels({0, 0, width, height});
  const auto size = static_cast<DWORD>(pixels.size() * sizeof pixels[0]);
  const BITMAPINFOHEADER info{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  constexpr DWORD kOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  const BITMAPFILEHEADER header{0x4D42, kOffset + size, 0, 0, kOffset};
  if (FILE* file = _wfopen(path.c_str(), L"wb")) {
    std::fwrite(&header, sizeof header, 1, file);
    std::fwrite(&info, sizeof info, 1, file);
    std::fwrite(pixels.data(), 1, size, file);
    std::fclose(file);
  }
}

// What only the Windows program has: the message box itself and the focus
// after it, the drag of the bare surface, the pixels of the window, Copy
// and the hint.
int CheckPaths(const std::wstring& kalto, const std::wstring& screenshot) {
  SetUserSeparator(',');
  Program program(kalto);
  Check(program.running(), "the window appears");
  if (!program.running()) return 1;
  HWND main = program.main();

  // Placement, size and the controls where the layout puts them.
  RECT window{};
  GetWindowRect(main, &window);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - 390) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - 307) / 2;
  Check(window.left == x && window.top == y && window.right - window.left == 390 && window.bottom - window.top == 307,
        "a 390 x 307 window centred on the screen");
  for (const kalto::form::Control& entry : kalto::form::Controls()) {
    HWND child = program.control(entry.id);
    if (child == nullptr) continue;  // the shapes are painted, not windows
    RECT area{};
    GetWindowRect(child, &area);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&area), 2);
    Check(std::abs(area.left - entry.rect.left) <= 1 && std::abs(area.top - entry.rect.top) <= 1,
          std::string(entry.objectName) + " at its place in the layout");
  }
  program.Settle();
  HWND list = program.control(ControlId::TreeView1);
  Check(SendMessageW(list, TVM_GETNEXTITEM, TVGN_CARET, 0) == 0,
        "no country selected at start, the list focused or not");
  WaitFor([&] { return PixelOf(main, 200, 60) == RGB(84, 41, 41); });
  Check(PixelOf(main, 200, 60) == RGB(84, 41, 41), "the plain maroon surface at start");
  Check(PixelOf(main, 378, 12) == RGB(255, 0, 0), "the close disc in its corner");
  Check(PixelOf(main, 371, 5) == RGB(84, 41, 41), "its silver surround left out");
  const COLORREF corner = PixelOf(main, 139, 107), opposite = PixelOf(main, 287, 122);
  Check(corner == RGB(0, 0, 0) && opposite == RGB(0, 0, 0),
        "the currency box's border at its corners (" + std::to_string(corner) + ", " + std::to_string(opposite) + ")");

  // The first currency-to-euro conversion brings the background picture.
  HWND currency = program.control(ControlId::EditDevise);
  Program::Click(currency, {5, 5});
  for (const wchar_t c : std::wstring(L"1000")) Program::Type(currency, c);
  program.Settle();
  Check(WaitFor([&] { return PixelOf(main, 200, 60) != RGB(84, 41, 41); }), "the background picture after typing");
  Check(TextOf(program.control(ControlId::LabelResultat1)) == "152,45 Euros", "typing converts");
  WaitFor([&] { return !PaintPending(main); });
  SaveScreen(screenshot);  // the window with the picture and a result, all painted

  // The dropped mark shows the hint in the system's tooltip.
  Program::Type(currency, L'.');
  program.Settle();
  DWORD kaltoProcess = 0;
  GetWindowThreadProcessId(main, &kaltoProcess);
  HWND tip = nullptr;
  const auto hintShowing = [&] {
    tip = nullptr;
    while ((tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) != nullptr) {
      DWORD owner = 0;
      GetWindowThreadProcessId(tip, &owner);
      if (owner == kaltoProcess && IsWindowVisible(tip)) return true;
    }
    return false;
  };
  Check(WaitFor(hintShowing), "a hint shows for the dropped point");
  Check(TextOf(currency) == "1000", "and the point is dropped");
  // Above the box, clear of the amount and its result.
  RECT tipRect{}, boxRect{}, resultRect{}, overlap{};
  GetWindowRect(tip, &tipRect);
  GetWindowRect(currency, &boxRect);
  GetWindowRect(program.control(ControlId::LabelResultat1), &resultRect);
  Check(tipRect.bottom <= boxRect.top && !IntersectRect(&overlap, &tipRect, &resultRect),
        "the hint shows above the box, clear of its result");

  // Copy from a result's menu: its amount without the unit.
  SetClipboardText(L"nothing");
  HWND result = program.control(ControlId::LabelResultat1);
  PostMessageW(main, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(result), MAKELPARAM(window.left + 150, window.top + 140));
  HWND menu = nullptr;
  WaitFor([&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr && IsWindowVisible(menu); });
  PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
  Check(WaitFor([] { return ClipboardText() == "152,45"; }),
        "Copy puts '152,45' on the clipboard (got '" + ClipboardText() + "')");

  // The message box: its caption, its text, closed by Return.
  Program::Click(currency, {5, 5});
  program.Settle();
  Check(WaitFor([&] { return FocusOf(main) == currency; }), "a click puts the focus in the box");
  SetClipboardText(L"12a");
  PostMessageW(currency, EM_SETSEL, 0, -1);
  PostMessageW(currency, WM_PASTE, 0, 0);
  std::vector<HWND> boxes;
  Check(WaitFor([&] { return !(boxes = program.MessageBoxes()).empty(); }), "the error box shows");
  if (!boxes.empty()) {
    wchar_t caption[256] = {};
    GetWindowTextW(boxes.front(), caption, 256);
    Check(Utf8(caption) == kalto::kMakerUrl, "its caption is the maker's address (" + Utf8(caption) + ")");
    Check(BoxText(boxes.front()) == "'12a' is not a valid floating point value.", "its text");
    Check(GetWindow(boxes.front(), GW_OWNER) == main, "it belongs to the main window");
    Check(!IsWindowEnabled(main), "the main window waits");
    // What a screen reader sends under the box changes nothing while it
    // shows, and arrives once it closes.
    HWND euro = program.control(ControlId::EditEuro);
    const std::string euroText = TextOf(euro);
    SendMessageW(euro, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"5"));
    program.Settle();
    Check(TextOf(euro) == euroText && program.MessageBoxes().size() == 1,
          "text set under the error box waits for it (" + TextOf(euro) + ")");
    PostMessageW(GetDlgItem(boxes.front(), IDOK), WM_KEYDOWN, VK_RETURN, 0);
    PostMessageW(GetDlgItem(boxes.front(), IDOK), WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
    Check(WaitFor([&] { return program.MessageBoxes().empty(); }), "Return closes it");
    Check(WaitFor([&] { return TextOf(euro) == "5"; }), "and the text set under it arrives (" + TextOf(euro) + ")");
    Check(WaitFor([&] { return IsWindowEnabled(main) != FALSE; }), "and the main window takes input again");
    Check(WaitFor([&] { return FocusOf(main) == currency; }), "the focus is back in the box that had it");
    // A real key typed right after reaches the box: "12a" less its "a".
    SetForegroundWindow(main);
    SendKey(VK_BACK, false);
    SendKey(VK_BACK, true);
    Check(WaitFor([&] { return TextOf(currency) == "12"; }),
          "a key typed right after the box reaches the box (" + TextOf(currency) + ")");
  }

  // A drag of the bare surface with the right button, which the program
  // follows, moves the window by the drag.
  GetWindowRect(main, &window);
  PostMessageW(main, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(200, 60));
  PostMessageW(main, WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(250, 100));
  PostMessageW(main, WM_RBUTTONUP, 0, MAKELPARAM(250, 100));
  program.Settle();
  RECT moved{};
  Check(WaitFor([&] {
          GetWindowRect(main, &moved);
          return moved.left == window.left + 50 && moved.top == window.top + 40;
        }),
        "a drag of the bare surface moves the window by 50,40");

  Check(program.Close() == 0, "the close picture ends the program with code 0");
  return failed == 0 ? 0 : 1;
}

// The country list and the clickable pictures: what a user, a keyboard
// or an assistive tool does to them.
// Closes the first error box with Return; whether one was there.
bool AnswerErrorBox(const Program& program) {
  std::vector<HWND> boxes;
  if (!WaitFor([&] { return !(boxes = program.MessageBoxes()).empty(); })) return false;
  PostMessageW(GetDlgItem(boxes.front(), IDOK), WM_KEYDOWN, VK_RETURN, 0);
  PostMessageW(GetDlgItem(boxes.front(), IDOK), WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
  return WaitFor([&] { return program.MessageBoxes().empty(); });
}

// "12a" pasted with real keys brings the error box; once it is closed,
// Ctrl+A selects and converts nothing again, and the same paste brings the
// box once more.
void CheckSelectAllAfterAFailure(const Program& program, HWND box) {
  const auto keys = [&](std::initializer_list<WORD> held, WORD pressed) {
    SetForegroundWindow(program.main());
    SetFocus(box);
    for (const WORD key : held) SendKey(key, false);
    SendKey(pressed, false);
    SendKey(pressed, true);
    for (const WORD key : held) SendKey(key, true);
  };
  SetClipboardText(L"12a");
  Program::Click(box, {5, 5});
  program.Settle();
  keys({VK_SHIFT}, VK_INSERT);
  Check(AnswerErrorBox(program), "a paste of '12a' brings the error box");
  program.Settle();
  keys({VK_CONTROL}, 'A');
  DWORD start = 0, end = 0;
  const bool selected = WaitFor([&] {
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start == 0 && end == 3;
  });
  program.Settle();
  // A box would come as the paste's did, from the same notice.
  const bool boxAgain = WaitFor([&] { return !program.MessageBoxes().empty(); }, 2);
  if (boxAgain) AnswerErrorBox(program);
  Check(selected && !boxAgain, "then Ctrl+A selects it all (" + std::to_string(selected) + ") and brings no box (" +
                                   std::to_string(boxAgain) + ")");
  keys({VK_SHIFT}, VK_INSERT);
  Check(AnswerErrorBox(program), "and '12a' pasted over '12a' brings the box again");
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
}

// Shift+F10 in a box opens its menu at the keyboard, "Copy <its result>"
// first; Enter on that entry puts the amount on the clipboard.
void CheckCopyFromTheKeyboard(const Program& program) {
  HWND box = program.control(ControlId::EditDevise);
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1000"));
  WaitFor([&] { return TextOf(program.control(ControlId::LabelResultat1)) == "152,45 Euros"; });
  SetClipboardText(L"nothing yet");
  SetForegroundWindow(program.main());
  SetFocus(box);
  SendKey(VK_SHIFT, false);
  SendKey(VK_F10, false);
  SendKey(VK_F10, true);
  SendKey(VK_SHIFT, true);
  // Its entries cannot be read from here under wine: the first is chosen
  // as a keyboard user does, Down then Enter.
  Check(WaitFor([] {
          HWND popup = FindWindowW(L"#32768", nullptr);
          return popup != nullptr && IsWindowVisible(popup);
        }),
        "Shift+F10 in a box opens its menu");
  SendKey(VK_DOWN, false);
  SendKey(VK_DOWN, true);
  SendKey(VK_RETURN, false);
  SendKey(VK_RETURN, true);
  Check(WaitFor([] { return ClipboardText() == "152,45"; }),
        "Shift+F10 in a box, then Enter, copies its result (" + ClipboardText() + ")");
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
}

// The lines of the log the test's browser keeps (KALTO_BROWSER_LOG): one
// per address it was asked to open.
int BrowserOpens() {
  const char* log = std::getenv("KALTO_BROWSER_LOG");
  std::FILE* file = log != nullptr ? std::fopen(log, "r") : nullptr;
  if (file == nullptr) return 0;
  int lines = 0;
  for (int c = 0; (c = std::fgetc(file)) != EOF;) lines += c == '\n';
  std::fclose(file);
  return lines;
}

// A double click on the link, as Windows sends it (down, up, double-click
// down, up), opens the author's site once; the next click once more.
void CheckLinkOpensOncePerClick(const Program& program) {
  HWND link = program.control(ControlId::Label2);
  const int before = BrowserOpens();
  for (const UINT press : {UINT{WM_LBUTTONDOWN}, UINT{WM_LBUTTONDBLCLK}}) {
    PostMessageW(link, press, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  }
  const bool opened = WaitFor([&] { return BrowserOpens() > before; });
  // A second open would come as the first did, a browser started in turn.
  const bool again = WaitFor([&] { return BrowserOpens() > before + 1; }, 3);
  Check(opened && !again,
        "a double click on the link opens the site once (" + std::to_string(BrowserOpens() - before) + " opens)");
  Program::Click(link, {5, 5});
  Check(WaitFor([&] { return BrowserOpens() == before + 2; }), "and the next click once more");
}

int CheckListAndClicks(const std::wstring& kalto) {
  SetUserSeparator(',');
  {
    Program program(kalto);
    if (!program.running()) return 1;
    HWND list = program.control(ControlId::TreeView1);
    auto item = reinterpret_cast<LPARAM>(nullptr);
    for (int row = 0; row <= 3; ++row) {
      item = SendMessageW(list, TVM_GETNEXTITEM, row == 0 ? TVGN_ROOT : TVGN_NEXT, item);
    }
    SendMessageW(list, TVM_SELECTITEM, TVGN_CARET, item);
    Check(WaitFor([&] { return TextOf(program.control(ControlId::LabelPays)) == "Espagne"; }),
          "a country an assistive tool selects first is taken (" + TextOf(program.control(ControlId::LabelPays)) + ")");
    Check(program.Close() == 0, "the program ends");
  }
  {
    Program program(kalto);
    if (!program.running()) return 1;
    HWND list = program.control(ControlId::TreeView1);
    Program::Key(list, VK_END);
    Check(WaitFor([&] {
            return TextOf(program.control(ControlId::LabelPays)) ==
                   "Gr\xC3\xA8"
                   "ce";
          }),
          "End picks the last country while none is picked");
    Program::Key(list, VK_HOME);
    Check(WaitFor([&] { return TextOf(program.control(ControlId::LabelPays)) == "France"; }), "then Home the first");
    PostMessageW(list, WM_SYSKEYDOWN, VK_F4, static_cast<LPARAM>(1 | 1 << 29));
    Check(program.Wait() == 0, "Alt+F4 in the list ends the program with code 0");
  }
  {
    Program program(kalto);
    if (!program.running()) return 1;
    HWND main = program.main(), currency = program.control(ControlId::EditDevise);
    // Shift+Insert, real keys: through the paste rules, refused whole.
    SetClipboardText(std::wstring(40000, L'7'));
    Program::Click(currency, {5, 5});
    program.Settle();
    SetForegroundWindow(main);
    SendKey(VK_SHIFT, false);
    SendKey(VK_INSERT, false);
    SendKey(VK_INSERT, true);
    SendKey(VK_SHIFT, true);
    std::vector<HWND> boxes;
    Check(WaitFor([&] { return !(boxes = program.MessageBoxes()).empty(); }),
          "Shift+Insert of 40,000 digits is refused");
    if (!boxes.empty()) {
      Check(BoxText(boxes.front()) == "The text is too long for an amount: 40000 characters, at most 32767.",
            "with the reason (" + BoxText(boxes.front()) + ")");
      PostMessageW(GetDlgItem(boxes.front(), IDOK), WM_KEYDOWN, VK_RETURN, 0);
      PostMessageW(GetDlgItem(boxes.front(), IDOK), WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
      WaitFor([&] { return program.MessageBoxes().empty(); });
    }
    Check(TextOf(currency).empty(), "and nothing of it gets in");
    // A message of 10,000 characters: shortened, its box within the screen.
    SetClipboardText(std::wstring(10000, L'x'));
    PostMessageW(currency, WM_PASTE, 0, 0);
    if (WaitFor([&] { return !(boxes = program.MessageBoxes()).empty(); })) {
      RECT box{};
      GetWindowRect(boxes.front(), &box);
      Check(box.left >= 0 && box.top >= 0 && box.right <= GetSystemMetrics(SM_CXSCREEN) &&
                box.bottom <= GetSystemMetrics(SM_CYSCREEN),
            "a long message's box is within the screen (" + std::to_string(box.right - box.left) + " wide)");
      PostMessageW(GetDlgItem(boxes.front(), IDOK), WM_KEYDOWN, VK_RETURN, 0);
      PostMessageW(GetDlgItem(boxes.front(), IDOK), WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
      WaitFor([&] { return program.MessageBoxes().empty(); });
    } else {
      Check(false, "a paste of 10,000 letters brings the error box");
    }
    SendMessageW(currency, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    CheckSelectAllAfterAFailure(program, currency);
    // Ctrl+Z undoes, Ctrl+Y redoes what it undid, and nothing once the box
    // has changed since.
    // Each step waits for the one before it to show: an empty box before
    // the keys arrive would pass for undone.
    for (const wchar_t c : std::wstring(L"12")) Program::Type(currency, c);
    WaitFor([&] { return TextOf(currency) == "12"; });
    Program::Type(currency, L'\x1a');
    const bool undone = WaitFor([&] { return TextOf(currency).empty(); });
    Program::Type(currency, L'\x19');
    const bool redone = WaitFor([&] { return TextOf(currency) == "12"; });
    SendMessageW(currency, EM_SETSEL, 2, 2);  // the edit control selects what an undo brings back
    for (const wchar_t c : {L'3', L'\x19', L'4'}) Program::Type(currency, c);
    const bool kept = WaitFor([&] { return TextOf(currency) == "1234"; });
    Check(undone && redone && kept, "Ctrl+Z undoes, Ctrl+Y redoes the undone step only (undone " +
                                        std::to_string(undone) + ", redone " + std::to_string(redone) +
                                        ", then the box holds " + TextOf(currency) + ")");
    SendMessageW(currency, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    // A press on the close picture dragged off it before the release.
    HWND close = program.control(ControlId::Image3);
    PostMessageW(close, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(close, WM_LBUTTONUP, 0, MAKELPARAM(-40, 60));
    // Two keys typed after it, one after the other has arrived: whatever
    // the press and the release made the program post itself is done then.
    Program::Type(currency, L'5');
    WaitFor([&] { return TextOf(currency) == "5"; });
    Program::Type(currency, L'6');
    Check(WaitFor([&] { return TextOf(currency) == "56"; }) && IsWindow(main),
          "a press on the close picture dragged off leaves the program running");
    CheckLinkOpensOncePerClick(program);
    CheckCopyFromTheKeyboard(program);
    Check(program.Close() == 0, "a click on it ends the program with code 0");
  }
  return failed == 0 ? 0 : 1;
}

// The lengths of the first and the last run of black met crossing the
// window's client area from `from` by `step` for `length` pixels.
std::pair<int, int> BlackRuns(HWND window, POINT from, POINT step, int length) {
  std::vector<bool> black;
  for (int i = 0; i < length; ++i) {
    black.push_back(PixelOf(window, from.x + step.x * i, from.y + step.y * i) == RGB(0, 0, 0));
  }
  const auto first = std::find(black.begin(), black.end(), true);
  const auto firstEnd = std::find(first, black.end(), false);
  const auto last = std::find(black.rbegin(), black.rend(), true);
  const auto lastEnd = std::find(last, black.rend(), false);
  return {static_cast<int>(firstEnd - first), static_cast<int>(lastEnd - last)};
}

// At the screen's DPI (`dpi`, as the prefix's settings give it): every
// frame, the boxes', the list's and the shapes', shows four lines of the
// scale's width, crossed through its middle both ways.
int CheckFrames(const std::wstring& kalto, int dpi) {
  Program program(kalto);
  Check(program.running(), "the window appears");
  if (!program.running()) return 1;
  HWND main = program.main();
  const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
  RECT window{};
  GetWindowRect(main, &window);
  Check(window.right - window.left == scaled(kalto::form::kWindow.width),
        "the window scaled to " + std::to_string(dpi) + " dpi (" + std::to_string(window.right - window.left) +
            " px wide)");
  program.Settle();
  WaitFor([&] { return PixelOf(main, scaled(200), scaled(60)) == RGB(84, 41, 41); });
  const int line = scaled(1);
  for (const ControlId id :
       {ControlId::EditDevise, ControlId::EditEuro, ControlId::TreeView1, ControlId::Shape5, ControlId::Shape6}) {
    const kalto::form::Control& entry = kalto::form::Controls()[static_cast<std::size_t>(id)];
    const int left = scaled(entry.rect.left), top = scaled(entry.rect.top);
    const int width = scaled(entry.rect.left + entry.rect.width) - left;
    const int height = scaled(entry.rect.top + entry.rect.height) - top;
    const auto across = BlackRuns(main, {left - 2, top + height / 2}, {1, 0}, width + 4);
    const auto down = BlackRuns(main, {left + width / 2, top - 2}, {0, 1}, height + 4);
    const std::string name(entry.objectName);
    Check(across.first == line && across.second == line, name + "'s left and right lines " + std::to_string(line) +
                                                             " px (" + std::to_string(across.first) + ", " +
                                                             std::to_string(across.second) + ")");
    Check(down.first == line && down.second == line, name + "'s top and bottom lines " + std::to_string(line) +
                                                         " px (" + std::to_string(down.first) + ", " +
                                                         std::to_string(down.second) + ")");
  }
  Check(program.Close() == 0, "the close picture ends it with code 0");
  return failed == 0 ? 0 : 1;
}

// The screen's pixels over `area` once they show the program's last
// drawing: none of its windows has anything left to paint, and two looks
// in a row agree.
std::vector<std::uint32_t> SettledPixels(HWND main, const RECT& area) {
  std::vector<std::uint32_t> previous, now;
  WaitFor([&] {
    previous = std::move(now);
    now = ScreenPixels(area);
    return !PaintPending(main) && now == previous;
  });
  return now;
}

// Whether an auto-sized label shows the whole of its text: drawn again
// `room` pixels wider, it shows the same pixels as at its own size, where a
// letter it cut would show its end in the room. Hidden in between, so that
// its new drawing is seen to arrive. A second look is taken when the first
// fails, in case the program drew more while it was taken.
bool ShowsWhole(HWND main, HWND label, int room) {
  RECT area{};
  GetWindowRect(label, &area);
  const int width = area.right - area.left, height = area.bottom - area.top;
  RECT watched = area;
  watched.right += room;
  for (int look = 0; look < 2; ++look) {
    const std::vector<std::uint32_t> own = SettledPixels(main, watched);
    ShowWindow(label, SW_HIDE);
    const bool hidden = WaitFor([&] { return ScreenPixels(watched) != own; });
    SetWindowPos(label, nullptr, 0, 0, width + room, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    const bool same = WaitFor([&] { return ScreenPixels(watched) == own; });
    SetWindowPos(label, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (hidden && same) return true;
  }
  return false;
}

// Whether a label's letters stand where DrawText sets the same text in the
// same font: the label as shown, pixel for pixel, against the surface
// beneath it (seen with the label hidden) with the text drawn over it by
// DrawText, over the part of the label inside the window. Letters set at
// advances measured apart from the drawing stand unevenly
// ("https ://author.tarnove lle").
bool EvenLettering(HWND main, HWND label, const kalto::form::Control& entry, int dpi, const std::wstring& text) {
  RECT area{}, client{};
  GetWindowRect(label, &area);
  GetClientRect(main, &client);
  MapWindowPoints(main, nullptr, reinterpret_cast<POINT*>(&client), 2);
  IntersectRect(&area, &area, &client);
  const int width = area.right - area.left, height = area.bottom - area.top;
  const std::vector<std::uint32_t> shown = SettledPixels(main, area);
  ShowWindow(label, SW_HIDE);
  WaitFor([&] { return ScreenPixels(area) != shown; });
  std::vector<std::uint32_t> expected = SettledPixels(main, area);
  ShowWindow(label, SW_SHOWNA);
  WaitFor([&] { return ScreenPixels(area) == shown; });

  HDC screen = GetDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP canvas = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::copy(expected.begin(), expected.end(), static_cast<std::uint32_t*>(bits));
  HDC dc = CreateCompatibleDC(screen);
  const HGDIOBJ oldBitmap = SelectObject(dc, canvas);
  HFONT font = CreateFontW(-MulDiv(entry.font.pixelSize, dpi, 96), 0, 0, 0, entry.font.bold ? FW_BOLD : FW_NORMAL,
                           FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           CLEARTYPE_QUALITY, DEFAULT_PITCH, Wide(entry.font.family).c_str());
  const HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(entry.text.red, entry.text.green, entry.text.blue));
  RECT whole{0, 0, width, height};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &whole, DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS);
  GdiFlush();
  const auto* drawn = static_cast<const std::uint32_t*>(bits);
  expected.assign(drawn, drawn + expected.size());
  SelectObject(dc, oldFont);
  DeleteObject(font);
  SelectObject(dc, oldBitmap);
  DeleteObject(canvas);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return shown == expected;
}

// At the screen's DPI: every auto-sized label, the link included, shows the
// whole of each text it takes, for every country, a result in each box,
// its letters where DrawText sets them. The look ends at the first label
// cut or uneven.
int CheckLabelsWhole(const std::wstring& kalto, int dpi) {
  SetUserSeparator(',');
  Program program(kalto);
  Check(program.running(), "the window appears");
  if (!program.running()) return 1;
  program.Settle();
  WaitFor([&] { return PixelOf(program.main(), MulDiv(200, dpi, 96), MulDiv(60, dpi, 96)) == RGB(84, 41, 41); });
  std::vector<std::pair<ControlId, std::string>> seen;
  const auto labelsWhole = [&] {
    for (const kalto::form::Control& entry : kalto::form::Controls()) {
      if (entry.kind != kalto::form::ControlKind::AutoLabel && entry.kind != kalto::form::ControlKind::Link) continue;
      HWND label = program.control(entry.id);
      std::pair<ControlId, std::string> shown{entry.id, TextOf(label)};
      if (std::find(seen.begin(), seen.end(), shown) != seen.end()) continue;
      if (!ShowsWhole(program.main(), label, MulDiv(8, dpi, 96))) {
        Check(false, std::string(entry.objectName) + " cuts '" + shown.second + "' at " + std::to_string(dpi) + " dpi");
        return false;
      }
      if (!EvenLettering(program.main(), label, entry, dpi, Wide(shown.second))) {
        Check(false, std::string(entry.objectName) + " sets the letters of '" + shown.second +
                         "' elsewhere than DrawText at " + std::to_string(dpi) + " dpi");
        return false;
      }
      seen.push_back(std::move(shown));
    }
    return true;
  };
  HWND list = program.control(ControlId::TreeView1);
  bool whole = true;
  auto item = reinterpret_cast<LPARAM>(nullptr);
  while (whole && (item = SendMessageW(list, TVM_GETNEXTITEM, item == 0 ? TVGN_ROOT : TVGN_NEXT, item)) != 0) {
    SendMessageW(list, TVM_SELECTITEM, TVGN_CARET, item);
    for (const ControlId box : {ControlId::EditDevise, ControlId::EditEuro}) {
      SendMessageW(program.control(box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1234567,89"));
      program.Settle();
      if (!(whole = labelsWhole())) break;
    }
  }
  if (whole) {
    Check(seen.size() > 30, "every auto-sized label whole at " + std::to_string(dpi) + " dpi, in " +
                                std::to_string(seen.size()) + " texts");
  }
  Check(program.MessageBoxes().empty(), "no error box");
  Check(program.Close() == 0, "the close picture ends it with code 0");
  return failed == 0 ? 0 : 1;
}

// The program starts, shows its window, and its close picture ends it.
int StartAndClose(const std::wstring& kalto) {
  Program program(kalto);
  Check(program.running(), "the window appears");
  if (program.running()) Check(program.Close() == 0, "the close picture ends the program with code 0");
  return failed == 0 ? 0 : 1;
}

// An executable's version block: its operating system field (FileOS) and
// the original file name it gives.
// An input method's commit, as Windows' own input method context sends
// it (the composition's result in WM_IME_COMPOSITION), into an entry box of
// this process's own: judged over the selection, a dropped sign told.
int CheckInputMethodCommit() {
  HWND edit = CreateWindowExW(0, L"EDIT", L"12,5", WS_POPUP | WS_VISIBLE | ES_AUTOHSCROLL, 100, 100, 120, 24, nullptr,
                              nullptr, nullptr, nullptr);
  const kalto::NumberFormat comma{','};
  std::vector<std::string> refused;
  {
    kalto::win32::AmountEdit box(edit, comma, [&](const std::string& message) { refused.push_back(message); });
    SetForegroundWindow(edit);
    SetFocus(edit);
    const auto commit = [&](const std::wstring& text) {
      HIMC context = ImmGetContext(edit);
      ImmSetOpenStatus(context, TRUE);
      ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(text.c_str()),
                               static_cast<DWORD>(text.size() * sizeof(wchar_t)), nullptr, 0);
      ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
      ImmReleaseContext(edit, context);
      for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    };
    SendMessageW(edit, EM_SETSEL, 2, 4);
    commit(L",7");
    Check(TextOf(edit) == "12,7", "an input method's ',7' over the selected ',5' of '12,5' (" + TextOf(edit) + ")");
    commit(
        L"\u2212"
        L"5");
    std::string hint;
    for (HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tip != nullptr;
         tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) {
      if (GetWindow(tip, GW_OWNER) == edit && IsWindowVisible(tip)) hint = TextOf(tip);
    }
    Check(TextOf(edit) == "12,75" && hint == "A sign cannot be typed: '\xe2\x88\x92' was dropped.",
          "an input method's minus sign is dropped with its hint (" + TextOf(edit) + ", '" + hint + "')");
  }
  DestroyWindow(edit);
  Check(refused.empty(), "an input method's commit brings no error box");
  return failed == 0 ? 0 : 1;
}

// A picture of the driver's own whose four corners differ, drawn over
// maroon: only the pixels of its bottom-left colour let the maroon show.
int CheckTransparentColour() {
  const kalto::win32::Picture picture(GetModuleHandleW(nullptr), L"FOUR_CORNERS", 96);
  Check(static_cast<bool>(picture), "the four-corner picture loads");
  if (!picture) return 1;
  const int size = 6;
  const COLORREF maroon = RGB(84, 41, 41);
  HDC screen = GetDC(nullptr);
  const kalto::win32::Gdi<HBITMAP> plainBitmap(CreateCompatibleBitmap(screen, size, size));
  const kalto::win32::Gdi<HBITMAP> shownBitmap(CreateCompatibleBitmap(screen, size, size));
  const kalto::win32::Gdi<HBRUSH> surface(CreateSolidBrush(maroon));
  {
    const kalto::win32::MemoryDc plain(screen, plainBitmap.get()), shown(screen, shownBitmap.get());
    const RECT all{0, 0, size, size};
    FillRect(shown.get(), &all, surface.get());
    picture.Draw(plain.get(), {0, 0}, 96);
    picture.DrawTransparent(shown.get(), {0, 0}, 96);
    const COLORREF key = GetPixel(plain.get(), 0, size - 1);
    int transparent = 0;
    std::string wrong;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const COLORREF own = GetPixel(plain.get(), x, y);
        transparent += own == key;
        if (GetPixel(shown.get(), x, y) != (own == key ? maroon : own)) {
          wrong += " " + std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
    Check(wrong.empty() && transparent == 3,
          "only the bottom-left colour of a picture is transparent (wrong at" + wrong + ")");
  }
  ReleaseDC(nullptr, screen);
  return failed == 0 ? 0 : 1;
}

// Types `text` into the foreground window with real keys: each character
// as itself, a backslash and n as Enter, "^Z" as Ctrl+Z.
int TypeKeys(const std::wstring& text) {
  const auto key = [](WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
  };
  // A window just started takes the foreground a moment after it shows.
  if (!WaitFor([] { return GetForegroundWindow() != nullptr; })) return 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, L"^Z") == 0) {
      key(VK_CONTROL, false), key('Z', false), key('Z', true), key(VK_CONTROL, true);
      ++i;
    } else if (text.compare(i, 2, L"\\n") == 0) {
      key(VK_RETURN, false), key(VK_RETURN, true);
      ++i;
    } else {  // the layout's key for the character (digits and separators need no Shift on any)
      const WORD virtualKey = LOBYTE(VkKeyScanW(text[i]));
      key(virtualKey, false), key(virtualKey, true);
    }
    Sleep(30);
  }
  return 0;
}

int PrintVersion(const std::wstring& path) {
  std::vector<char> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
  void* fixed = nullptr;
  wchar_t* name = nullptr;
  UINT size = 0;
  if (block.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()) ||
      !VerQueryValueW(block.data(), L"\\", &fixed, &size) ||
      !VerQueryValueW(block.data(), L"\\StringFileInfo\\040C04E4\\OriginalFilename", reinterpret_cast<void**>(&name),
                      &size)) {
    std::printf("no version block\n");
    return 1;
  }
  std::printf("FileOS %lu, %s\n", static_cast<unsigned long>(static_cast<VS_FIXEDFILEINFO*>(fixed)->dwFileOS),
              Utf8(name).c_str());
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: kalto_driver KALTO_EXE scenarios TABLE | paths SCREENSHOT.bmp | frames DPI | labels DPI | "
                 "start - | version - | shown - | type TEXT\n");
    return 2;
  }
  // Sizes and places in the screen's pixels, as the program has them: to a
  // driver with no DPI awareness, Windows scales them on their way (wine
  // knows no second version of per-monitor awareness).
  if (!SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  }
  const std::wstring mode = argv[2];
  if (mode == L"version") return PrintVersion(argv[1]);
  if (mode == L"type") return TypeKeys(argv[3]);
  if (mode == L"shown") {  // a Kalto window shows, of any process, within 20 s
    return WaitFor([] { return FindWindowW(kalto::win32::kMainWindowClass, nullptr) != nullptr; }, 20) ? 0 : 1;
  }
  const int status = mode == L"scenarios" ? PlayScenarios(argv[1], Utf8(argv[3]))
                     : mode == L"paths"   ? CheckPaths(argv[1], argv[3]) | CheckListAndClicks(argv[1]) |
                                              CheckInputMethodCommit() | CheckTransparentColour()
                     : mode == L"frames" ? CheckFrames(argv[1], _wtoi(argv[3]))
                     : mode == L"labels" ? CheckLabelsWhole(argv[1], _wtoi(argv[3]))
                                         : StartAndClose(argv[1]);
  std::printf("%d passed, %d failed\n", passed, failed);
  return status;
}
