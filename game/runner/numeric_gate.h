#pragma once

#include <string>

#include "engine/render/world_text.h"
#include "game/runner/gate.h"

namespace Zarvo::RunnerGenerator {

// A gate that shows an operation and a value ("x2") under a type name; the level applies them.
class NumericGate : public Gate {
 public:
  enum class Operation { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };

  Engine::Ref<Engine::WorldText> m_TypeText;
  Engine::Ref<Engine::WorldText> m_NumericText;
  Operation m_Operation = Operation::Add;
  std::string m_GateType;
  float m_Value = 0.0F;

  // What the editor runs when a value changes.
  virtual void OnValidate();
  virtual void UpdateGateElements();
  virtual std::string GetOperation() const;
};

}  // namespace Zarvo::RunnerGenerator
