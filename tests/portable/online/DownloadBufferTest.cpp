/*
 * Checks a buffer that collects a download of known or unknown length: Start sets its first
 * capacity, Append adds chunks and enlarges it when they do not fit. The body is read back through
 * Data and Received, and a zero byte follows what has been received, outside the counted capacity.
 * A limit given at construction bounds both the announced length and the body actually received.
 */
#include "online/DownloadBuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Held(const DownloadBuffer& buffer) { return std::string(buffer.Data(), buffer.Received()); }

TEST(DownloadBuffer, StartsAtTheAnnouncedLength) {
  DownloadBuffer buffer;
  ASSERT_TRUE(buffer.Start(10u));
  EXPECT_EQ(buffer.Capacity(), 10u);
  EXPECT_EQ(buffer.Data()[0], '\0');
  ASSERT_TRUE(buffer.Append("0123456789", 10));
  EXPECT_EQ(buffer.Capacity(), 10u);
  EXPECT_EQ(Held(buffer), "0123456789");
  // Index 10 equals the capacity, so the storage must hold one byte more than Capacity reports.
  EXPECT_EQ(buffer.Data()[10], '\0');
}

TEST(DownloadBuffer, WithoutLengthStartsAt4096AndGrowsByChunkPlus4096) {
  DownloadBuffer buffer;
  ASSERT_TRUE(buffer.Start(std::nullopt));
  EXPECT_EQ(buffer.Capacity(), 4096u);
  const std::string chunk(3000, 'a');
  ASSERT_TRUE(buffer.Append(chunk.data(), chunk.size()));
  EXPECT_EQ(buffer.Capacity(), 4096u);
  // The first 3000 bytes fit into 4096; the second chunk needs 6000, so the capacity becomes 6000
  // + 4096 = 10096.
  ASSERT_TRUE(buffer.Append(chunk.data(), chunk.size()));
  EXPECT_EQ(buffer.Capacity(), 6000u + 4096u);
  EXPECT_EQ(Held(buffer), chunk + chunk);
  EXPECT_EQ(buffer.Data()[6000], '\0');
}

TEST(DownloadBuffer, ALengthShorterThanTheBodyGrows) {
  DownloadBuffer buffer;
  ASSERT_TRUE(buffer.Start(2u));
  ASSERT_TRUE(buffer.Append("abcde", 5));
  EXPECT_EQ(buffer.Capacity(), 5u + 4096u);
  EXPECT_EQ(Held(buffer), "abcde");
}

TEST(DownloadBuffer, RefusesAnAnnouncedLengthBeyondTheLimit) {
  DownloadBuffer buffer(100);
  EXPECT_TRUE(buffer.Start(100u));
  EXPECT_FALSE(buffer.Start(101u));
  EXPECT_FALSE(buffer.Start(0xFFFFFFFFu));  // how a negative length reads as a number
  // A refused Start also gives up the storage that the accepted Start(100) had made.
  EXPECT_EQ(buffer.Data(), nullptr);
}

TEST(DownloadBuffer, RefusesABodyBeyondTheLimitAndKeepsWhatItHeld) {
  DownloadBuffer buffer(100);
  ASSERT_TRUE(buffer.Start(std::nullopt));
  const std::string chunk(60, 'b');
  ASSERT_TRUE(buffer.Append(chunk.data(), chunk.size()));
  // 60 + 40 reaches the limit of 100 exactly and is still accepted; the single byte after it is
  // refused whole.
  EXPECT_TRUE(buffer.Append(chunk.data(), 40));
  EXPECT_FALSE(buffer.Append("c", 1));
  EXPECT_EQ(buffer.Received(), 100u);
  EXPECT_EQ(buffer.Data()[100], '\0');
}

TEST(DownloadBuffer, AppendWithoutStartFails) {
  DownloadBuffer buffer;
  EXPECT_FALSE(buffer.Append("a", 1));
}

}  // namespace
