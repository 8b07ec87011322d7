/*
 * Finds fields by name and loads a map into an object, passing each value to the read function
 * that the field's entry carries with its address. Entries keep the order in which they were
 * added.
 */
#include "Engine/Data/MemberTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Data/Data.h"

namespace Engine {

const MemberTable::FieldEntry* MemberTable::FindField(std::string_view name) const {
  // Of two fields with one name, the first added wins.
  const auto found = std::ranges::find(fields, name, &FieldEntry::Name);
  return found == fields.end() ? nullptr : &*found;
}

void MemberTable::Load(const Data& map, const Linker* linker) const {
  for (const auto& [key, value] : map.Entries()) {
    const FieldEntry* field = FindField(key.Text());
    if (!field) {
      std::vector<std::string_view> known(fields.size());
      std::ranges::transform(fields, known.begin(), &FieldEntry::Name);
      // Fail throws, so field is never null below. Fields that were read before the unknown key
      // keep their new values.
      key.Fail(fmt::format("unknown field '{}' (known: {})", key.Text(), fmt::join(known, ", ")));
    }
    field->Read(value, field->Address, linker);
  }
}

void MemberTable::Add(const FieldEntry& field) { fields.push_back(field); }
void MemberTable::Add(const ServiceEntry& service) { services.push_back(service); }

}  // namespace Engine
