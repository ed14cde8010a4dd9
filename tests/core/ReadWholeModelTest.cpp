// Reading a survey into a model that already holds one gives exactly what
// reading it into an empty model gives, for the rotated-traverse reader (from
// a file and from memory) and for the model file; and the file and the bytes
// in memory give the same model, error and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ImportRotSupport.h"
#include "ModelCompare.h"
#include "R_SafeFile.h"
#include "TestTempDir.h"
#include "Tuvalind_FileKey.h"

namespace {

const std::string kSample = TUVA_SAMPLES_DIR "/mietusia-wyznia.rot";

// A model holding more of everything than the small fixtures: stale entries
// past their ends would show.
TTuvaFile UsedModel() {
  TTuvaFile f;
  int line = 0;
  EXPECT_EQ(f.ImportRot(kSample, line), "");
  f.SkinLabels.resize(2);
  f.SkinPoints.resize(2);
  f.SkinLines.resize(2);
  f.Recalc();
  return f;
}

void ExpectSameWhole(const TTuvaFile& used, const TTuvaFile& fresh) {
  ExpectSameModel(used, fresh);
  EXPECT_EQ(used.FileName, fresh.FileName);
  EXPECT_EQ(used.Changed, fresh.Changed);
  EXPECT_EQ(used.SkinLabels.size(), fresh.SkinLabels.size());
  EXPECT_EQ(used.SkinPoints.size(), fresh.SkinPoints.size());
  EXPECT_EQ(used.SkinLines.size(), fresh.SkinLines.size());
}

std::string Bytes(const std::string& path) {
  std::string bytes, error;
  EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
  return bytes;
}

TEST(ReadWholeModel, ImportIntoAUsedModel) {
  for (const std::string& path : {RotFixture("complete.rot"), kSample}) {
    SCOPED_TRACE(path);
    TTuvaFile fresh, used = UsedModel();
    int freshLine = -1, usedLine = -1;
    ASSERT_EQ(fresh.ImportRot(path, freshLine), "");
    ASSERT_EQ(used.ImportRot(path, usedLine), "");
    ExpectSameWhole(used, fresh);

    TTuvaFile usedText = UsedModel();
    ASSERT_EQ(usedText.ImportRotText(Bytes(path), usedLine), "");
    ExpectSameWhole(usedText, fresh);
  }
}

TEST(ReadWholeModel, LoadIntoAUsedModel) {
  TTuvaFile small;
  int line = 0;
  ASSERT_EQ(small.ImportRot(RotFixture("complete.rot"), line), "");
  const std::string path = TestTempDir() + "complete.3rk";
  ASSERT_EQ(small.Save(path, kTuvaFileKey), "");

  TTuvaFile fresh, used = UsedModel();
  ASSERT_EQ(fresh.Load(path, kTuvaFileKey), "");
  ASSERT_EQ(used.Load(path, kTuvaFileKey), "");
  ExpectSameWhole(used, fresh);
  // Every index of the model read points into it.
  const int stations = static_cast<int>(used.MainPoints.size());
  for (const TSkinArea& a : used.SkinAreas)
    for (int i : {a.A, a.B, a.C, a.D}) EXPECT_LT(i, stations);
  for (const TMainLine& l : used.MainLines) EXPECT_LT(std::max(l.A, l.B), stations);
}

// The bytes of a file read from memory give what the file gives: the same
// model, or the same error on the same line.
TEST(ReadWholeModel, FileAndBytesInMemoryAgree) {
  const std::string paths[] = {
      RotFixture("complete.rot"),
      RotFixture("czech-cp1250.rot"),
      RotFixture("czech-utf16be.rot"),
      RotFixture("czech-utf16le.rot"),
      RotFixture("mixed-line-ends.rot"),
      TUVA_FIXTURES_DIR "/app/bad.rot",
      TUVA_FIXTURES_DIR "/app/jeskyne.rot",
      TUVA_FIXTURES_DIR "/reports/two-sections.rot",
      kSample,
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const TImportResult file = ImportFile(path);
    const TImportResult text = ImportText(Bytes(path));
    EXPECT_EQ(text.Error, file.Error);
    EXPECT_EQ(text.Line, file.Line);
    ExpectSameWhole(text.Model, file.Model);
  }
}

}  // namespace
