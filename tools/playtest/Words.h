#pragma once

#include <sstream>
#include <string>

namespace Playtest {

/// For `int`, `float` and `std::string`. Throws `std::invalid_argument` for a wrong number.
template <class T>
T Parse(const std::string& word);
template <>
int Parse(const std::string& word);
template <>
float Parse(const std::string& word);
template <>
std::string Parse(const std::string& word);

/// One line of a script, read from the left. Reading what is not there throws
/// `std::invalid_argument`.
class Words {
 public:
  explicit Words(const std::string& line) : stream(line) {}

  bool AtEnd();
  std::string Word();
  int Integer() { return Parse<int>(Word()); }
  float Number() { return Parse<float>(Word()); }
  /// Not negative.
  float Seconds();
  /// All that is left, blanks included: paths and the names of keys may have them.
  std::string Rest();
  /// Throws when anything is left.
  void End();

 private:
  std::istringstream stream;
};

}  // namespace Playtest
