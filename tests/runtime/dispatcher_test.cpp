// The dispatcher: sync commands one at a time in order of arrival, async commands served meanwhile,
// unknown names refused, and every failure (exceptions included) turned into one reply.
#include "runtime/dispatcher.hpp"

#include <chrono>
#include <future>

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/release_on_exit.hpp"

namespace lumora::runtime {
namespace {
using testing::CommandHarness;
using testing::FailsWith;
using testing::HoldsJson;
using namespace std::chrono_literals;

// Generous: only a broken dispatcher ever waits this long.
constexpr auto kPatience = 30s;

TEST(DispatcherTest, SyncCallsWaitInOrderWhileAsyncCallsAreServed) {
  std::promise<void> release_slow;
  std::shared_future<void> slow_may_finish = release_slow.get_future().share();
  std::promise<void> slow_started;
  std::vector<std::string> finished;  // written only by the sync worker

  CommandHarness harness([&](CommandRegistry& registry) {
    registry.add("test_slow", Mode::Sync, [&](const ArgReader&, CommandContext&) -> Result<Json> {
      slow_started.set_value();
      slow_may_finish.wait();
      finished.push_back("slow");
      return "slow done";
    });
    registry.add("test_record", Mode::Sync, [&](const ArgReader& args, CommandContext&) -> Result<Json> {
      finished.push_back(args.required<std::string>("tag").value());
      return finished;
    });
    registry.add("test_async", Mode::Async,
                 [](const ArgReader&, CommandContext&) -> Result<Json> { return "async done"; });
  });

  // Declared after the harness so that, even when an assertion ends the test early, the slow command is
  // released before the harness waits for its worker.
  testing::ReleaseOnExit release(release_slow);

  auto slow = harness.send("test_slow");
  ASSERT_EQ(slow_started.get_future().wait_for(kPatience), std::future_status::ready);
  auto first = harness.send("test_record", {{"tag", "first"}});
  auto second = harness.send("test_record", {{"tag", "second"}});
  auto async = harness.send("test_async");

  // The async reply arrives although the sync worker is still held by the slow command.
  ASSERT_EQ(async.wait_for(kPatience), std::future_status::ready);
  EXPECT_THAT(async.get(), HoldsJson("async done"));
  EXPECT_EQ(first.wait_for(0s), std::future_status::timeout);
  EXPECT_EQ(second.wait_for(0s), std::future_status::timeout);

  release.now();
  EXPECT_THAT(slow.get(), HoldsJson("slow done"));
  EXPECT_THAT(first.get(), HoldsJson(Json::array({"slow", "first"})));
  EXPECT_THAT(second.get(), HoldsJson(Json::array({"slow", "first", "second"})));
}

TEST(DispatcherTest, UnknownCommandIsRefusedAndNothingRuns) {
  int runs = 0;
  CommandHarness harness([&](CommandRegistry& registry) {
    registry.add("test_counter", Mode::Sync, [&](const ArgReader&, CommandContext&) -> Result<Json> {
      ++runs;
      return nullptr;
    });
  });
  EXPECT_THAT(harness.call("Test_Counter"), FailsWith("unknown command `Test_Counter`"));
  EXPECT_THAT(harness.call("test_counter "), FailsWith("unknown command `test_counter `"));
  EXPECT_EQ(runs, 0);
  EXPECT_THAT(harness.call("test_counter"), HoldsJson(nullptr));
  EXPECT_EQ(runs, 1);
}

TEST(DispatcherTest, ArgumentsMustBeAnObject) {
  int runs = 0;
  CommandHarness harness([&](CommandRegistry& registry) {
    registry.add("test_counter", Mode::Sync, [&](const ArgReader&, CommandContext&) -> Result<Json> {
      ++runs;
      return nullptr;
    });
  });
  EXPECT_THAT(harness.call("test_counter", Json::array({1})),
              FailsWith("invalid args for command `test_counter`: expected a JSON object"));
  EXPECT_EQ(runs, 0);
  EXPECT_THAT(harness.call("test_counter", nullptr), HoldsJson(nullptr));
}

TEST(DispatcherTest, AnExceptionBecomesTheErrorTextAndTheWorkerGoesOn) {
  CommandHarness harness([](CommandRegistry& registry) {
    registry.add("test_throw", Mode::Sync, [](const ArgReader&, CommandContext&) -> Result<Json> {
      throw std::runtime_error("disk on fire");
    });
  });
  EXPECT_THAT(harness.call("test_throw"), FailsWith("disk on fire"));
  EXPECT_THAT(harness.call("load_app_settings"), HoldsJson(nullptr));
}

TEST(DispatcherTest, RegisteringANameTwiceIsRefused) {
  CommandRegistry registry;
  registry.add("x", Mode::Sync, [](const ArgReader&, CommandContext&) -> Result<Json> { return nullptr; });
  EXPECT_THROW(
      registry.add("x", Mode::Async, [](const ArgReader&, CommandContext&) -> Result<Json> { return 1; }),
      std::logic_error);
}

}  // namespace
}  // namespace lumora::runtime
