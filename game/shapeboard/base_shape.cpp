/*
 * Clears the trail, then pays the income through the popup component; without that component the
 * carried fraction stays as it was.
 */
#include "game/shapeboard/base_shape.h"

#include "engine/render/trail.h"
#include "game/gearboard/income.h"

namespace Zarvo::Game {

void BaseShape::EarnCurrency(float _income) {
  ClearTrail();
  if (Income* income = m_IncomeComponent.Get()) income->SetIncomeCarried(_income, m_IncomeCarry);
}

void BaseShape::ClearTrail() {
  if (Engine::Trail* trail = m_Trail.Get()) trail->Clear();
}

}  // namespace Zarvo::Game
