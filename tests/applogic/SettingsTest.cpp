// The settings file: the example layout byte for byte, defaults for what is
// missing, the shared "Working" section, rounding, and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FileSizeLimit.h"
#include "R_SafeFile.h"
#include "TestCaseDir.h"
#include "Tuvalind_Settings.h"

namespace {

// The expected bytes use CRLF endings, with the model's keys in alphabetical order and a blank
// line between sections. [Working] comes last and names the model by its bare name, with no folder
// and no ".3rk". The first centre coordinate is written as CenterY and the second as CenterX.
const char kExample[] =
    "[jeskyne]\r\n"
    "AutoSit=False\r\n"
    "BezPrekryvu=True\r\n"
    "Body=True\r\n"
    "CenterH=412.5\r\n"
    "CenterX=-1045678.123\r\n"
    "CenterY=-745123.456\r\n"
    "Hor=123.25\r\n"
    "JmenaBodu=True\r\n"
    "Kvadr=True\r\n"
    "Meritko=True\r\n"
    "Oblasti=False\r\n"
    "PopiskyBodu=True\r\n"
    "Povrch=True\r\n"
    "Prumet=True\r\n"
    "Rotate=False\r\n"
    "Ruzice=True\r\n"
    "Sit=True\r\n"
    "SourSystem=True\r\n"
    "Vert=32.5\r\n"
    "Vyskove=False\r\n"
    "Zoom=1.457\r\n"
    "ZoomAni=False\r\n"
    "\r\n"
    "[Working]\r\n"
    "FileName=jeskyne\r\n";

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = FreshTestCaseDir();
    // Each test places the program "Tuvalind" in its own fresh folder, so the settings file and
    // Data folder land there.
    paths_ = SettingsPathsForProgram(dir_ / "Tuvalind");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Model(const char* name) const {
    return (paths_.DataFolder / (std::string(name) + ".3rk")).string();
  }
  // The raw bytes are read so that CRLF endings and encodings are compared exactly.
  std::string FileText() const {
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(paths_.SettingsFile, bytes, error)) << error;
    return bytes;
  }
  // Binary mode keeps the CRLF endings untranslated on every platform.
  void WriteFile(const std::string& bytes) const {
    std::ofstream(paths_.SettingsFile, std::ios::binary) << bytes;
  }
  // This state must produce kExample exactly. The switches not set here keep their defaults, which
  // must agree with the True/False values in the example.
  TTuvaViewState ExampleState() const {
    TTuvaViewState s;
    s.FileName = Model("jeskyne");
    s.Proj.Center = {-745123.456, -1045678.123, 412.5};
    s.Proj.Hor = 123.25;
    s.Proj.Vert = 32.5;
    s.Proj.Zoom = 1.457;
    s.Settings.Oblasti = false;
    s.Settings.BezPrekryvu = true;
    s.Rotate = false;
    s.ZoomAni = false;
    return s;
  }

  std::filesystem::path dir_;
  TTuvaSettingsPaths paths_;
};

void ExpectSameView(const TTuvaViewState& a, const TTuvaViewState& b) {
  EXPECT_EQ(a.FileName, b.FileName);
  EXPECT_DOUBLE_EQ(a.Proj.Center.Y, b.Proj.Center.Y);
  EXPECT_DOUBLE_EQ(a.Proj.Center.X, b.Proj.Center.X);
  EXPECT_DOUBLE_EQ(a.Proj.Center.H, b.Proj.Center.H);
  EXPECT_DOUBLE_EQ(a.Proj.Zoom, b.Proj.Zoom);
  EXPECT_DOUBLE_EQ(a.Proj.Hor, b.Proj.Hor);
  EXPECT_DOUBLE_EQ(a.Proj.Vert, b.Proj.Vert);
  // The fourteen Boolean switches starting at Kvadr are compared as consecutive members.
  const bool* sa = &a.Settings.Kvadr;
  const bool* sb = &b.Settings.Kvadr;
  for (int i = 0; i < 14; ++i) EXPECT_EQ(sa[i], sb[i]) << "switch " << i;
  EXPECT_EQ(a.Settings.Background, b.Settings.Background);
  EXPECT_EQ(a.Settings.SelSection, b.Settings.SelSection);
  EXPECT_EQ(a.Rotate, b.Rotate);
  EXPECT_EQ(a.ZoomAni, b.ZoomAni);
}

TEST_F(Settings, PathsSitBesideTheProgram) {
  const TTuvaSettingsPaths p = SettingsPathsForProgram("/opt/apps/Zavazor3A");
  EXPECT_EQ(p.SettingsFile, "/opt/apps/Zavazor3A.cfg");
  EXPECT_EQ(p.DataFolder, "/opt/apps/Data");
  EXPECT_EQ(SettingsPathsForProgram("/opt/apps/tuvalind.bin").SettingsFile,
            "/opt/apps/tuvalind.cfg");
}

// The example is saved and loaded back with readWorking true, so the model named in [Working] is
// the one restored.
TEST_F(Settings, TheExampleFileByteForByteAndBack) {
  ASSERT_EQ(SaveSettings(paths_, ExampleState()), "");
  EXPECT_EQ(FileText(), kExample);

  TTuvaViewState loaded;
  loaded.Settings.SelSection = 4;  // not stored: the load starts from the defaults
  ASSERT_EQ(LoadSettings(paths_, loaded, true), "");
  ExpectSameView(loaded, ExampleState());
}

// A file written before the three opt-in switches existed reads them as off,
// whatever the eleven say; once saved, each is remembered.
TEST_F(Settings, OptInSwitchesMissingReadAsOffAndAreRemembered) {
  // Removing the three opt-in lines from the example imitates a file from before they existed.
  std::string old = kExample;
  for (const char* line : {"AutoSit=False\r\n", "BezPrekryvu=True\r\n", "Vyskove=False\r\n"})
    old.erase(old.find(line), std::string(line).size());
  WriteFile(old);
  TTuvaViewState state;
  ASSERT_EQ(LoadSettings(paths_, state, true), "");
  EXPECT_FALSE(state.Settings.BezPrekryvu);
  EXPECT_FALSE(state.Settings.Vyskove);
  EXPECT_FALSE(state.Settings.AutoSit);
  EXPECT_TRUE(state.Settings.Kvadr);
  EXPECT_FALSE(state.Settings.Oblasti);

  // Each pass turns exactly one opt-in switch on, so a mix-up between the three keys would fail
  // the round trip.
  for (int which = 0; which < 3; ++which) {
    TTuvaViewState s = ExampleState();
    s.Settings.BezPrekryvu = which == 0;
    s.Settings.Vyskove = which == 1;
    s.Settings.AutoSit = which == 2;
    ASSERT_EQ(SaveSettings(paths_, s), "");
    TTuvaViewState back;
    ASSERT_EQ(LoadSettings(paths_, back, true), "");
    ExpectSameView(back, s);
  }
}

// With no file, the load succeeds and resets the state to defaults, so the preset Zoom of 77 is
// gone. No file is created until the first save, which writes only [Working] with an empty name.
TEST_F(Settings, NoFileOpensNothingAndTheFirstSaveCreatesIt) {
  TTuvaViewState state;
  state.Proj.Zoom = 77;
  ASSERT_EQ(LoadSettings(paths_, state, true), "");
  EXPECT_EQ(state.FileName, "");
  ExpectSameView(state, TTuvaViewState());
  EXPECT_FALSE(std::filesystem::exists(paths_.SettingsFile));
  ASSERT_EQ(SaveSettings(paths_, state), "");
  EXPECT_EQ(FileText(), "[Working]\r\nFileName=\r\n");
}

// [Working] names "propast" but has no section for it. The name still becomes a .3rk path in the
// Data folder, and the view falls back to defaults with Zoom 1.
TEST_F(Settings, AMissingSectionGivesTheFreshView) {
  WriteFile("[Working]\r\nFileName=propast\r\n[jina]\r\nZoom=5\r\n");
  TTuvaViewState state;
  state.Rotate = false;
  ASSERT_EQ(LoadSettings(paths_, state, true), "");
  TTuvaViewState expected;
  expected.FileName = Model("propast");
  expected.Proj.Zoom = 1;
  ExpectSameView(state, expected);
}

// With readWorking false, the FileName already in the state is kept and its own section [moje] is
// read, giving Hor 45 rather than 90.
TEST_F(Settings, WithoutReadWorkingTheOpenEntryIsKept) {
  WriteFile("[Working]\r\nFileName=jina\r\n[moje]\r\nHor=45\r\n[jina]\r\nHor=90\r\n");
  TTuvaViewState state;
  state.FileName = Model("moje");
  ASSERT_EQ(LoadSettings(paths_, state, false), "");
  EXPECT_EQ(state.FileName, Model("moje"));
  EXPECT_EQ(state.Proj.Hor, 45);
}

// A model named Working keeps its keys in the same [Working] section as FileName, and loading it
// back gives the same view.
TEST_F(Settings, AnEntryNamedWorkingSharesTheSection) {
  TTuvaViewState state = ExampleState();
  state.FileName = Model("Working");
  ASSERT_EQ(SaveSettings(paths_, state), "");
  const std::string text = FileText();
  EXPECT_EQ(text.find("[Working]\r\n"), 0u);
  EXPECT_NE(text.find("\r\nFileName=Working\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nZoom=1.457\r\n"), std::string::npos);
  EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos);  // one section only

  TTuvaViewState loaded;
  ASSERT_EQ(LoadSettings(paths_, loaded, true), "");
  ExpectSameView(loaded, state);
}

// Sections and keys the program does not know survive a save. Saving with no model empties only
// FileName and leaves the [jeskyne] section in place.
TEST_F(Settings, OtherEntriesSurviveAndClosingWithoutModelClearsOnlyTheName) {
  WriteFile("[jina]\r\nHor=90\r\nVlastni=1\r\n");
  ASSERT_EQ(SaveSettings(paths_, ExampleState()), "");
  TTuvaViewState none;
  ASSERT_EQ(SaveSettings(paths_, none), "");
  const std::string text = FileText();
  EXPECT_NE(text.find("[jina]\r\nHor=90\r\nVlastni=1\r\n"), std::string::npos);
  EXPECT_NE(text.find("[jeskyne]\r\nAutoSit=False\r\nBezPrekryvu=True\r\nBody=True\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("[Working]\r\nFileName=\r\n"), std::string::npos);

  TTuvaViewState next;
  ASSERT_EQ(LoadSettings(paths_, next, true), "");
  EXPECT_EQ(next.FileName, "");
}

// Values are stored to three decimals, so 0.0005 is written as 0 and 359.9996 as 360. A zoom of 0
// reads back as 1, while Hor 360 stays 360.
TEST_F(Settings, StoredNumbersAreRoundedAndAZeroZoomReadsAsOne) {
  TTuvaViewState state = ExampleState();
  state.Proj.Zoom = 0.0005;
  state.Proj.Hor = 359.9996;
  ASSERT_EQ(SaveSettings(paths_, state), "");
  const std::string text = FileText();
  EXPECT_NE(text.find("\r\nZoom=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nHor=360\r\n"), std::string::npos);
  TTuvaViewState loaded;
  ASSERT_EQ(LoadSettings(paths_, loaded, true), "");
  EXPECT_EQ(loaded.Proj.Zoom, 1);
  EXPECT_EQ(loaded.Proj.Hor, 360);

  const struct {
    const char* zoom;
    double expected;
  } cases[] = {{"-3", 1}, {"abc", 1}, {"2,5", 2.5}, {"0.001", 0.001}};
  for (const auto& c : cases) {
    WriteFile(std::string("[Working]\r\nFileName=x\r\n[x]\r\nZoom=") + c.zoom +
              "\r\nBody=ano\r\nCenterY=nic\r\n");
    TTuvaViewState s;
    ASSERT_EQ(LoadSettings(paths_, s, true), "");
    EXPECT_EQ(s.Proj.Zoom, c.expected) << c.zoom;
    EXPECT_TRUE(s.Settings.Body);   // not a Boolean: the default
    EXPECT_EQ(s.Proj.Center.Y, 0);  // not a number: 0
  }
}

TEST_F(Settings, ReadsTheSingleByteFilesOfThePlatform) {
  // "Jeskyně" in Windows-1250.
  WriteFile("[Working]\r\nFileName=Jeskyn\xEC\r\n[Jeskyn\xEC]\r\nVert=90\r\n");
  TTuvaViewState state;
  ASSERT_EQ(LoadSettings(paths_, state, true), "");
  EXPECT_EQ(state.FileName, Model("Jeskyně"));
  EXPECT_EQ(state.Proj.Vert, 90);
  // The single-byte name was accepted on load; saving writes the section heading in UTF-8.
  ASSERT_EQ(SaveSettings(paths_, state), "");
  EXPECT_NE(FileText().find("[Jeskyně]\r\n"), std::string::npos);  // now UTF-8
}

// Errors carry the system's own message. A failed load leaves the passed-in state exactly as it
// was.
TEST_F(Settings, ErrorsComeBackAsTheSystemsTextAndChangeNothing) {
  std::filesystem::create_directory(paths_.SettingsFile);  // a folder where the file belongs
  TTuvaViewState state = ExampleState();
  const std::string loadError = LoadSettings(paths_, state, true);
  EXPECT_NE(loadError.find("Is a directory"), std::string::npos) << loadError;
  ExpectSameView(state, ExampleState());
  std::filesystem::remove(paths_.SettingsFile);

  TTuvaSettingsPaths nowhere = paths_;
  nowhere.SettingsFile = dir_ / "missing-folder" / "Tuvalind.cfg";
  const std::string saveError = SaveSettings(nowhere, state);
  EXPECT_NE(saveError.find("No such file or directory"), std::string::npos) << saveError;
}

// A save that fails part way must leave the previous file byte for byte as the example.
TEST_F(Settings, AFailedWriteLeavesTheOldFileIntact) {
  ASSERT_EQ(SaveSettings(paths_, ExampleState()), "");
  TTuvaViewState big = ExampleState();
  big.FileName = Model(std::string(3000, 'x').c_str());
  // The disk is full: a file size limit below the new file's size.
  std::string error;
  {
    // The limit lives only in this scope, so the check after it reads the file without the limit.
    const TFileSizeLimit full(2048);
    error = SaveSettings(paths_, big);
  }
  EXPECT_NE(error, "");
  EXPECT_EQ(FileText(), kExample);
}

}  // namespace
