// A process that takes something as its own (a pending file, a staging folder) and then waits to be
// killed: a running owner until kill(), a killed one afterwards, just as a crash leaves it. The owner is
// a fresh program (owner_helper.cpp), started by posix_spawn, which execs at once: a forked copy of the
// test would inherit locks that the test's other threads held at the fork and could hang on them.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumora::testing {

class OwnerProcess {
 public:
  // Owns each of `claims` (see owner_helper.cpp) in the application data directory `app_data_dir`; returns
  // once everything is owned, and throws when the owner ended before.
  OwnerProcess(const std::filesystem::path& app_data_dir, const std::vector<std::string>& claims) {
    std::vector<std::string> arguments = {LUMORA_OWNER_HELPER_PATH, app_data_dir.string()};
    arguments.insert(arguments.end(), claims.begin(), claims.end());
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    if (spawned != 0) {
      ::close(ready[0]);
      pid_ = -1;
      throw std::runtime_error("could not start the owner process");
    }
    char byte = 0;
    ssize_t count;
    while ((count = ::read(ready[0], &byte, 1)) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    if (count != 1) {
      kill();
      throw std::runtime_error("the owner process ended before it owned everything");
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
