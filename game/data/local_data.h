#pragma once

namespace Zarvo::Core::Data::Local {

// Base of the save records. Records are plain values (their lists hold values, not references),
// so a copy is a deep copy of the whole tree below the record.
template <class T>
class LocalData {
 public:
  T Clone() const { return static_cast<const T&>(*this); }
};

}  // namespace Zarvo::Core::Data::Local
