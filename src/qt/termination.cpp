#include "qt/termination.h"

#include <QSocketNotifier>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace kalto {
namespace {

// A signal handler may only write; the event loop reads the other end.
int g_signalled[2] = {-1, -1};

void NoteSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(g_signalled[1], &byte, 1);
}

}  // namespace

void CloseOnTermination(QApplication& application) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalled) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalled[0], QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(g_signalled[0], &byte, 1);
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);  // every event loop, a modal box's too
  });
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace kalto
