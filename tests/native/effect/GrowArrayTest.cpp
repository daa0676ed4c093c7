/*
 * Checks that a growable array's length and capacity move separately: appending raises capacity by
 * whole steps, removing leaves it alone, resizing sets both.
 */
#include "effect/GrowArray.h"

#include <gtest/gtest.h>

namespace {

TEST(GrowArray, AppendGrowsByTheStepAndRemoveKeepsOrder) {
  GrowArray<int> a(3);
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(a.Append(i));
  EXPECT_EQ(a.Length(), 7);
  // With a step of 3, the seventh element needs a third block: 3, 6, 9.
  EXPECT_EQ(a.Capacity(), 9);

  a.Remove(2);
  a.Remove(5);  // the last one: only shortens
  a.Remove(9);  // outside: nothing
  ASSERT_EQ(a.Length(), 5);
  const int expected[] = {0, 1, 3, 4, 5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a[i], expected[i]);
  EXPECT_EQ(a.Capacity(), 9);
}

TEST(GrowArray, ResizeSetsLengthAndCapacityAndDropsContents) {
  GrowArray<unsigned char> a;
  a.Append(7);
  ASSERT_TRUE(a.Resize(2000));
  EXPECT_EQ(a.Length(), 2000);
  EXPECT_EQ(a.Capacity(), 2000);
  EXPECT_EQ(a[0], 0);
  a.Clear();
  EXPECT_EQ(a.Length(), 0);
  EXPECT_EQ(a.Capacity(), 0);
  EXPECT_TRUE(a.Resize(0));
  EXPECT_FALSE(a.Resize(-1));
}

}  // namespace
