// The model file: its document layout, the round trip of every field, and errors.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "ModelCompare.h"
#include "ModelParts.h"
#include "R_Blowfish.h"
#include "R_Locale.h"
#include "R_SafeFile.h"
#include "TestCaseDir.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FileKey.h"

namespace fs = std::filesystem;

namespace {

// XML declaration with CR LF that opens every saved document; Doc and the expected layouts below
// are built on it, so the comparisons are byte for byte.
const char kDecl[] = "<?xml version=\"1.0\"?>\r\n";

// Each test gets its own fresh directory and starts with '.' as the decimal separator. TearDown
// sets the separator back, so a test that switches to ',' cannot change the next test's number
// format.
class ModelFileTest : public ::testing::Test {
 protected:
  // FreshTestCaseDir gives this test a directory of its own, so fixed names like in.3rk never
  // clash between tests.
  void SetUp() override {
    dir = FreshTestCaseDir();
    SetDecimalSeparator('.');
  }
  void TearDown() override {
    // Reset the separator before removing the files, so it is restored even when the test body
    // stopped at a failed ASSERT.
    SetDecimalSeparator('.');
    fs::remove_all(dir);
  }

  // Reads the file as raw bytes. A read failure is recorded as a test failure that carries the
  // error text, and whatever is in bytes is still returned.
  static std::string ReadBytes(const fs::path& p) {
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(p, bytes, error)) << error;
    return bytes;
  }
  // Binary mode writes CR LF and enciphered bytes exactly as given. The temporary stream is
  // flushed and closed at the end of the statement, before the caller goes on to load the file.
  static void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Takes bytes by value, runs them in place through a Blowfish CFB-8 cipher keyed from key, and
  // returns the result; encipher picks the direction. Tests use it to see a saved file's plain
  // text and to produce files for Load. DocumentLayout checks that the enciphered file is as long
  // as its plain text.
  static std::string Crypt(std::string bytes, const std::string& key, bool encipher) {
    TBlowfishCfb8 cipher(BlowfishKeyBytes(key));
    // The cipher works on uint8_t buffers, so the string's storage is reinterpreted rather than
    // copied.
    auto* data = reinterpret_cast<uint8_t*>(bytes.data());
    encipher ? cipher.Encipher(data, bytes.size()) : cipher.Decipher(data, bytes.size());
    return bytes;
  }
  // The document text of a saved file.
  static std::string Plain(const fs::path& p) { return Crypt(ReadBytes(p), kTuvaFileKey, false); }

  // Loads an enciphered document into a fresh model; returns the result.
  std::string LoadXml(const std::string& xml, TTuvaFile& f) {
    // Every call overwrites the same file, so the cases in a loop do not pile up files.
    const fs::path p = dir / "in.3rk";
    WriteBytes(p, Crypt(xml, kTuvaFileKey, true));
    // Load adds only what the file holds and does not empty the model first. Clearing here stops
    // entries from an earlier load of a reused f from mixing into the result.
    f.Clear();
    // Returns Load's error text; "" means the document was accepted.
    return f.Load(p.string(), kTuvaFileKey);
  }
  // For cases that check only the error text, the model is thrown away afterwards.
  std::string LoadXml(const std::string& xml) {
    TTuvaFile f;
    return LoadXml(xml, f);
  }

  // Per-test directory from SetUp, removed in TearDown.
  fs::path dir;
};

// Wraps body in the frame a saved empty model has (see EmptyModelIsFourLines): declaration, root
// Tuvalind, empty Info, then body before the closing tag.
std::string Doc(const std::string& body) {
  return kDecl + std::string("<Tuvalind>\r\n  <Info></Info>\r\n") + body + "</Tuvalind>\r\n";
}

// One Point element with defaults Y 1, X 2, H 3. more goes after H, for Style, Visible or Caption.
// There is no whitespace between elements, so the reader is tested on input without the writer's
// indentation.
std::string Point(const std::string& name, const std::string& y = "1", const std::string& x = "2",
                  const std::string& h = "3", const std::string& more = "") {
  return "<Point><Name>" + name + "</Name><Y>" + y + "</Y><X>" + x + "</X><H>" + h + "</H>" + more +
         "</Point>";
}

std::string Points(const std::string& points) { return "<MainPoints>" + points + "</MainPoints>"; }

const std::string kStyles =
    "<Styles><Style><Name>red</Name><Color>$FFFF0000</Color></Style></Styles>";

// A model that uses every stored field: styles with and without Alpha and
// Dash, invisible entries, entries without style or section, captions,
// a coordinate 0, polylines with and without vertices, an information text.
TTuvaFile FullModel() {
  TTuvaFile f;
  f.Info = "první řádek\r\n<druhý> & \"třetí\"\r\n";
  // Style fields are name, colour, Dash, Alpha, as DocumentLayout shows. Alpha 255 is left out of
  // the file and 128 is written, so both cases go through the round trip.
  f.Styles = {{"red", 0xFFFF0000, 0, 255}, {"Čárkovaný", 0x800000FF, 3, 128}};
  // Station takes name, Y, X, H. The values test number formatting: a large negative Y with a
  // fraction, a tiny 1e-7, a twelve-digit Y and a small negative H must all come back exactly.
  f.MainPoints = {Station("A", -745000.5, -1043000.25, 0), Station("b", 1, 2, 3.125),
                  Station("Č 3", 1e-7, 123456789012.5, -0.001), Station("D", 4, 5, 6)};
  f.MainPoints[0].Caption = "vchod";
  f.MainPoints[0].Style = 1;
  f.MainPoints[1].Visible = false;
  // Section fields are name, centre, count and style index. Centre and count are left empty
  // because Recalc fills them at the end.
  f.MainSections = {{"hlavní", {}, 0, 0}, {"Boční", {}, 0, -1}};
  // Line fields begin A, B, section index, style index, Visible, as the layout test maps them. -1
  // means no section or no style.
  f.MainLines = {
      {0, 1, 0, 0, true, false}, {1, 2, 1, -1, false, false}, {2, 3, -1, 1, true, false}};
  // Area fields are the four corner station indices, then the style index and Visible.
  f.SkinAreas = {{0, 1, 2, 3, 1, false, false}, {3, 2, 1, 0, -1, true, false}};
  TPolyline pl;
  // The middle vertex sits at (0, 0, 0) and must survive saving and loading.
  pl.Coords = {{1.5, -2, 0}, {0, 0, 0}, {7, 8, 9.75}};
  pl.Style = 0;
  // A polyline with no vertices and Visible false is written with only its Visible element.
  TPolyline empty;
  empty.Visible = false;
  f.Polylines = {pl, empty};
  // Recalc derives section centres and counts, so this model can be compared with a loaded model
  // after that model's own Recalc.
  f.Recalc();
  return f;
}

}  // namespace

TEST_F(ModelFileTest, EmptyModelIsFourLines) {
  TTuvaFile f;
  const fs::path p = dir / "empty.3rk";
  // Save returns "" on success and stores the path in FileName.
  ASSERT_EQ(f.Save(p.string(), kTuvaFileKey), "");
  EXPECT_EQ(Plain(p), std::string(kDecl) + "<Tuvalind>\r\n  <Info></Info>\r\n</Tuvalind>\r\n");
  EXPECT_EQ(f.FileName, p.string());
  TTuvaFile g;
  g.MainPoints.resize(2);  // the caller clears; Load fills only what the file holds
  // Clear removes the two points first; the load must then leave every list empty.
  g.Clear();
  ASSERT_EQ(g.Load(p.string(), kTuvaFileKey), "");
  EXPECT_TRUE(g.MainPoints.empty() && g.Styles.empty() && g.Info.empty());
}

// The document's exact bytes, with the point and with the comma as the
// user's decimal separator.
TEST_F(ModelFileTest, DocumentLayout) {
  TTuvaFile f;
  f.Info = "a\r\nb";
  f.Styles = {{"red", 0xFFFF0000, 0, 255}, {"half", 0x800000FF, 2, 128}};
  f.MainPoints = {Station("A", -745000.5, 1, 0), Station("B", 2, 3, 4.25)};
  f.MainPoints[0].Caption = "vchod";
  f.MainPoints[0].Style = 0;
  f.MainPoints[1].Visible = false;
  f.MainSections = {{"S", {}, 0, 1}};
  f.MainLines = {{0, 1, 0, 0, false, false}, {1, 0, -1, -1, true, false}};
  f.SkinAreas = {{0, 1, 1, 0, 1, false, false}};
  TPolyline pl;
  pl.Coords = {{0.5, 1, 2}};
  pl.Style = 0;
  f.Polylines = {pl, TPolyline()};
  f.Polylines[1].Visible = false;
  f.Recalc();
  // The section centre averages the ends of its one shot A–B. Y = (-745000.5 + 2) / 2 =
  // -372499.25, X = (1 + 3) / 2 = 2, H = (0 + 4.25) / 2 = 2.125, and Count is 1. References are
  // written as names, not indices. Info's CR LF is stored as character references. Visible appears
  // only when it is False. A point's Caption is always written, even when empty.
  const std::string expected = std::string(kDecl) +
                               "<Tuvalind>\r\n"
                               "  <Info>a&#13;&#10;b</Info>\r\n"
                               "  <Styles>\r\n"
                               "    <Style>\r\n"
                               "      <Name>red</Name>\r\n"
                               "      <Color>$FFFF0000</Color>\r\n"
                               "      <Dash>0</Dash>\r\n"
                               "    </Style>\r\n"
                               "    <Style>\r\n"
                               "      <Name>half</Name>\r\n"
                               "      <Color>$800000FF</Color>\r\n"
                               "      <Dash>2</Dash>\r\n"
                               "      <Alpha>128</Alpha>\r\n"
                               "    </Style>\r\n"
                               "  </Styles>\r\n"
                               "  <MainPoints Coord-system=\"S-JTSK/BPV\">\r\n"
                               "    <Point>\r\n"
                               "      <Name>A</Name>\r\n"
                               "      <Y>-745000@5</Y>\r\n"
                               "      <X>1</X>\r\n"
                               "      <H>0</H>\r\n"
                               "      <Caption>vchod</Caption>\r\n"
                               "      <Style>red</Style>\r\n"
                               "    </Point>\r\n"
                               "    <Point>\r\n"
                               "      <Name>B</Name>\r\n"
                               "      <Y>2</Y>\r\n"
                               "      <X>3</X>\r\n"
                               "      <H>4@25</H>\r\n"
                               "      <Caption></Caption>\r\n"
                               "      <Visible>False</Visible>\r\n"
                               "    </Point>\r\n"
                               "  </MainPoints>\r\n"
                               "  <MainSections>\r\n"
                               "    <Section>\r\n"
                               "      <Name>S</Name>\r\n"
                               "      <Y>-372499@25</Y>\r\n"
                               "      <X>2</X>\r\n"
                               "      <H>2@125</H>\r\n"
                               "      <Count>1</Count>\r\n"
                               "      <Style>half</Style>\r\n"
                               "    </Section>\r\n"
                               "  </MainSections>\r\n"
                               "  <MainLines>\r\n"
                               "    <Line>\r\n"
                               "      <A>A</A>\r\n"
                               "      <B>B</B>\r\n"
                               "      <Section>S</Section>\r\n"
                               "      <Style>red</Style>\r\n"
                               "      <Visible>False</Visible>\r\n"
                               "    </Line>\r\n"
                               "    <Line>\r\n"
                               "      <A>B</A>\r\n"
                               "      <B>A</B>\r\n"
                               "    </Line>\r\n"
                               "  </MainLines>\r\n"
                               "  <SkinAreas>\r\n"
                               "    <Area>\r\n"
                               "      <A>A</A>\r\n"
                               "      <B>B</B>\r\n"
                               "      <C>B</C>\r\n"
                               "      <D>A</D>\r\n"
                               "      <Style>half</Style>\r\n"
                               "      <Visible>False</Visible>\r\n"
                               "    </Area>\r\n"
                               "  </SkinAreas>\r\n"
                               "  <Polylines>\r\n"
                               "    <Polyline>\r\n"
                               "      <Coord>\r\n"
                               "        <Y>0@5</Y>\r\n"
                               "        <X>1</X>\r\n"
                               "        <H>2</H>\r\n"
                               "      </Coord>\r\n"
                               "      <Style>red</Style>\r\n"
                               "    </Polyline>\r\n"
                               "    <Polyline>\r\n"
                               "      <Visible>False</Visible>\r\n"
                               "    </Polyline>\r\n"
                               "  </Polylines>\r\n"
                               "</Tuvalind>\r\n";
  // The same model is saved under each separator. Every '@' in the expected text becomes the
  // separator now in force, so only the decimal sign changes between the two files.
  for (char sep : {'.', ','}) {
    SetDecimalSeparator(sep);
    std::string withSep = expected;
    for (char& c : withSep)
      if (c == '@') c = sep;
    const fs::path p = dir / "layout.3rk";
    ASSERT_EQ(f.Save(p.string(), kTuvaFileKey), "");
    EXPECT_EQ(Plain(p), withSep) << "separator " << sep;
    // The enciphered file has exactly as many bytes as the plain document.
    EXPECT_EQ(ReadBytes(p).size(), withSep.size());
  }
}

TEST_F(ModelFileTest, SaveThenLoadReproducesEveryField) {
  const TTuvaFile f = FullModel();
  const fs::path p = dir / "full.3rk";
  // Saving a copy keeps f unchanged as the reference. Setting Changed shows that a successful Save
  // clears it.
  TTuvaFile saved = f;
  saved.Changed = true;
  ASSERT_EQ(saved.Save(p.string(), kTuvaFileKey), "");
  EXPECT_FALSE(saved.Changed);
  TTuvaFile g;
  ASSERT_EQ(g.Load(p.string(), kTuvaFileKey), "");
  EXPECT_EQ(g.FileName, p.string());
  // A fresh Load records the path and leaves Changed false.
  EXPECT_FALSE(g.Changed);
  // Section centres and counts are derived again, not read.
  for (const TMainSection& s : g.MainSections) EXPECT_EQ(s.Count, 0);
  // Loaded sections have Count 0, so Recalc is needed before comparing with FullModel, which
  // already ran Recalc.
  g.Recalc();
  ExpectSameModel(f, g);
}

// A file written where the decimal separator is a comma opens where it is a
// point, and the other way round.
TEST_F(ModelFileTest, SeparatorsOfBothLocalesAreRead) {
  const TTuvaFile f = FullModel();
  // First written with ',' and read with '.', then the other way round.
  for (auto [write, read] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
    SetDecimalSeparator(write);
    const fs::path p = dir / "locale.3rk";
    TTuvaFile saved = f;
    ASSERT_EQ(saved.Save(p.string(), kTuvaFileKey), "");
    // The file holds the separator that was in force when it was saved; -745000.5 appears as
    // -745000 followed by that separator and 5.
    EXPECT_NE(Plain(p).find(std::string("<Y>-745000") + write + "5</Y>"), std::string::npos);
    SetDecimalSeparator(read);
    TTuvaFile g;
    ASSERT_EQ(g.Load(p.string(), kTuvaFileKey), "");
    g.Recalc();
    ExpectSameModel(f, g);
  }
}

TEST_F(ModelFileTest, ImportedSampleSurvivesSaveAndLoad) {
  TTuvaFile f;
  int line = 0;
  // Imports a real survey sample from the samples directory; line is an out argument of ImportRot.
  ASSERT_EQ(f.ImportRot(TUVA_SAMPLES_DIR "/mietusia-wyznia.rot", line), "");
  const fs::path p = dir / "sample.3rk";
  TTuvaFile saved = f;
  ASSERT_EQ(saved.Save(p.string(), kTuvaFileKey), "");
  TTuvaFile g;
  ASSERT_EQ(g.Load(p.string(), kTuvaFileKey), "");
  g.Recalc();
  // Both sides are recalculated so that derived section data takes part in the comparison equally.
  f.Recalc();
  ExpectSameModel(f, g);
  // Equal element counts show the loaded model draws as much as the imported one.
  EXPECT_EQ(g.MakeElements().size(), f.MakeElements().size());
}

// The mended fault: a station at a coordinate 0 is saved and opens again.
// Only a missing coordinate or one that is no number is refused.
TEST_F(ModelFileTest, CoordinateZeroIsAccepted) {
  TTuvaFile f;
  // Both separators and a negative zero are read as 0: "0,0", "-0" and "0.0" each give 0.
  ASSERT_EQ(LoadXml(Doc(Points(Point("A", "0", "0", "0") + Point("B", "0,0", "-0", "0.0"))), f),
            "");
  ASSERT_EQ(f.MainPoints.size(), 2u);
  // IsNull holds for a coordinate at (0, 0, 0), so both points loaded as zero everywhere.
  EXPECT_TRUE(f.MainPoints[0].Coord.IsNull());
  EXPECT_TRUE(f.MainPoints[1].Coord.IsNull());
}

TEST_F(ModelFileTest, LoadErrorTexts) {
  const std::string p3 = Point("P0") + Point("P1") + Point("P2");
  const std::string twoPoints = Points(Point("A") + Point("B"));
  const std::string section = "<MainSections><Section><Name>S</Name></Section></MainSections>";
  struct Case {
    std::string Xml;
    std::string Error;
  };
  // Each document is paired with the exact error text Load returns. Indices in the texts count
  // from 0, so "point(3)" is the fourth point. Paths in element errors use the names as written in
  // the file, such as TUVALIND\styles\x. Names are compared without case: "Ab" and "aB" are
  // duplicates. In the case expecting "", only the first MainSections block is read; if the third
  // block were read, its "s" would clash with "S".
  const Case cases[] = {
      {"", "Reading error"},
      {"<?xml version=\"1.0\"?>\r\n<Tuvalind>", "Reading error"},
      {"<Tuvalind/>", "Reading error"},
      {std::string(kDecl) + "<Model><Info></Info></Model>", "Unknown dokument element Model"},
      {Doc("<Styles><Color>1</Color></Styles>"), "Unkown style element  Tuvalind\\Styles\\Color"},
      {std::string(kDecl) +
           "<TUVALIND><styles><Style><Name>a</Name><Color>1</Color></Style><x/></styles>"
           "</TUVALIND>",
       "Unkown style element  TUVALIND\\styles\\x"},
      {Doc("<Styles><Style><Color>$FF000000</Color></Style></Styles>"), "Unkown style(0) name"},
      {Doc("<Styles><Style><Name></Name><Color>1</Color></Style></Styles>"),
       "Unkown style(0) name"},
      {Doc("<Styles><Style><Name>a</Name><Color>0</Color></Style></Styles>"),
       "Unkown sltyle(0) color"},
      {Doc("<Styles><Style><Name>a</Name></Style></Styles>"), "Unkown sltyle(0) color"},
      {Doc("<Styles><Style><Name>a</Name><Color>red</Color></Style></Styles>"),
       "Unkown sltyle(0) color"},
      {Doc("<Styles><Style><Name>a</Name><Color>$1FFFFFFFF</Color></Style></Styles>"),
       "Unkown sltyle(0) color"},
      {Doc(Points(Point("A") + "<Pt/>")), "Unkown main point element  Tuvalind\\MainPoints\\Pt"},
      {Doc(Points("<Point><Y>1</Y><X>1</X><H>1</H></Point>")), "Unkown point(0) name"},
      {Doc(Points(Point("Ab") + Point("aB"))), "Duplicate point(1) name"},
      {Doc(Points(Point("A", ""))), "Unkown point(0) first coord Y"},
      {Doc(Points("<Point><Name>A</Name><X>1</X><H>1</H></Point>")),
       "Unkown point(0) first coord Y"},
      {Doc(Points(Point("A", "1", "1.5x"))), "Unkown point(0) second coord X"},
      {Doc(Points(Point("A", "1", "nan"))), "Unkown point(0) second coord X"},
      {Doc(Points(p3 + "<Point><Name>P3</Name><Y>1</Y><X>1</X></Point>")),
       "Unkown point(3) altitude H"},
      {Doc(Points(p3 + Point("P3", "1", "1", "inf"))), "Unkown point(3) altitude H"},
      {Doc(Points(Point("A", "1", "2", "3", "<Style>red</Style>"))), "Unkown point(0) style"},
      {Doc(twoPoints + "<MainSections><S/></MainSections>"),
       "Unkown section element  Tuvalind\\MainSections\\S"},
      {Doc("<MainSections><Section></Section></MainSections>"), "Unkown section (0) name"},
      {Doc(section + "<MainSections/>" +
           "<MainSections><Section><Name>s</Name></Section></MainSections>"),
       ""},
      {Doc("<MainSections><Section><Name>S</Name></Section><Section><Name>s</Name></Section>"
           "</MainSections>"),
       "Duplicate section (1) name"},
      {Doc("<MainSections><Section><Name>S</Name><Style>x</Style></Section></MainSections>"),
       "Unkown section (0) style"},
      {Doc(twoPoints + "<MainLines><Line><A>A</A><B>B</B></Line><Shot/></MainLines>"),
       "Unkown main line element  Tuvalind\\MainLines\\Shot"},
      {Doc(twoPoints + "<MainLines><Line><B>B</B></Line></MainLines>"), "Unkown line(0) A"},
      {Doc(twoPoints + "<MainLines><Line><A>A</A><B>C</B></Line></MainLines>"), "Unkown line(0) B"},
      {Doc(twoPoints + section +
           "<MainLines><Line><A>A</A><B>B</B><Section>T</Section></Line></MainLines>"),
       "Unkown line(0) section"},
      {Doc(twoPoints + "<MainLines><Line><A>A</A><B>b</B><Style>x</Style></Line></MainLines>"),
       "Unkown line(0) style"},
      {Doc(twoPoints + "<SkinAreas><Wall/></SkinAreas>"),
       "Unkown skin area element  Tuvalind\\SkinAreas\\Wall"},
      {Doc(twoPoints + "<SkinAreas><Area><B>B</B><C>B</C><D>A</D></Area></SkinAreas>"),
       "Unkown area(0) A"},
      {Doc(twoPoints + "<SkinAreas><Area><A>A</A><B>B</B><C>B</C><D>A</D></Area>"
                       "<Area><A>b</A><B>Q</B><C>B</C><D>A</D></Area></SkinAreas>"),
       "Unkown area(1) B"},
      {Doc(twoPoints + "<SkinAreas><Area><A>A</A><B>B</B><C>Q</C><D>A</D></Area></SkinAreas>"),
       "Unkown area(0) C"},
      {Doc(twoPoints + "<SkinAreas><Area><A>A</A><B>B</B><C>B</C><D></D></Area></SkinAreas>"),
       "Unkown area(0) D"},
      {Doc(twoPoints +
           "<SkinAreas><Area><A>A</A><B>B</B><C>B</C><D>A</D><Style>q</Style></Area></SkinAreas>"),
       "Unkown area(0) style"},
      {Doc("<Polylines><Polyline/><Line/></Polylines>"),
       "Unkown polyline element  Tuvalind\\Polylines\\Line"},
      {Doc("<Polylines><Polyline/><Polyline><Style>q</Style></Polyline></Polylines>"),
       "Unkown polyline(1) style"},
  };
  // The document is added to the failure message, so a failing case shows its input.
  for (const Case& c : cases) EXPECT_EQ(LoadXml(c.Xml), c.Error) << c.Xml;
}

TEST_F(ModelFileTest, LoadReadsWhatTheWriterLeavesOut) {
  TTuvaFile f;
  const std::string xml =
      std::string(kDecl) +
      "<tuvalind>"
      "<Polylines><Polyline><Coord><Y>1,5</Y><H>0</H></Coord><coord/><Style>Red</Style>"
      "<Visible>0</Visible></Polyline></Polylines>"
      "<MainLines><Line><A>a</A><B>B</B><Section></Section><Visible>FALSE</Visible></Line>"
      "<Line><A>B</A><B>A</B><Section>s</Section><Visible>yes</Visible></Line></MainLines>"
      "<MainSections><Section><Name>S</Name><Count>99</Count><Y>5</Y></Section></MainSections>"
      "<MainPoints><Point><Name>A</Name><Y>1</Y><X>2</X><H>3</H><Style></Style>"
      "<Visible>-1</Visible></Point>" +
      Point("B", "1", "2", "3", "<Visible>false</Visible><Caption>c</Caption>") +
      "</MainPoints><MainPoints>" + Point("Z") +
      "</MainPoints>"
      "<Styles>"
      "<Style><Name>red</Name><Color>$ff00ff00</Color><Dash>x</Dash><Alpha>300</Alpha></Style>"
      "<Style><Name>RED</Name><Color>0x80FF0000</Color><Dash>4</Dash><Alpha>?</Alpha></Style>"
      "<Style><Name>dec</Name><Color>-16711936</Color></Style>"
      "<Style><Name>x</Name><Color>x12</Color></Style>"
      "</Styles><Info>i</Info><Info>second</Info></tuvalind>";
  // The reader accepts a lower-case root, blocks in any order, repeated blocks and element names
  // in any case. Unreadable Dash or Alpha values fall back to defaults instead of failing.
  ASSERT_EQ(LoadXml(xml, f), "");
  // Only the first Info element is kept.
  EXPECT_EQ(f.Info, "i");
  ASSERT_EQ(f.Styles.size(), 4u);
  EXPECT_EQ(f.Styles[0].Color, 0xFF00FF00u);
  EXPECT_EQ(f.Styles[0].Dash, 0);
  // Alpha 300 keeps its low byte: 300 & 0xFF = 44. The unreadable "?" in the second style gives
  // 255.
  EXPECT_EQ(f.Styles[0].Alpha, 300 & 0xFF);
  EXPECT_EQ(f.Styles[1].Color, 0x80FF0000u);
  EXPECT_EQ(f.Styles[1].Dash, 4);
  EXPECT_EQ(f.Styles[1].Alpha, 255);
  // Colours are read from "$" hex, "0x" hex, plain decimal and "x" hex. The decimal -16711936 is
  // taken as its 32-bit two's complement, 0xFF00FF00.
  EXPECT_EQ(f.Styles[2].Color, 0xFF00FF00u);
  EXPECT_EQ(f.Styles[3].Color, 0x12u);
  ASSERT_EQ(f.MainPoints.size(), 2u);  // the second block is ignored
  // An empty Style element means no style, -1.
  EXPECT_EQ(f.MainPoints[0].Style, -1);
  // Visible "-1" and "yes" read as true; "0", "FALSE" and "false" read as false.
  EXPECT_TRUE(f.MainPoints[0].Visible);
  EXPECT_FALSE(f.MainPoints[1].Visible);
  EXPECT_EQ(f.MainPoints[1].Caption, "c");
  EXPECT_EQ(f.MainPoints[0].Caption, "");
  ASSERT_EQ(f.MainSections.size(), 1u);
  // The file's Count 99 and centre Y 5 are ignored; both are derived data.
  EXPECT_EQ(f.MainSections[0].Count, 0);
  EXPECT_TRUE(f.MainSections[0].Coord.IsNull());
  ASSERT_EQ(f.MainLines.size(), 2u);
  // An empty Section element means no section. "s" finds section "S" without regard to case.
  EXPECT_EQ(f.MainLines[0].Section, -1);
  EXPECT_FALSE(f.MainLines[0].Visible);
  EXPECT_EQ(f.MainLines[1].Section, 0);
  EXPECT_EQ(f.MainLines[1].A, 1);
  EXPECT_TRUE(f.MainLines[1].Visible);
  ASSERT_EQ(f.Polylines.size(), 1u);
  ASSERT_EQ(f.Polylines[0].Coords.size(), 2u);
  // Y "1,5" is read as 1.5 while the separator is '.'. A missing X and an empty coord element give
  // zeros.
  EXPECT_TRUE(f.Polylines[0].Coords[0] == TMapCoordF3d(1.5, 0, 0));
  EXPECT_TRUE(f.Polylines[0].Coords[1].IsNull());
  // "Red" matches both "red" and "RED", and the last match, index 1, wins.
  EXPECT_EQ(f.Polylines[0].Style, 1);  // the last style of the name
  EXPECT_FALSE(f.Polylines[0].Visible);
}

TEST_F(ModelFileTest, KeyErrors) {
  TTuvaFile f = FullModel();
  const fs::path p = dir / "key.3rk";
  ASSERT_EQ(f.Save(p.string(), kTuvaFileKey), "");
  const std::string before = ReadBytes(p);
  TTuvaFile g;
  // A file read with a key other than the one it was saved with fails as a Reading error.
  EXPECT_EQ(g.Load(p.string(), "{00000000-0000-0000-0000-000000000000}"), "Reading error");
  const std::string tooLong(57, 'k');
  // An over-long key is refused: Load returns the cipher's own message, while Save throws
  // EBlowfishKey.
  EXPECT_EQ(g.Load(p.string(), tooLong), "TDCP_blowfish: Klíč je příliš dlouhý");
  EXPECT_THROW(f.Save(p.string(), tooLong), EBlowfishKey);
  // The throwing Save leaves the existing file byte for byte as it was.
  EXPECT_EQ(ReadBytes(p), before);
  // Failed loads leave FileName empty.
  EXPECT_TRUE(g.FileName.empty());
}

TEST_F(ModelFileTest, FileErrorsNameTheFileAndTheReason) {
  TTuvaFile f;
  const std::string missing = (dir / "missing.3rk").string();
  // The error for a missing file contains the path and the system's reason text.
  const std::string e = f.Load(missing, kTuvaFileKey);
  EXPECT_NE(e.find(missing), std::string::npos) << e;
  EXPECT_NE(e.find("No such file"), std::string::npos) << e;
  const std::string folder = (dir / "nowhere" / "x.3rk").string();
  // Saving into a folder that does not exist fails with the path in the text and creates no file.
  const std::string s = f.Save(folder, kTuvaFileKey);
  EXPECT_NE(s.find(folder), std::string::npos) << s;
  EXPECT_FALSE(fs::exists(folder));
}

// The mended fault: a Save that fails half-way (here the file-size limit
// stops the write) leaves the file that was there untouched.
TEST_F(ModelFileTest, FailedSaveKeepsTheOldFile) {
  const fs::path p = dir / "survey.3rk";
  TTuvaFile small;
  small.Info = "old";
  ASSERT_EQ(small.Save(p.string(), kTuvaFileKey), "");
  const std::string before = ReadBytes(p);

  TTuvaFile big = FullModel();
  // 2000 extra stations make the document far larger than the 4096-byte limit set below, so the
  // write must fail part of the way through.
  for (int i = 0; i < 2000; ++i)
    big.MainPoints.push_back(Station("N" + std::to_string(i), 1, 2, 3));
  big.FileName = "the old name";
  big.Changed = true;
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which would end the process by default. Ignoring it
  // makes the write return an error instead.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit limit = old;
  limit.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const std::string e = big.Save(p.string(), kTuvaFileKey);
  // Limit and handler are restored right after Save and before any check, so the test framework's
  // own output is not cut short.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_NE(e, "");
  EXPECT_NE(e.find(p.string()), std::string::npos) << e;
  // A failed Save keeps FileName and Changed as they were.
  EXPECT_EQ(big.FileName, "the old name");
  EXPECT_TRUE(big.Changed);
  EXPECT_EQ(ReadBytes(p), before);
  // Exactly one entry remains in the directory, so the failed Save left no other file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  TTuvaFile g;
  ASSERT_EQ(g.Load(p.string(), kTuvaFileKey), "");
  EXPECT_EQ(g.Info, "old");
}

// Damaged files of every kind give an error text: every prefix of a valid
// file, random bytes, and a valid file under random single-byte damage.
TEST_F(ModelFileTest, DamagedFilesNeverBreakLoad) {
  TTuvaFile f = FullModel();
  const fs::path good = dir / "good.3rk";
  ASSERT_EQ(f.Save(good.string(), kTuvaFileKey), "");
  const std::string bytes = ReadBytes(good);
  const fs::path p = dir / "bad.3rk";
  // The document is complete once "</Tuvalind>" is read; the final CR LF is
  // not needed.
  const size_t complete = bytes.size() - 2;
  // Steps of 7 until within 16 bytes of the end, then steps of 1. With complete = 1000, n runs 0,
  // 7, …, 987, then 988 through 999, so every short cut near the closing tag is tried.
  for (size_t n = 0; n < complete; n += n + 16 < complete ? 7 : 1) {
    // A prefix of the enciphered bytes stands for a cut-off saved file.
    WriteBytes(p, bytes.substr(0, n));
    TTuvaFile g;
    EXPECT_NE(g.Load(p.string(), kTuvaFileKey), "") << n;
  }
  // Fixed seed 11, so every run tries the same random files.
  std::mt19937 gen(11);
  for (int k = 0; k < 60; ++k) {
    // Random length below 4000 bytes, filled with random bytes.
    std::string junk(gen() % 4000, '\0');
    for (char& c : junk) c = static_cast<char>(gen());
    WriteBytes(p, junk);
    TTuvaFile g;
    EXPECT_NE(g.Load(p.string(), kTuvaFileKey), "");
    std::string damaged = bytes;
    // XOR with a value from 1 to 255, so the chosen byte always changes.
    damaged[gen() % damaged.size()] ^= static_cast<char>(1 + gen() % 255);
    WriteBytes(p, damaged);
    TTuvaFile h;
    // A single changed byte may still give a valid document, so only an orderly return is
    // required.
    h.Load(p.string(), kTuvaFileKey);  // any result, but no crash or hang
  }
}
