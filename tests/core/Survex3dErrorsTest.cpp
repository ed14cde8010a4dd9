// Processed Survex files that cannot be read: a clear error naming the file
// for every damage, and never a read past the end or names out of all
// proportion to the file.
#include <gtest/gtest.h>

#include <string>

#include "Survex3dBytes.h"
#include "TestTempDir.h"
#include "Tuvalind_Survex3dItems.h"

namespace {

// Builds an intact version 8 file with one of each item the cut test needs. The leg names "jes.a".
// The stations drop all 5 of its bytes to give "jes.a.1", then drop 1 to give "jes.a.2". Each
// cross-section drops the last byte and adds "1" or "2", so both name a station that already
// exists.
std::string ValidFile() {
  T3dBytes b = T3dBytes::V8();
  b.Normal().Move(0, 0, 100).Line(0, 0, "jes.a", 500, 0, 100).LineSame(kSvxLegSplay, 500, 80, 100);
  b.Station(kSvxStationUnderground, 5, "jes.a.1", 0, 0, 100);
  b.Station(kSvxStationUnderground, 1, "2", 500, 0, 100);
  b.XSect(1, "1", 100, 100, false).XSect(1, "2", 0xffff, 100, true);
  return b.End().Bytes;
}

TEST(Survex3dErrors, DamagedFilesGiveClearErrors) {
  const std::string v8 = T3dBytes::V8().Bytes;
  const std::string v3 = T3dBytes::Old(3).Bytes;  // as long as the other old headers
  // Gives the expected " (bajt N)" suffix, where N is the header's size plus the offset of the
  // failing byte after it. Example: for v8 + '\x0f' + "\1\2\3", the move needs 12 coordinate bytes
  // but only 3 follow, so N is v8.size() + 4.
  auto at = [](const std::string& before, size_t extra) {
    return " (bajt " + std::to_string(before.size() + extra) + ")";
  };
  // Each case pairs damaged bytes with the message expected after the "t.3d: " prefix that
  // Import3d's default name adds.
  const struct {
    std::string bytes;
    std::string error;
  } cases[] = {
      {"", "není to soubor Survex 3D"},
      {"Survex 3D Image Filx\nv8\n", "není to soubor Survex 3D"},
      {"Survex 3D Image File\nv9\nx\n", "nepodporovaná verze souboru Survex 3D: v9"},
      {"Survex 3D Image File\nv2\nx\n", "nepodporovaná verze souboru Survex 3D: v2"},
      {"Survex 3D Image File\nBv0.01\nx\n", "nepodporovaná verze souboru Survex 3D: Bv0.01"},
      {"Survex 3D Image File\nv\x01\xff\n", "nepodporovaná verze souboru Survex 3D: v??"},
      {"Survex 3D Image File\nv8", "soubor končí předčasně (bajt 23)"},
      {v8 + '\x05', "neznámý kód položky 0x05" + at(v8, 0)},
      {v8 + '\x2a', "neznámý kód položky 0x2a" + at(v8, 0)},
      {v8 + '\x0f' + "\1\2\3", "soubor končí předčasně" + at(v8, 4)},
      // Codes of later versions.
      {T3dBytes::Old(3).Byte(0x20).Bytes, "neznámý kód položky 0x20" + at(v3, 0)},
      {T3dBytes::Old(5).Byte(0x22).Bytes, "neznámý kód položky 0x22" + at(v3, 0)},
      {T3dBytes::Old(4).Byte(0x30).Bytes, "neznámý kód položky 0x30" + at(v3, 0)},
      {T3dBytes::Old(7).Byte(0xc0).Bytes, "neznámý kód položky 0xc0" + at(v3, 0)},
      // A label longer than the rest of the file.
      {T3dBytes::V8().Byte(0x80).Byte(0).Byte(0).Byte(255).U32(0xfffffff0).Bytes,
       "jmenovka přesahuje konec souboru" + at(v8, 8)},
      {T3dBytes::Old(3).Byte(0x40).Byte(0xff).U32(0x7fffffff).Bytes,
       "jmenovka přesahuje konec souboru" + at(v3, 6)},
      // More removed from a label than it has.
      {T3dBytes::V8().Byte(0x80).Byte(0x10).Bytes,
       "jmenovka se zkracuje o víc znaků, než má" + at(v8, 2)},
      {T3dBytes::V8().Byte(0x80).Byte(0).Byte(255).U32(1).Byte(0).Bytes,
       "jmenovka se zkracuje o víc znaků, než má" + at(v8, 8)},
      {T3dBytes::Old(3).Trim(1).Bytes, "jmenovka se zkracuje o víc znaků, než má" + at(v3, 1)},
      {T3dBytes::Old(3).Station(0, 0, "a.b", 0, 0, 0).Byte(0x01).Bytes,
       "jmenovka se zkracuje o víc znaků, než má" + at(v3, 17)},
      {T3dBytes::Old(3).Station(0, 0, "a12345678901234567", 0, 0, 0).Byte(0x01).Bytes,
       "jmenovka se zkracuje o víc teček, než má" + at(v3, 33)},
      {T3dBytes::V8().Normal().Line(0, 0, "s", 1, 2, 3).Bytes,
       "úsek bez výchozího bodu" + at(v8, 1)},
      {T3dBytes::V8().XSect(0, "nikde", 10, 10, true).Normal().End().Bytes,
       "průřez u neznámého bodu nikde" + at(v8, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(Import3d(c.bytes).Error, "t.3d: " + c.error);
}

TEST(Survex3dErrors, EveryCutOfAFileIsAnError) {
  const std::string file = ValidFile();
  // The whole file must import cleanly, so every failure below comes from the cut alone.
  ASSERT_EQ(Import3d(file).Error, "");
  for (size_t size = 0; size < file.size(); ++size) {
    const T3dResult r = Import3d(file.substr(0, size));
    // rfind with position 0 is a starts-with test: every prefix, including the empty one, must
    // give an error naming the file.
    EXPECT_EQ(r.Error.rfind("t.3d: ", 0), 0u) << size << ": " << r.Error;
  }
}

TEST(Survex3dErrors, NamesOutOfProportionToTheFileAreRefused) {
  // One long name, then stations whose names change in their last byte
  // only: 15 bytes of file for 60 000 bytes of name each.
  T3dBytes b = T3dBytes::V8();
  // Adding 60 000 bytes needs the long label form: a zero byte, then a count byte for the drop of
  // 0, then 255 plus a 4-byte count for the add.
  b.Station(0, 0, std::string(60000, 'a'), 0, 0, 0);
  // The 2000 stations take about 30 000 bytes of file, yet each names a full 60 000-byte label.
  // That is about 120 million bytes of names from a file of about 90 000 bytes.
  for (int i = 1; i <= 2000; ++i)
    b.Station(0, 1, std::string(1, static_cast<char>('b' + i % 20)), i, 0, 0);
  const T3dResult r = Import3d(b.Normal().End().Bytes);
  EXPECT_EQ(r.Error, "t.3d: jména bodů jsou nepřiměřeně dlouhá");
}

TEST(Survex3dErrors, FileThatCannotBeReadIsNamed) {
  TTuvaFile f;
  const std::string missing = TestTempDir() + "chybi.3d";
  // A missing path and a directory must both fail, with the path first and then the
  // unreadable-file message.
  EXPECT_EQ(ImportSurvex3d(f, missing).rfind(missing + ": soubor nelze přečíst (", 0), 0u);
  EXPECT_EQ(ImportSurvex3d(f, TestTempDir()).rfind(TestTempDir() + ": soubor nelze přečíst (", 0),
            0u);
}

}  // namespace
