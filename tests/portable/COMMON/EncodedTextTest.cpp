#include "COMMON/EncodedText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string Bytes(std::initializer_list<unsigned char> values) { return std::string(values.begin(), values.end()); }

TEST(EncodedText, FiveLowestDigitsAreAnEmptyText) {
  EXPECT_EQ(DecodeText("*****"), Bytes({0, 0, 0, 0}));
  EncodedText text("*****");
  EXPECT_STREQ(text.Text(), "");
}

TEST(EncodedText, WordOneIsFourZeroDigitsThenOne) {
  const auto digits = EncodeWord(1);
  EXPECT_EQ(std::string(digits.begin(), digits.end()), "****+");
  EXPECT_EQ(DecodeText("****+"), Bytes({1, 0, 0, 0}));
}

TEST(EncodedText, LargestWordRoundTrips) {
  const auto digits = EncodeWord(4294967295u);
  EXPECT_EQ(DecodeText(std::string(digits.begin(), digits.end())), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(EncodedText, ZeroInTheFirstByteEndsTheText) {
  // The first word holds 'A' in its second byte only; the second word holds "BCD".
  const std::string encoded = EncodeText(Bytes({0, 'A', 0, 0, 'B', 'C', 'D', 0}));
  EncodedText text(encoded.c_str());
  EXPECT_STREQ(text.Text(), "");
}

TEST(EncodedText, DigitsOutsideTheRangeWrapWithoutComplaint) {
  // '~' is the top digit; five of them exceed 2^32 - 1 and wrap.
  const std::uint64_t all84 = (((84ull * 85 + 84) * 85 + 84) * 85 + 84) * 85 + 84;
  const auto word = static_cast<std::uint32_t>(all84);
  EXPECT_EQ(DecodeText("~~~~~"),
            Bytes({static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                   static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)}));
  // A character below '*' gives a "negative" digit that wraps as well.
  EXPECT_EQ(DecodeText(" ****").size(), 4u);
}

TEST(EncodedText, ShortTailIsNotDecoded) {
  EXPECT_EQ(DecodeText("****+**"), Bytes({1, 0, 0, 0}));
  EXPECT_EQ(DecodeText("****"), "");
  EncodedText text("****");
  EXPECT_STREQ(text.Text(), "");
  EXPECT_STREQ(text.Text(), "");
}

TEST(EncodedText, ArbitraryTextRoundTrips) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> byte(1, 255);
  for (std::size_t length = 0; length < 64; ++length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>(byte(random)));
    const std::string encoded = EncodeText(text + '\0');
    EXPECT_EQ(encoded.size() % kCharsPerWord, 0u);
    EncodedText constant(encoded.c_str());
    EXPECT_EQ(std::string(constant.Text()), text) << "length " << length;
  }
}

TEST(EncodedText, CompileTimeConstantsDecodeToTheirLiteral) {
  EXPECT_STREQ(EncodedText(ENCODED_TEXT("")).Text(), "");
  EXPECT_STREQ(EncodedText(ENCODED_TEXT("abc")).Text(), "abc");    // terminator fits the word
  EXPECT_STREQ(EncodedText(ENCODED_TEXT("abcd")).Text(), "abcd");  // terminator needs a word of its own
  EXPECT_STREQ(EncodedText(ENCODED_TEXT("Out of memory")).Text(), "Out of memory");
  EXPECT_EQ(std::string(ENCODED_TEXT("abcd")), EncodeText(std::string("abcd") + '\0'));
}

TEST(EncodedText, DecodesOnceAndKeepsTheResult) {
  EncodedText text(ENCODED_TEXT("kept"));
  const char* first = text.Text();
  EXPECT_EQ(text.Text(), first);
  EXPECT_STREQ(first, "kept");
}

}  // namespace
