// Starting the program when the user logs in, kept in step with the settings record's `autoStart`.
#pragma once

#include "support/result.hpp"

namespace lumora::desktop {

class LoginAutostart {
 public:
  virtual ~LoginAutostart() = default;
  // Puts the program's entry in place, or removes it; doing what is already done changes nothing.
  virtual Result<void> set_enabled(bool enabled) = 0;
};

}  // namespace lumora::desktop
