#pragma once

#include <string_view>

// Hints for a tool that inspects objects. None has any effect on play.

/// Marks a member for which to offer a choice of classes.
struct ReferenceDropdownAttribute {};

/// Marks a dictionary whose entries are worth listing.
struct DictionaryInspector {};

/// Marks a text field whose choices are the constants of a type.
struct StringConstantsAttribute {
  std::string_view TargetType;
};
