#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/single_instance.hpp"
#include "support/file_descriptor.hpp"

namespace lumora::platform {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
namespace {

constexpr const char* kLockName = "instance.lock";
constexpr const char* kSocketName = "instance.sock";
constexpr std::string_view kShowControlPanel = "show-control-panel\n";
constexpr std::string_view kTaken = "taken\n";
// A request is one short line; a peer gets this many bytes and this long to send it.
constexpr size_t kLongestRequest = 64;
constexpr std::chrono::milliseconds kPeerTime{2'000};
// Peers served at once; past it the longest waiting is dropped, as a real start sends at once.
constexpr size_t kMostPeers = 16;
// How often a later start looks again while the running copy is not yet (or no longer) listening.
constexpr std::chrono::milliseconds kRetryPause{50};

std::string system_text() {
  return last_system_error().message();
}

// The socket's address through the opened data folder: a folder's own path may be longer than the 108
// bytes an address holds, the descriptor's name never is.
sockaddr_un socket_address(const FileDescriptor& folder) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/%s", folder.get(), kSocketName);
  return address;
}

int milliseconds_until(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

// Waits until `socket` has something to read or `deadline` passes; false then.
bool readable_before(const FileDescriptor& socket, Clock::time_point deadline) {
  while (true) {
    pollfd watched{.fd = socket.get(), .events = POLLIN, .revents = 0};
    const int ready = ::poll(&watched, 1, milliseconds_until(deadline));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

std::optional<InstanceRequest> parse_request(std::string_view line) {
  if (line == kShowControlPanel) return InstanceRequest::show_control_panel;
  return std::nullopt;
}

std::string_view request_text(InstanceRequest request) {
  switch (request) {
    case InstanceRequest::show_control_panel:
      return kShowControlPanel;
  }
  return {};
}

FileDescriptor new_socket() {
  return FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

// One try at handing `request` to the copy that holds `folder`: whether it took it. It may not listen yet
// (still starting) or any more (ending), or may have dropped this start among others.
bool hand_over(const FileDescriptor& folder, InstanceRequest request, Clock::time_point deadline) {
  FileDescriptor socket = new_socket();
  const sockaddr_un address = socket_address(folder);
  if (!socket.valid() ||
      ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return false;
  const std::string_view text = request_text(request);
  if (::send(socket.get(), text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size()))
    return false;
  std::string answer;
  char buffer[16];
  while (answer.size() < kTaken.size() && readable_before(socket, deadline)) {
    const ssize_t count = ::recv(socket.get(), buffer, sizeof buffer, 0);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) break;
    answer.append(buffer, static_cast<size_t>(count));
  }
  return answer == kTaken;
}

// A peer of the running copy: what it has sent so far, and until when it may send the rest.
struct Peer {
  FileDescriptor socket;
  std::string received;
  Clock::time_point deadline;
};

}  // namespace

struct InstanceHold::State {
  FileDescriptor folder;
  FileDescriptor lock;
  FileDescriptor listener;  // none when the socket could not be made: the lock still decides
  FileDescriptor wake_read, wake_write;
  std::thread server;

  ~State() {
    // While the lock is still held, so that no later holder's socket is removed.
    if (listener.valid()) ::unlinkat(folder.get(), kSocketName, 0);
  }

  void serve(const std::function<bool(InstanceRequest)>& handle);
};

namespace {

// Reads what `peer` sent; true once it is done with (answered, refused or gone).
bool read_from(Peer& peer, const std::function<bool(InstanceRequest)>& handle) {
  char buffer[kLongestRequest];
  const ssize_t count = ::recv(peer.socket.get(), buffer, kLongestRequest - peer.received.size(), 0);
  if (count < 0) return errno != EINTR && errno != EAGAIN;
  if (count == 0) return true;
  peer.received.append(buffer, static_cast<size_t>(count));
  const size_t end = peer.received.find('\n');
  if (end == std::string::npos) return peer.received.size() >= kLongestRequest;
  const auto request = parse_request(std::string_view(peer.received).substr(0, end + 1));
  if (!request) return true;
  if (handle(*request))
    (void)::send(peer.socket.get(), kTaken.data(), kTaken.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  return true;
}

}  // namespace

void InstanceHold::State::serve(const std::function<bool(InstanceRequest)>& handle) {
  std::deque<Peer> peers;
  std::vector<pollfd> watched;
  while (true) {
    watched.assign({{.fd = wake_read.get(), .events = POLLIN, .revents = 0},
                    {.fd = listener.get(), .events = POLLIN, .revents = 0}});
    auto soonest = Clock::now() + kPeerTime;
    for (const auto& peer : peers) {
      watched.push_back({.fd = peer.socket.get(), .events = POLLIN, .revents = 0});
      soonest = std::min(soonest, peer.deadline);
    }
    if (::poll(watched.data(), watched.size(), milliseconds_until(soonest)) < 0 && errno != EINTR) return;
    if (watched[0].revents != 0) return;

    const auto now = Clock::now();
    for (size_t index = peers.size(); index-- > 0;) {
      const bool done = watched[2 + index].revents != 0 && read_from(peers[index], handle);
      if (done || now >= peers[index].deadline) peers.erase(peers.begin() + static_cast<long>(index));
    }
    if (watched[1].revents & POLLIN) {
      FileDescriptor accepted(::accept4(listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
      if (accepted.valid()) {
        if (peers.size() == kMostPeers) peers.pop_front();
        peers.push_back({.socket = std::move(accepted), .received = {}, .deadline = now + kPeerTime});
      }
    }
  }
}

InstanceHold::InstanceHold(std::unique_ptr<State> state) : state_(std::move(state)) {}

InstanceHold::~InstanceHold() {
  stop_serving();
}

void InstanceHold::serve(std::function<bool(InstanceRequest)> handle) {
  auto& s = *state_;
  if (!s.listener.valid() || s.server.joinable()) return;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return;
  s.wake_read = FileDescriptor(ends[0]);
  s.wake_write = FileDescriptor(ends[1]);
  s.server = std::thread([&s, handle = std::move(handle)] { s.serve(handle); });
}

void InstanceHold::stop_serving() {
  auto& s = *state_;
  if (!s.server.joinable()) return;
  (void)s.wake_write.write_all("x");
  s.server.join();
}

namespace {

// The listening socket of a new holder, in place of whatever a copy that ended left under its name.
Result<FileDescriptor> listen_beside(const FileDescriptor& folder) {
  if (::unlinkat(folder.get(), kSocketName, 0) != 0 && errno != ENOENT) return fail(system_text());
  FileDescriptor listener = new_socket();
  if (!listener.valid()) return fail(system_text());
  const sockaddr_un address = socket_address(folder);
  if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return fail(system_text());
  // Before it listens, so no other user ever gets to connect.
  if (::fchmodat(folder.get(), kSocketName, 0600, 0) != 0 || ::listen(listener.get(), kMostPeers) != 0)
    return fail(system_text());
  return listener;
}

std::unique_ptr<InstanceHold> new_hold(FileDescriptor folder, FileDescriptor lock, const fs::path& data_dir) {
  auto state = std::make_unique<InstanceHold::State>();
  auto listener = listen_beside(folder);
  if (listener) {
    state->listener = std::move(*listener);
  } else {
    std::fprintf(stderr,
                 "Lumora3D: later starts cannot reach this copy (%s in %s); they will not start either\n",
                 listener.error().c_str(), data_dir.c_str());
  }
  state->folder = std::move(folder);
  state->lock = std::move(lock);
  return std::make_unique<InstanceHold>(std::move(state));
}

}  // namespace

Result<InstanceClaim> claim_data_folder(const fs::path& data_dir, std::optional<InstanceRequest> request,
                                        std::chrono::milliseconds patience) {
  const auto in_folder = [&data_dir](const std::string& what) {
    return fail("The data folder " + data_dir.string() + " cannot be locked for this copy alone: " + what);
  };
  std::error_code error;
  fs::create_directories(data_dir, error);
  if (error) return in_folder(error.message());
  FileDescriptor folder(::open(data_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return in_folder(system_text());
  FileDescriptor lock(::openat(folder.get(), kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!lock.valid()) return in_folder(system_text());

  const auto deadline = Clock::now() + patience;
  while (true) {
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0)
      return new_hold(std::move(folder), std::move(lock), data_dir);
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return in_folder(system_text());
    if (!request) return HeldElsewhere{};
    if (hand_over(folder, *request, deadline)) return HeldElsewhere{};
    if (Clock::now() >= deadline)
      return fail("Another copy of Lumora3D runs on the data folder " + data_dir.string() +
                  " but did not answer");
    std::this_thread::sleep_for(kRetryPause);
  }
}

}  // namespace lumora::platform
