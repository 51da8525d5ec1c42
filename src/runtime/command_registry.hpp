// The table of the core's commands, each name once with its handler and mode.
#pragma once

#include <string>
#include <string_view>

#include "runtime/command_context.hpp"
#include "runtime/registry.hpp"

namespace lumora::runtime {

inline constexpr Naming kCommandNaming{.kind = "command", .refuse = [](std::string_view name) {
                                         return "unknown command `" + std::string(name) + "`";
                                       }};

class CommandRegistry : public Registry<CommandContext> {
 public:
  CommandRegistry() : Registry(kCommandNaming) {}
};

}  // namespace lumora::runtime
