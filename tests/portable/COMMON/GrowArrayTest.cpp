/*
 * Exercises a growable array through its size reports and its contents. Appending and removing
 * keep the elements in order, while resizing and reserving replace the contents with zeroed room.
 * The cases read the length and the capacity separately, because setting a length within the
 * capacity must not move the block.
 */
#include "COMMON/GrowArray.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(GrowArray, AppendGrowsByTheStepAndRemoveKeepsOrder) {
  GrowArray<int> a(3);
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(a.Append(i));
  EXPECT_EQ(a.Length(), 7);
  // Seven elements with a step of 3 need the third multiple, 9.
  EXPECT_EQ(a.Capacity(), 9);

  // This leaves 0 1 3 4 5 6, so index 5 is then the last element.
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

TEST(GrowArray, ReserveMakesRoomThatSetLengthAndAppendsUseWithoutGrowing) {
  GrowArray<std::uint32_t> a(2);
  ASSERT_TRUE(a.Append(7));
  ASSERT_TRUE(a.Reserve(5));
  EXPECT_EQ(a.Length(), 0);
  EXPECT_EQ(a.Capacity(), 5);
  // Length 3 plus two appends fills the 5 reserved places; the third append needs the step of 2.
  const std::uint32_t* block = a.Data();
  EXPECT_TRUE(a.SetLength(3));
  EXPECT_EQ(a[2], 0u);  // reserved room is zero bytes
  EXPECT_FALSE(a.SetLength(6));
  EXPECT_FALSE(a.SetLength(-1));
  EXPECT_EQ(a.Length(), 3);
  ASSERT_TRUE(a.Append(1));
  ASSERT_TRUE(a.Append(2));
  EXPECT_EQ(a.Data(), block);  // still the reserved block
  ASSERT_TRUE(a.Append(3));
  EXPECT_EQ(a.Capacity(), 7);  // then one growth step

  a.SetGrowthStep(0);  // counts as one
  EXPECT_EQ(a.GrowthStep(), 1);
}

}  // namespace
