// A table of named handlers over one kind of context: each name once, with its handler and whether it
// runs in order (sync) or on the background pool (async). The commands are one such table, the
// framework operations another; the dispatcher serves both alike.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/arg_reader.hpp"
#include "runtime/json_reply.hpp"
#include "support/result.hpp"

namespace lumora::runtime {

enum class Mode { Sync, Async };

// How a table's texts speak of what it holds.
struct Naming {
  std::string_view kind;                         // "command": "invalid args for command `name`: ..."
  std::string (*refuse)(std::string_view name);  // the answer to a name the table does not hold
};

template <typename Context>
class Registry {
 public:
  // Handlers return Result<Json>, or Result<JsonReply> to pass valid JSON text on as it stands.
  using Handler = std::function<Result<JsonReply>(const ArgReader&, Context&)>;
  struct Entry {
    Handler handler;
    Mode mode;
  };

  explicit Registry(Naming naming) : naming_(naming) {}

  // A name registered twice is a programming error and throws std::logic_error at start-up.
  void add(std::string name, Mode mode, Handler handler) {
    auto [_, inserted] = entries_.try_emplace(name, Entry{std::move(handler), mode});
    if (!inserted) throw std::logic_error(std::string(naming_.kind) + " registered twice: " + name);
  }

  // Exact, case-sensitive lookup; nullptr for an unknown name.
  [[nodiscard]] const Entry* find(std::string_view name) const {
    auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
  }

  [[nodiscard]] const Naming& naming() const { return naming_; }

 private:
  Naming naming_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace lumora::runtime
