// The delivery of the shells' messages to their documents, with a recording delivery in place of a web
// view or an event stream: events reach every document, a window's channel messages only that window's
// documents, in the order sent, and nothing reaches a document once it has unsubscribed.
#include "shells/common/document_fan_out.hpp"

#include <deque>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumora::shells {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DocumentFanOutTest : public ::testing::Test {
 protected:
  // Subscribes a document of `window` that records what it is handed, as "<kind> <body>".
  std::vector<std::string>& document(const std::string& window) {
    auto& received = received_.emplace_back();
    subscriptions_.push_back(
        documents_.subscribe(window, [&received](MessageKind kind, const std::string& body) {
          received.push_back(std::string(kind_name(kind)) + " " + body);
        }));
    return received;
  }

  DocumentFanOut documents_;
  std::deque<std::vector<std::string>> received_;  // a deque: the documents' records stay where they are
  std::vector<uint64_t> subscriptions_;
};

TEST_F(DocumentFanOutTest, AnEventReachesEveryDocumentOfEveryWindow) {
  auto& main = document("main");
  auto& pet = document("pet");
  auto& pet_again = document("pet");  // the page open in a second tab
  ASSERT_TRUE(documents_.emit("settings-changed", {{"language", "zh"}}));
  const std::string expected = R"(event {"event":"settings-changed","payload":{"language":"zh"}})";
  EXPECT_THAT(main, ElementsAre(expected));
  EXPECT_THAT(pet, ElementsAre(expected));
  EXPECT_THAT(pet_again, ElementsAre(expected));
}

TEST_F(DocumentFanOutTest, AWindowsChannelMessagesReachOnlyItsDocumentsInTheOrderSent) {
  auto& main = document("main");
  auto& pet = document("pet");
  auto& pet_again = document("pet");
  const auto channels = documents_.channels_of("pet");
  for (int received = 1; received <= 3; ++received) channels->send(4, {{"received", received}});
  const auto expected = ElementsAre(R"(channel {"channelId":4,"message":{"received":1}})",
                                    R"(channel {"channelId":4,"message":{"received":2}})",
                                    R"(channel {"channelId":4,"message":{"received":3}})");
  EXPECT_THAT(pet, expected);
  EXPECT_THAT(pet_again, expected);
  EXPECT_THAT(main, IsEmpty());
}

TEST_F(DocumentFanOutTest, NothingReachesADocumentOnceItUnsubscribed) {
  auto& main = document("main");
  auto& pet = document("pet");
  documents_.unsubscribe(subscriptions_[1]);
  ASSERT_TRUE(documents_.emit("e", 1));
  documents_.send_to("pet", MessageKind::Event, event_body("only-pet", nullptr));
  EXPECT_THAT(main, ElementsAre(R"(event {"event":"e","payload":1})"));
  EXPECT_THAT(pet, IsEmpty());
}

// Workers send while documents come and go: each document still gets one channel's messages whole and in
// order from the moment it subscribed, and one that left gets nothing more.
TEST_F(DocumentFanOutTest, MessagesSentFromWorkersWhileDocumentsComeAndGoKeepTheirOrder) {
  auto& steady = document("pet");
  constexpr int kMessages = 2000;
  std::thread sender([channels = documents_.channels_of("pet")] {
    for (int i = 0; i < kMessages; ++i) channels->send(1, i);
  });
  for (int i = 0; i < 200; ++i) {
    const uint64_t passing = documents_.subscribe("pet", [](MessageKind, const std::string&) {});
    documents_.unsubscribe(passing);
  }
  sender.join();
  ASSERT_EQ(steady.size(), size_t{kMessages});
  for (int i = 0; i < kMessages; ++i) {
    EXPECT_EQ(steady[i], "channel " + channel_body(1, i)) << "message " << i;
  }
}

}  // namespace
}  // namespace lumora::shells
