/*
 * Checks that a data folder has one holder at a time, with the lock living as long as the object
 * Acquire returns. A refusal gives null and puts its reason in the error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/folder_lock.h"
#include "tests/support/test_world.h"

using Engine::IO::FolderLock;

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  Zarvo::Testing::TestWorld tw;
  std::string error;
  auto first = FolderLock::Acquire(tw.DataDir(), error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_TRUE(std::filesystem::exists(tw.DataDir() / FolderLock::kFileName));

  auto second = FolderLock::Acquire(tw.DataDir(), error);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(error.find("is in use by another instance"), std::string::npos) << error;
  // The reason must fit on one line.
  EXPECT_EQ(error.find('\n'), std::string::npos);

  first.reset();
  auto third = FolderLock::Acquire(tw.DataDir(), error);
  EXPECT_NE(third, nullptr) << "a lock file left behind is no lock: " << error;
}

TEST(FolderLock, AFolderThatCannotHoldTheLockFileIsAClearError) {
  Zarvo::Testing::TestWorld tw;
  std::string error;
  // Acquire does not create the folder, so a missing one is an error.
  EXPECT_EQ(FolderLock::Acquire(tw.DataDir() / "missing", error), nullptr);
  EXPECT_NE(error.find("cannot open the lock file"), std::string::npos) << error;
}
