#include "engine/platform/QuitSignals.h"

namespace engine {
namespace {
// A signal handler may only set a flag; the frame loop reads it.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int) { quitSignalled = 1; }
}  // namespace

QuitSignals::QuitSignals() {
  quitSignalled = 0;
  struct sigaction action{};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &oldInt_);
  sigaction(SIGTERM, &action, &oldTerm_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &oldInt_, nullptr);
  sigaction(SIGTERM, &oldTerm_, nullptr);
}

bool QuitSignals::Received() { return quitSignalled != 0; }

}  // namespace engine
