/*
 * Tests how TVariant reports its type, turns itself into text and compares with other variants,
 * and how TMemoryStream and TFileStream read, write and seek. It also tests the log writer. The
 * variant tests switch to the comma separator to show that doubles follow SetDecimalSeparator,
 * then switch back to '.'. The file test creates a temporary file named after the process id and
 * removes it. The log test relies on LogFileName being empty until a TLogCapture exists.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "R_FloatText.h"
#include "R_Locale.h"
#include "S_Stream.h"
#include "T_Variant.h"

TEST(Variant, TypesAndTexts) {
  struct Case {
    TVariant v;
    TVarType type;
    std::string text;
  };
  SetDecimalSeparator(',');
  // Doubles keep up to 15 significant digits: 1/3 gets fifteen 3s, 123456789012345 stays plain,
  // and a 16-digit value switches to exponent form rounded to 15 digits. Below 0.00001 the
  // exponent form starts at 1E-6, and 999999999999999.9 rounds up to 1E15.
  const Case cases[] = {
      {TVariant(), TVarType::Null, ""},
      {TVariant::Empty(), TVarType::Empty, ""},
      {TVariant("abc"), TVarType::String, "abc"},
      {TVariant(std::string("x")), TVarType::String, "x"},
      {TVariant(7), TVarType::Integer, "7"},
      {TVariant(int64_t{-9000000000}), TVarType::Integer, "-9000000000"},
      {TVariant(2u), TVarType::Integer, "2"},
      {TVariant(0.1), TVarType::Double, "0,1"},
      {TVariant(-745123.45), TVarType::Double, "-745123,45"},
      {TVariant(1.0 / 3), TVarType::Double, "0,333333333333333"},
      {TVariant(123456789012345.0), TVarType::Double, "123456789012345"},
      {TVariant(1234567890123456.0), TVarType::Double, "1,23456789012346E15"},
      {TVariant(0.00001), TVarType::Double, "0,00001"},
      {TVariant(0.000001), TVarType::Double, "1E-6"},
      {TVariant(1e-7), TVarType::Double, "1E-7"},
      {TVariant(1.5e20), TVarType::Double, "1,5E20"},
      {TVariant(999999999999999.9), TVarType::Double, "1E15"},
      {TVariant(true), TVarType::Boolean, "True"},
      {TVariant(false), TVarType::Boolean, "False"},
      {TVariant::FromDate(44262), TVarType::Date, "2021-03-07"},
      {TVariant::FromDate(44262.25), TVarType::Date, "2021-03-07 06:00:00"},
  };
  // A date with a fraction adds the time of day, 0.25 of a day giving 06:00:00, while a whole
  // number prints the date alone.
  for (const Case& c : cases) {
    EXPECT_EQ(c.v.Type(), c.type) << c.text;
    EXPECT_EQ(c.v.ToString(), c.text);
  }
  SetDecimalSeparator('.');
  EXPECT_EQ(TVariant(-745123.45).ToString(), "-745123.45");
  // NaN and negative infinity are written as NAN and -INF.
  EXPECT_EQ(FloatToStrGeneral(0.0 / 0.0 * 0, '.'), "NAN");
  EXPECT_EQ(FloatToStrGeneral(-1.0 / 0.0, '.'), "-INF");
}

TEST(Variant, ConversionsAndEquality) {
  EXPECT_EQ(TVariant("1,5").ToDouble(), 1.5);
  EXPECT_EQ(TVariant("x").ToDouble(3), 3);
  EXPECT_EQ(TVariant("-12").ToInt64(), -12);
  EXPECT_EQ(TVariant(2.6).ToInt64(), 3);
  EXPECT_TRUE(TVariant("TRUE").ToBoolean());
  EXPECT_FALSE(TVariant("0").ToBoolean(true));
  EXPECT_TRUE(TVariant().ToBoolean(true));
  // Equality compares the kind as well as the value: integers of different widths are equal, but 1
  // and 1.0 differ, and Null, Empty and the empty string are three distinct values.
  EXPECT_EQ(TVariant(1), TVariant(int64_t{1}));
  EXPECT_FALSE(TVariant(1) == TVariant(1.0));
  EXPECT_FALSE(TVariant() == TVariant::Empty());
  EXPECT_FALSE(TVariant("") == TVariant::Empty());
}

TEST(Stream, MemoryReadWriteSeek) {
  TMemoryStream m;
  EXPECT_EQ(m.Write("hello", 5), 5);
  EXPECT_EQ(m.Size(), 5);
  // Seek returns the new position, so End −2 on five bytes gives 3; a read past the end returns
  // only the two bytes left, and the next read returns 0.
  EXPECT_EQ(m.Seek(-2, TSeekOrigin::End), 3);
  char buf[8] = {};
  EXPECT_EQ(m.Read(buf, 8), 2);
  EXPECT_EQ(std::string(buf, 2), "lo");
  EXPECT_EQ(m.Read(buf, 8), 0);
  EXPECT_EQ(m.Seek(-1, TSeekOrigin::Current), 4);
  EXPECT_EQ(m.Seek(-10, TSeekOrigin::Current), -1);  // refused, position kept
  EXPECT_EQ(m.Position(), 4);
  m.Seek(1, TSeekOrigin::Begin);
  m.Write("EL", 2);
  EXPECT_EQ(m.Bytes(), "hELlo");
  // Writing past the end grows the stream and fills the gap with zero bytes: one byte written at 7
  // into five bytes gives eight bytes, two of them NUL.
  m.Seek(7, TSeekOrigin::Begin);
  m.Write("!", 1);
  EXPECT_EQ(m.Bytes(), std::string("hELlo\0\0!", 8));
}

TEST(Stream, FileReadWriteSeekAndFailures) {
  // The name carries the process id, so that runs of the test at the same time use different
  // files.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tuva-stream-" + std::to_string(::getpid()))).string();
  {
    TFileStream f(path, TFileMode::Create);
    ASSERT_TRUE(f.IsOpen());
    f.Write("abcdef", 6);
    EXPECT_EQ(f.Seek(-3, TSeekOrigin::End), 3);
    char c = 0;
    EXPECT_EQ(f.Read(&c, 1), 1);
    EXPECT_EQ(c, 'd');
    // After 'd' is read at position 3, the write lands at position 4 and replaces 'e', so the size
    // stays 6.
    f.Write("X", 1);  // switching from reading to writing
    EXPECT_EQ(f.Size(), 6);
    EXPECT_TRUE(f.Close());
  }
  {
    TFileStream f(path, TFileMode::Read);
    std::string all(10, '\0');
    all.resize(static_cast<size_t>(f.Read(all.data(), 10)));
    EXPECT_EQ(all, "abcdXf");
    // A write on a stream opened for reading returns 0 and leaves Ok false.
    EXPECT_EQ(f.Write("z", 1), 0);  // read only
    EXPECT_FALSE(f.Ok());
  }
  std::filesystem::remove(path);
  TFileStream missing(path, TFileMode::Read);
  EXPECT_FALSE(missing.IsOpen());
  // The error text of a failed open names the path.
  EXPECT_NE(missing.Error().find(path), std::string::npos);
}

TEST(Log, WritesDatedLinesOnlyWithAFileName) {
  EXPECT_EQ(LogFileName(), "");
  LogWrite(TLogLevel::Err, "nowhere");  // no file name: nothing happens
  TLogCapture log;
  LogWrite(TLogLevel::Sec, "s");
  LogWrite(TLogLevel::Dbg, "d");
  std::ifstream in(LogFileName());
  std::string line;
  std::getline(in, line);
  // "2026-12-11 14:30:00.123 SEC s"
  ASSERT_EQ(line.size(), 29u);
  EXPECT_EQ(line[4], '-');
  EXPECT_EQ(line[10], ' ');
  EXPECT_EQ(line[19], '.');
  EXPECT_EQ(line.substr(23), " SEC s");
  // Take returns only the messages, in the order they were logged, including the debug one.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"s", "d"}));
  EXPECT_STREQ(LogLevelText(TLogLevel::Wrn), "WRN");
  EXPECT_STREQ(LogLevelText(TLogLevel::Inf), "INF");
}
