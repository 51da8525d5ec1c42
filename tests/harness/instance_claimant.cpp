// A later start of the program, as far as the data directory's one running copy goes: it claims the data
// directory and ends at once. A fresh program rather than a fork of the test, for the reason
// owner_helper.cpp gives.
//
// Arguments: the application data directory; "show" to ask a running copy to show its control panel or
// "none" to ask nothing; how many milliseconds to wait for the running copy to take the request.
// Ends with 0 when another process holds the directory (and took the request), 3 when this one got it,
// 1 and the failure on standard error when the claim failed.
#include <chrono>
#include <iostream>
#include <string_view>

#include "platform/single_instance.hpp"

int main(int argc, char** argv) {
  using namespace lumora::platform;
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " <application data directory> show|none <patience in ms>\n";
    return 1;
  }
  const auto request =
      std::string_view(argv[2]) == "show" ? std::optional(InstanceRequest::show_control_panel) : std::nullopt;
  const auto claimed = claim_data_folder(argv[1], request, std::chrono::milliseconds(std::atol(argv[3])));
  if (!claimed) {
    std::cerr << claimed.error() << "\n";
    return 1;
  }
  return std::holds_alternative<HeldElsewhere>(*claimed) ? 0 : 3;
}
