/*
 * Keeps each handler with its mode under its name, and hands out pointers into the table, null for
 * an unknown name.
 */
#include "runtime/command_registry.hpp"

#include <stdexcept>

namespace lumora::runtime {

void CommandRegistry::add(std::string name, Mode mode, Handler handler) {
  // `name` is copied into the table, because the error text below still needs it.
  auto [_, inserted] = commands_.try_emplace(name, Command{std::move(handler), mode});
  if (!inserted) throw std::logic_error("command registered twice: " + name);
}

const Command* CommandRegistry::find(std::string_view name) const {
  auto found = commands_.find(name);
  return found == commands_.end() ? nullptr : &found->second;
}

}  // namespace lumora::runtime
