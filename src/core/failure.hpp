// Failures that end an operation and take the processing cycle's failure path.
#pragma once

#include <stdexcept>
#include <string>

namespace gw {

// An operation could not complete; the message is the failure's description,
// shown after "Error: " and "Error processing text: ".
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gw
