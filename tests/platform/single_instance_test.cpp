// One running copy per data folder: later starts in other processes are told and reach the running copy,
// a killed copy stops no later start, and peers that misbehave on the socket do not lock real starts out.
#include "platform/single_instance.hpp"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "harness/owner_process.hpp"
#include "harness/temp_dir.hpp"
#include "support/file_descriptor.hpp"

namespace lumora::platform {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::TempDir;

// The claimant's exit codes (instance_claimant.cpp).
constexpr int kAnotherCopyTookIt = 0;
constexpr int kThisOneHolds = 3;

pid_t spawn(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

int exit_code_of(pid_t pid) {
  int status = 0;
  if (pid <= 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A later start in a process of its own, started now; `exit_code_of` its pid tells how it went.
pid_t start_claimant(const fs::path& data_dir, std::string_view request,
                     std::chrono::milliseconds patience = 10s) {
  return spawn({LUMORA_INSTANCE_CLAIMANT_PATH, data_dir.string(), std::string(request),
                std::to_string(patience.count())});
}

int claim_elsewhere(const fs::path& data_dir, std::string_view request,
                    std::chrono::milliseconds patience = 10s) {
  return exit_code_of(start_claimant(data_dir, request, patience));
}

std::unique_ptr<InstanceHold> hold(const fs::path& data_dir) {
  auto claimed = claim_data_folder(data_dir, std::nullopt);
  if (!claimed) throw std::runtime_error(claimed.error());
  auto* held = std::get_if<std::unique_ptr<InstanceHold>>(&*claimed);
  if (!held) throw std::runtime_error("another process holds " + data_dir.string());
  return std::move(*held);
}

// The requests a hold took, as its serving thread hands them over.
class Requests {
 public:
  std::function<bool(InstanceRequest)> recorder() {
    return [this](InstanceRequest request) {
      std::lock_guard lock(mutex_);
      taken_.push_back(request);
      return true;
    };
  }
  std::vector<InstanceRequest> taken() {
    std::lock_guard lock(mutex_);
    return taken_;
  }

 private:
  std::mutex mutex_;
  std::vector<InstanceRequest> taken_;
};

const std::vector<InstanceRequest> kOneShow = {InstanceRequest::show_control_panel};

// A raw connection to the running copy's socket; invalid when it does not take one.
FileDescriptor connect_to(const fs::path& socket_path) {
  FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_path.c_str());
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
  return socket;
}

// What the running copy sends on `socket` before it closes it; nullopt when it is still open after `within`.
std::optional<std::string> answer_before_close(const FileDescriptor& socket,
                                               std::chrono::milliseconds within) {
  std::string answer;
  pollfd watched{.fd = socket.get(), .events = POLLIN, .revents = 0};
  while (::poll(&watched, 1, static_cast<int>(within.count())) > 0) {
    char buffer[64];
    const ssize_t count = ::recv(socket.get(), buffer, sizeof buffer, 0);
    if (count <= 0) return answer;
    answer.append(buffer, static_cast<size_t>(count));
  }
  return std::nullopt;
}

TEST(SingleInstanceTest, ALaterStartInAnotherProcessIsToldAndItsRequestReachesTheRunningCopy) {
  TempDir temp;
  // An address holds 108 bytes; a data folder's path may be far longer.
  const fs::path long_folder =
      temp.path() / std::string(100, 'a') / std::string(100, 'b') / std::string(100, 'c') / "data";
  for (const fs::path& data_dir : {temp.path() / "data", long_folder}) {
    SCOPED_TRACE(data_dir.string());
    auto held = hold(data_dir);
    Requests requests;
    // A start that comes while the running copy is still starting waits until it serves.
    const pid_t early = start_claimant(data_dir, "show");
    held->serve(requests.recorder());
    EXPECT_EQ(exit_code_of(early), kAnotherCopyTookIt);
    EXPECT_EQ(requests.taken(), kOneShow);
    // A start that asks nothing is told too, and nothing reaches the running copy.
    EXPECT_EQ(claim_elsewhere(data_dir, "none"), kAnotherCopyTookIt);
    EXPECT_EQ(requests.taken(), kOneShow);

    // Ended in order, the copy leaves no socket behind and the next start holds the folder.
    held.reset();
    EXPECT_FALSE(fs::exists(data_dir / "instance.sock"));
    EXPECT_EQ(claim_elsewhere(data_dir, "show"), kThisOneHolds);
  }
}

TEST(SingleInstanceTest, ARequestTheRunningCopyDidNotTakeIsNotReportedTaken) {
  TempDir temp;
  const fs::path data_dir = temp.path() / "data";
  auto held = hold(data_dir);
  // As a copy whose event loop has ended while it still holds the folder.
  held->serve([](InstanceRequest) { return false; });
  constexpr int kNotAnswered = 1;
  EXPECT_EQ(claim_elsewhere(data_dir, "show", 1s), kNotAnswered);
  // A start that is still trying when the copy lets go holds the folder itself.
  const pid_t waiting = start_claimant(data_dir, "show");
  held.reset();
  EXPECT_EQ(exit_code_of(waiting), kThisOneHolds);
}

TEST(SingleInstanceTest, OnlyTheOwnerReachesTheRunningCopysSocket) {
  TempDir temp;
  const fs::path data_dir = temp.path() / "data";
  auto held = hold(data_dir);
  Requests requests;
  held->serve(requests.recorder());
  const fs::path socket_path = data_dir / "instance.sock";
  struct stat status {};
  ASSERT_EQ(::stat(socket_path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  if (::geteuid() != 0) GTEST_SKIP() << "another user's connection is tried only when the tests run as root";
  // The folders on the way are open to all, so that only the socket's own mode keeps another user out.
  fs::permissions(temp.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(data_dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
    ::_exit(connect_to(socket_path).valid() ? 1 : 0);
  }
  EXPECT_EQ(exit_code_of(child), 0) << "a process of another user connected";
}

TEST(SingleInstanceTest, AKilledCopyStopsNoLaterStartAndItsStaleSocketIsReplaced) {
  TempDir temp;
  const fs::path data_dir = temp.path() / "data";
  testing::OwnerProcess running(data_dir, {"instance"});
  EXPECT_EQ(claim_elsewhere(data_dir, "show"), kAnotherCopyTookIt);

  running.kill();
  ASSERT_TRUE(fs::exists(data_dir / "instance.sock"));  // as the crash left it
  auto held = hold(data_dir);
  Requests requests;
  held->serve(requests.recorder());
  EXPECT_EQ(claim_elsewhere(data_dir, "show"), kAnotherCopyTookIt);
  EXPECT_EQ(requests.taken(), kOneShow);
}

TEST(SingleInstanceTest, AProgramTheRunningCopyStartedDoesNotKeepTheFolderHeld) {
  TempDir temp;
  const fs::path data_dir = temp.path() / "data";
  auto held = hold(data_dir);
  // As the web views' processes or a file manager the program opens outlive it for a while.
  const pid_t child = spawn({"/bin/sleep", "60"});
  ASSERT_GT(child, 0);
  held.reset();
  EXPECT_EQ(claim_elsewhere(data_dir, "none"), kThisOneHolds);
  ::kill(child, SIGKILL);
  (void)exit_code_of(child);
}

// A peer that keeps sending and never ends a line: when dropped, it connects again and goes on.
class Flooder {
 public:
  explicit Flooder(fs::path socket_path)
      : thread_([this, path = std::move(socket_path)] {
          const std::string bytes(4096, 'x');
          while (!stop_) {
            FileDescriptor socket = connect_to(path);
            if (!socket.valid()) std::this_thread::sleep_for(10ms);
            while (socket.valid() && !stop_) {
              pollfd watched{.fd = socket.get(), .events = POLLOUT, .revents = 0};
              if (::poll(&watched, 1, 50) <= 0) continue;
              if (::send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 &&
                  errno != EAGAIN)
                break;
              ++sent_;
            }
          }
        }) {}
  ~Flooder() {
    stop_ = true;
    thread_.join();
  }
  [[nodiscard]] long sent() const { return sent_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<long> sent_{0};
  std::thread thread_;
};

TEST(SingleInstanceTest, PeersThatSendNothingTooMuchOrSomethingElseDoNotLockOutARealStart) {
  TempDir temp;
  const fs::path data_dir = temp.path() / "data";
  auto held = hold(data_dir);
  Requests requests;
  held->serve(requests.recorder());
  const fs::path socket_path = data_dir / "instance.sock";

  const FileDescriptor silent = connect_to(socket_path);
  ASSERT_TRUE(silent.valid());
  const Flooder flooder(socket_path);
  const FileDescriptor wrong = connect_to(socket_path);
  ASSERT_TRUE(wrong.valid());
  ASSERT_TRUE(wrong.write_all("show-everything\n"));

  // Each misbehaving peer is still at it (the flooder sending) while the real start comes.
  EXPECT_EQ(claim_elsewhere(data_dir, "show", 5s), kAnotherCopyTookIt);
  EXPECT_EQ(requests.taken(), kOneShow);
  EXPECT_GT(flooder.sent(), 0);
  // The wrong request is closed unanswered and asks for nothing.
  EXPECT_EQ(answer_before_close(wrong, 5s), std::optional<std::string>(""));
}

TEST(SingleInstanceTest, AFolderThatCannotBeMadeIsOneTextNamingIt) {
  TempDir temp;
  testing::write_file(temp.path() / "file", "not a folder");
  const fs::path data_dir = temp.path() / "file" / "data";
  const auto claimed = claim_data_folder(data_dir, InstanceRequest::show_control_panel);
  ASSERT_FALSE(claimed);
  EXPECT_NE(claimed.error().find(data_dir.string()), std::string::npos) << claimed.error();
  EXPECT_NE(claimed.error().find("Not a directory"), std::string::npos) << claimed.error();
}

}  // namespace
}  // namespace lumora::platform
