#pragma once

#include <string>

#include "engine/core/record_fields.h"

namespace Zarvo::Core::Data {

// Base of the remote section records; they list their own fields.
struct RemoteData {};

// The last JSON text of one remote section, kept for inspection.
struct RemoteOutPut {
  std::string m_Key;
  std::string m_OutPut;
  ENGINE_FIELDS(m_Key, m_OutPut)
};

}  // namespace Zarvo::Core::Data
