/*
 * Checks how rich text tags are turned into terminal codes or dropped, and when a stream is given
 * colour at all. The rendering cases go through a table with one result for a terminal and one for
 * other output. The colour decision is tried on a pseudo-terminal and on a plain file with
 * different values of NO_COLOR.
 */
#include "app/src/RichText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <pty.h>
#include <unistd.h>

namespace app {
namespace {

struct RichCase {
    const char* text;
    const char* ansi;   // on a terminal
    const char* plain;  // elsewhere
};

TEST(RichText, ColourAndBoldTagsBecomeTerminalCodesOrGoAway) {
    // Code 39 ends just the colour and 22 just the bold, so closing one leaves the other in force.
    // Hex pairs become decimal numbers: FF00E6 is 255, 0 and 230. A rejected colour tag still
    // claims its own closing tag, so in the red and bad case the second closing tag is the one
    // that ends the red.
    const RichCase cases[] = {
        {"<color=yellow>[CHECK POINT]-[show inter play]</color>",
         "\x1b[33m[CHECK POINT]-[show inter play]\x1b[39m", "[CHECK POINT]-[show inter play]"},
        {"<color=#FF00E6>[LOG]x</color>", "\x1b[38;2;255;0;230m[LOG]x\x1b[39m", "[LOG]x"},
        {"<color=#ff0000>a</color> b", "\x1b[38;2;255;0;0ma\x1b[39m b", "a b"},
        {"<color=\"Red\">a</color>", "\x1b[31ma\x1b[39m", "a"},
        {"<color=orange>a</color>", "\x1b[38;2;255;165;0ma\x1b[39m", "a"},
        {"<b>bold</b> plain", "\x1b[1mbold\x1b[22m plain", "bold plain"},
        // A nested colour hands back to the one around it; bold ends with its last closing tag.
        {"<color=red>a<color=blue>b</color>c</color>", "\x1b[31ma\x1b[34mb\x1b[31mc\x1b[39m",
         "abc"},
        {"<b><b>a</b>b</b>c", "\x1b[1m\x1b[1mab\x1b[22mc", "abc"},
        // Left open: reset at the end of the line.
        {"<color=red>open", "\x1b[31mopen\x1b[0m", "open"},
        // Other tags, colours that are not colours and stray closing tags stay as written.
        {"<i>x</i> <size=20>y</size>", "<i>x</i> <size=20>y</size>", "<i>x</i> <size=20>y</size>"},
        {"<color=nocolour>x</color>", "<color=nocolour>x</color>", "<color=nocolour>x</color>"},
        {"<color=red><color=bad>x</color></color>", "\x1b[31m<color=bad>x</color>\x1b[39m",
         "<color=bad>x</color>"},
        {"a</color></b> 1 < 2 <", "a</color></b> 1 < 2 <", "a</color></b> 1 < 2 <"},
        {"<color=>x", "<color=>x", "<color=>x"},
    };
    for (const RichCase& c : cases) {
        EXPECT_EQ(RenderRichText(c.text, true), c.ansi) << c.text;
        EXPECT_EQ(RenderRichText(c.text, false), c.plain) << c.text;
    }
}

TEST(RichText, OnlyATerminalWithoutNoColourWantsColour) {
    int master = -1, slave = -1;
    // A pseudo-terminal counts as a terminal even when the tests themselves run without one.
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    std::FILE* terminal = ::fdopen(slave, "w");
    std::FILE* file = std::tmpfile();
    ASSERT_TRUE(terminal && file);
    const char* kept = std::getenv("NO_COLOR");
    // Copied at once, because the text that getenv points to may change with the calls to setenv
    // and unsetenv below.
    const std::string before = kept ? kept : "";
    ::unsetenv("NO_COLOR");
    EXPECT_TRUE(WantsColour(terminal));
    EXPECT_FALSE(WantsColour(file));
    ::setenv("NO_COLOR", "", 1);  // empty counts as unset
    EXPECT_TRUE(WantsColour(terminal));
    ::setenv("NO_COLOR", "1", 1);
    EXPECT_FALSE(WantsColour(terminal));
    // Restores the variable for later tests, keeping apart one that was unset and one that was
    // empty.
    if (kept)
        ::setenv("NO_COLOR", before.c_str(), 1);
    else
        ::unsetenv("NO_COLOR");
    std::fclose(file);
    // Closes the slave descriptor too, which fdopen handed to this stream; the master has no
    // stream and is closed by itself.
    std::fclose(terminal);
    ::close(master);
}

}  // namespace
}  // namespace app
