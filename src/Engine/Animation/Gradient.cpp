/*
 * Reads one colour, or a list of keys, into keyframes; one key holds everywhere.
 */
#include "Engine/Animation/Gradient.h"

#include "Engine/Data/Read.h"

namespace Engine {

Gradient::Gradient(Color everywhere) : keys({Keyframes::Key{0, everywhere}}) {}

Gradient Gradient::FromData(const Data& data) {
  // A flat list is read as one colour; keys begin with a list.
  const bool hasKeys = data.IsList() && !data.Items().empty() && data.Items().front().IsList();
  if (!hasKeys) return Gradient(Read<Color>(data));
  Gradient gradient;
  gradient.keys = Keyframes::Parse(data, Ease::Linear);
  return gradient;
}

}  // namespace Engine
