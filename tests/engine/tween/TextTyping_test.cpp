/*
 * Checks that markup is left out of the letter count and is never cut in half when only the first
 * letters are shown.
 */
#include "engine/tween/TextTyping.h"

#include <gtest/gtest.h>

namespace {

using engine::detail::TypedPrefix;
using engine::detail::VisibleCharacterCount;

TEST(TextTyping, TagsStayWholeAndDoNotCount) {
    const std::string text = "<b>Hi</b> <color=#ff0000>you</color>";
    EXPECT_EQ(VisibleCharacterCount(text), 6);
    EXPECT_EQ(TypedPrefix(text, 0), "<b>");
    EXPECT_EQ(TypedPrefix(text, 1), "<b>H");
    EXPECT_EQ(TypedPrefix(text, 2), "<b>Hi</b>");
    EXPECT_EQ(TypedPrefix(text, 4), "<b>Hi</b> <color=#ff0000>y");
    EXPECT_EQ(TypedPrefix(text, 6), text);
    EXPECT_EQ(TypedPrefix(text, 99), text);
}

TEST(TextTyping, PlainAnglesAndMultiByteCharacters) {
    // A '<' that opens no tag is a character; so is every UTF-8 code point.
    EXPECT_EQ(VisibleCharacterCount("a < b"), 5);
    EXPECT_EQ(TypedPrefix("a < b", 3), "a <");
    // Neither '<' opens a tag, as a digit follows the first and no '>' closes the second.
    EXPECT_EQ(VisibleCharacterCount("<3 <b"), 5);
    const std::string accented = "h\xC3\xA9llo";  // "héllo"
    EXPECT_EQ(VisibleCharacterCount(accented), 5);
    // Two letters take three bytes here, so a cut by bytes would split the second.
    EXPECT_EQ(TypedPrefix(accented, 2), "h\xC3\xA9");
    EXPECT_EQ(TypedPrefix("", 3), "");
}

}  // namespace
