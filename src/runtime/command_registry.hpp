// The table of commands: each name once, with its handler and whether it runs in order (sync) or on the
// background pool (async).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"
#include "runtime/json_reply.hpp"
#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::runtime {

enum class Mode { Sync, Async };

// Handlers return Result<Json>, or Result<JsonReply> to pass valid JSON text on as it stands.
using Handler = std::function<Result<JsonReply>(const ArgReader&, CommandContext&)>;

struct Command {
  Handler handler;
  Mode mode;
};

class CommandRegistry {
 public:
  // A name registered twice is a programming error and throws std::logic_error at start-up.
  void add(std::string name, Mode mode, Handler handler);

  // Exact, case-sensitive lookup; nullptr for an unknown name.
  [[nodiscard]] const Command* find(std::string_view name) const;

 private:
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace lumora::runtime
