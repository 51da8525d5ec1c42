/*
 * Turns a document's JSON call into an invocation, refusing a call that is no object or whose name
 * is missing or not a string.
 */
#include "shells/common/document_call.hpp"

namespace lumora::shells {

Result<runtime::Invocation> invocation_from_call(const Json& call, std::string_view key, std::string window,
                                                 DocumentFanOut& fan_out) {
  const auto name = call.is_object() ? call.find(key) : call.end();
  if (name == call.end() || !name->is_string()) return fail("The call names no " + std::string(key));
  // The members are initialized in order, so channels_of copies the window's name before the last
  // line moves it away.
  return runtime::Invocation{.command = name->get<std::string>(),
                             .args = call.value("args", Json::object()),
                             .channels = fan_out.channels_of(window),
                             .window = std::move(window)};
}

}  // namespace lumora::shells
