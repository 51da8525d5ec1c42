// A child process that takes something as its own (a pending file, a staging folder) and then waits to
// be killed: a running owner until kill(), a killed one afterwards, just as a crash leaves it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace lumora::testing {

class OwnerProcess {
 public:
  // `own` runs in a forked child: it takes what it owns, then calls `wait_to_be_killed`, which never
  // returns, so whatever `own` holds stays owned until the kill.
  using Own = std::function<void(const std::function<void()>& wait_to_be_killed)>;

  explicit OwnerProcess(const Own& own) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      ::close(ready[0]);
      own([signal = ready[1]] {
        const char byte = 1;
        (void)!::write(signal, &byte, 1);
        for (;;) ::pause();
      });
      ::_exit(1);  // `own` could not take everything
    }
    ::close(ready[1]);
    char byte = 0;
    ssize_t count;
    while ((count = ::read(ready[0], &byte, 1)) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    if (count != 1) {
      kill();
      throw std::runtime_error("the owner process ended before it owned anything");
    }
  }
  OwnerProcess(const OwnerProcess&) = delete;
  OwnerProcess& operator=(const OwnerProcess&) = delete;
  ~OwnerProcess() { kill(); }

  // Ends the owner as a crash would and waits until it is gone.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

}  // namespace lumora::testing
