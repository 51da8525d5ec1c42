// Every command of the core, listed once with its mode.
#pragma once

#include "runtime/command_registry.hpp"

namespace lumora::app {

void register_commands(runtime::CommandRegistry& registry);

}  // namespace lumora::app
