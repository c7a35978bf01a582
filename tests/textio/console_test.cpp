#include "textio/console.hpp"

#include <gtest/gtest.h>

#include <string>

#include "encoding/cp932_literal.hpp"
#include "support/session.hpp"
#include "textio/record_writer.hpp"

namespace textio {
namespace {

using encoding::cp932;
using encoding::TerminalEncoding;

constexpr EditItem kPrompt[] = {lit(" "), lit("Q: "), lineHold};

using test_support::Session;

TEST(ReadAnswer, AnswerBehindPromptThenOneEmptyLineBeforeTheNextPrompt) {
  Session run("12\n");
  writeFormatted(run.io.records(OutputUnit::screen), kPrompt);
  std::int32_t value = 0;
  ASSERT_TRUE(readAnswer(run.io, value, Recovery::recover));
  EXPECT_EQ(value, 12);
  EXPECT_FALSE(run.io.consoleLine().lineOpen);
  writeListed(run.io.records(OutputUnit::screen));  // the empty record writes nothing yet
  writeFormatted(run.io.records(OutputUnit::screen), kPrompt);
  EXPECT_EQ(run.screen(), "Q: \r\nQ: ");
}

TEST(ReadAnswer, FailedReadKeepsTheLineOpenAndTheTarget) {
  Session run("a\n");
  writeFormatted(run.io.records(OutputUnit::screen), kPrompt);
  std::int32_t value = 7;
  EXPECT_FALSE(readAnswer(run.io, value, Recovery::recover));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(run.io.consoleLine().lineOpen);
  EXPECT_FALSE(run.io.consoleLine().lineHeld);
  writeListed(run.io.records(OutputUnit::screen), {"err"});
  EXPECT_EQ(run.screen(), "Q: \r\nerr");  // one empty line between answer and message
}

TEST(ReadAnswer, ReadAfterAnOpenRecordStartsOnAFreshLine) {
  Session run("1.5\n");
  writeListed(run.io.records(OutputUnit::screen), {"box"});
  float value = 0;
  ASSERT_TRUE(readAnswer(run.io, value, Recovery::recover));
  EXPECT_EQ(value, 1.5F);
  EXPECT_EQ(run.screen(), "box\r\n");
}

TEST(ReadAnswer, UnreadableLineWithoutRecoveryEndsTheProgram) {
  Session run("1.2.3\n");
  writeFormatted(run.io.records(OutputUnit::screen), kPrompt);
  float value = 0;
  try {
    (void)readAnswer(run.io, value, Recovery::stop);
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, 1);
  }
  EXPECT_EQ(run.devices.errors().substr(0, 35), "\r\nrun-time error F6103: READ(CON)\r\n");
}

TEST(ReadAnswer, EndOfInputEndsTheProgramEvenWhenRecovering) {
  for (const Recovery recovery : {Recovery::recover, Recovery::stop}) {
    Session run("");
    std::int32_t value = 0;
    EXPECT_THROW((void)readAnswer(run.io, value, recovery), ProgramEnd);
    EXPECT_EQ(run.devices.errors(), "\r\nrun-time error F6501: READ(CON)\r\n- end of input\r\n");
  }
}

TEST(ReadAnswer, LineEndingIn1AIsAnOrdinaryFailedRead) {
  Session run("5\x1A\n5\n");
  std::int32_t value = 0;
  EXPECT_FALSE(readAnswer(run.io, value, Recovery::recover));
  EXPECT_TRUE(readAnswer(run.io, value, Recovery::recover));
  EXPECT_EQ(value, 5);
  Session text("abc\x1A");
  Text20 target{};
  EXPECT_THROW(readAnswer(text.io, target), ProgramEnd);
  EXPECT_NE(text.devices.errors().find("F6501: READ(CON)"), std::string::npos);
}

TEST(ReadAnswer, LastLineWithoutLineEndAndCrLfLines) {
  Session run("3\r\nab\r\n7");
  std::int32_t value = 0;
  ASSERT_TRUE(readAnswer(run.io, value, Recovery::stop));
  EXPECT_EQ(value, 3);
  Text20 text{};
  readAnswer(run.io, text);
  EXPECT_EQ(view(text), "ab                  ");
  ASSERT_TRUE(readAnswer(run.io, value, Recovery::stop));
  EXPECT_EQ(value, 7);
}

TEST(Pause, RunsLinesOfTwoOrMoreBytesAfterTrailingBlanksAreDropped) {
  Session run("\nx\nx  \t\nls -l  \n  x  \n   \n");
  for (int i = 0; i < 6; ++i) pauseConsole(run.io);
  ASSERT_EQ(run.devices.commands().size(), 2U);
  EXPECT_EQ(run.devices.commands()[0], "ls -l");
  EXPECT_EQ(run.devices.commands()[1], "  x");  // leading blanks count
  EXPECT_EQ(run.devices.unread(), 0U);
  EXPECT_EQ(run.devices.errors(), "");
}

// A pause line holds 127 bytes counted in CP932, trailing blanks included, on either console
// ("x" and 63 あ are 127 CP932 bytes and 190 UTF-8 bytes; é is read as the one byte "?"); the
// command reaches the shell as typed. The last column is what runs ("" for nothing).
TEST(Pause, CountsTheLineInCp932AndRunsTheBytesAsTyped) {
  const std::string wide = [] {
    std::string text;
    for (int i = 0; i < 63; ++i) text += "\xE3\x81\x82";  // あ: 3 UTF-8 bytes, 2 in CP932
    return text;
  }();
  struct Case {
    const char* name;
    TerminalEncoding encoding;
    std::string line;
    std::string runs;
  };
  const std::string accents = "ls caf\xC3\xA9 \xC2\xA5 \xE2\x80\xBE";  // café ¥ ‾
  const std::string x127(127, 'x');
  const std::string x128(128, 'x');
  const std::string blanks125(125, ' ');
  const std::string huge(100000, 'x');
  const Case cases[] = {
      {"utf8 as typed",       TerminalEncoding::utf8,  accents,           accents      },
      {"cp932 as typed",      TerminalEncoding::cp932, "ls \x95\x5C",     "ls \x95\x5C"},
      {"127 ascii",           TerminalEncoding::cp932, x127,              x127         },
      {"128 ascii",           TerminalEncoding::cp932, x128,              ""           },
      {"127 with blanks",     TerminalEncoding::utf8,  "ls" + blanks125,  "ls"         },
      {"128 with blanks",     TerminalEncoding::utf8,  "ls " + blanks125, ""           },
      {"127 in cp932",        TerminalEncoding::utf8,  "x" + wide,        "x" + wide   },
      {"128 in cp932",        TerminalEncoding::utf8,  "xx" + wide,       ""           },
      {"one byte in cp932",   TerminalEncoding::utf8,  "\xC3\xA9",        ""           },
      {"longer than is kept", TerminalEncoding::utf8,  huge,              ""           },
  };
  for (const Case& c : cases) {
    Session run(c.line + "\n", c.encoding);
    pauseConsole(run.io);
    EXPECT_EQ(run.devices.commands().size(), c.runs.empty() ? 0U : 1U) << c.name;
    if (!c.runs.empty() && !run.devices.commands().empty()) {
      EXPECT_EQ(run.devices.commands()[0], c.runs) << c.name;
    }
    const bool tooLong = c.line.size() >= 128 && c.runs.empty();
    EXPECT_EQ(run.devices.errors().empty(), !tooLong) << c.name;
  }
}

TEST(Pause, ALineTooLongRunsNothingAndSaysSoAfterTheScreen) {
  Session run(std::string(200, 'x') + "\n");
  pauseConsole(run.io);
  EXPECT_TRUE(run.devices.commands().empty());
  EXPECT_EQ(run.devices.errors(),
            "Pause - nothing run: the line is longer than the 127 bytes (counted in Shift-JIS) "
            "that a pause line holds.\r\n");
  EXPECT_EQ(run.devices.screen(),  // written before the line on standard error
            "Pause - Please enter a blank line (to continue) or a DOS command.\r\n");
}

TEST(Pause, WritesItsLineEndsAndChangesNoLineState) {
  Session run("\n");
  writeFormatted(run.io.records(OutputUnit::screen), kPrompt);
  pauseConsole(run.io, std::string_view(" press"));
  EXPECT_TRUE(run.io.consoleLine().lineOpen);
  EXPECT_TRUE(run.io.consoleLine().lineHeld);
  pauseConsole(run.io);  // end of input only continues
  EXPECT_EQ(run.screen(),
            "Q: \r\n press\r\n\r\n"
            "Pause - Please enter a blank line (to continue) or a DOS command.\r\n");
}

TEST(Stop, WritesTheStopLineClosesUnitsAndEndsWithStatusZero) {
  Session run("1\n");
  writeFormatted(run.io.records(OutputUnit::screen), kPrompt);
  std::int32_t value = 0;
  ASSERT_TRUE(readAnswer(run.io, value, Recovery::stop));
  try {
    stopProgram(run.io);
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, 0);
  }
  EXPECT_EQ(run.devices.screen(), "Q: Stop - Program terminated.\r\n");
}

TEST(ClearScreen, IsOneListedRecordThatHomesTheCursor) {
  Session run("");
  clearScreen(run.io);
  writeListed(run.io.records(OutputUnit::screen), {"first"});
  EXPECT_EQ(run.screen(), "\x1b[2J\x1b[H\r\nfirst");
}

TEST(Cp932Literal, ConvertsWhileCompiling) {
  static_assert(cp932<u8"入力エラーです">.size() == 14);
  static_assert(cp932<u8"･">.size() == 1 && cp932<u8"･">[0] == '\xA5');
  EXPECT_EQ(cp932<u8"－">, "\x81\x7C");
  EXPECT_EQ(cp932<u8"表">, "\x95\x5C");
}

}  // namespace
}  // namespace textio
