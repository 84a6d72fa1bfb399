#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "tests/support/test_world.h"

using Zarvo::Testing::TestWorld;

namespace {

// What a caller needs of a kind of component, as a base of its own.
class Levelled : public Engine::Component {
 public:
  virtual int Level() const = 0;
};

class LevelledPiece final : public Levelled {
 public:
  int Level() const override { return 7; }
};

class PlainPiece final : public Engine::Component {};

}  // namespace

// A reference read as another type finds the same object, reads empty for a type the object is
// not, and empty again once the object is gone.
TEST(WeakRef, AsFindsTheSameObjectAndNothingOnceItIsGone) {
  TestWorld tw;
  auto& object = tw.Create("Pieces");
  const Engine::Ref<Engine::Component> levelled(&object.AddComponent<LevelledPiece>());
  const Engine::Ref<Engine::Component> plain(&object.AddComponent<PlainPiece>());

  ASSERT_NE(levelled.As<Levelled>().Get(), nullptr);
  EXPECT_EQ(levelled.As<Levelled>()->Level(), 7);
  EXPECT_EQ(levelled.As<LevelledPiece>().Get(), levelled.Get());
  EXPECT_EQ(plain.As<Levelled>().Get(), nullptr);
  EXPECT_EQ(Engine::Ref<Engine::Component>().As<Levelled>().Get(), nullptr);

  object.Destroy();
  tw.StepFrame();
  EXPECT_EQ(levelled.As<Levelled>().Get(), nullptr);
}
