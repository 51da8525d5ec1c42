// A command's successful result: a JSON value, or JSON text already known to be valid and compact, which
// is passed on as it stands so a stored document is never built up only to be written out again.
#pragma once

#include <string>
#include <utility>
#include <variant>

#include "support/json.hpp"

namespace lumora::runtime {

class JsonReply {
 public:
  JsonReply(Json value) : content_(std::move(value)) {}  // NOLINT: a value is the ordinary reply

  // `text` must be one valid JSON document in compact form.
  [[nodiscard]] static JsonReply from_valid_text(std::string text) {
    JsonReply reply(nullptr);
    reply.content_ = std::move(text);
    return reply;
  }

  // Compact JSON text, as the shells send it.
  [[nodiscard]] std::string text() const {
    if (const auto* text = std::get_if<std::string>(&content_)) return *text;
    return compact_json(std::get<Json>(content_));
  }

  [[nodiscard]] Json value() const {
    if (const auto* value = std::get_if<Json>(&content_)) return *value;
    return Json::parse(std::get<std::string>(content_));
  }

 private:
  std::variant<Json, std::string> content_;
};

}  // namespace lumora::runtime
