// The streaming Save and Load against the node tree they replaced: Save's
// bytes and Load's result and model must be the same for every input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "ModelFileTreeReference.h"
#include "ModelParts.h"
#include "R_Blowfish.h"
#include "R_Locale.h"
#include "R_SafeFile.h"
#include "TestCaseDir.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FileKey.h"

namespace fs = std::filesystem;

namespace {

class ModelFileStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestCaseDir();
    SetDecimalSeparator('.');
  }
  void TearDown() override { SetDecimalSeparator('.'); }

  static std::string Encipher(std::string bytes) {
    TBlowfishCfb8(BlowfishKeyBytes(kTuvaFileKey))
        .Encipher(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    return bytes;
  }
  // The plain text Save wrote.
  std::string SavedText(TTuvaFile f) {
    const fs::path p = dir / "saved.3rk";
    EXPECT_EQ(f.Save(p.string(), kTuvaFileKey), "");
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(p, bytes, error)) << error;
    TBlowfishCfb8(BlowfishKeyBytes(kTuvaFileKey))
        .Decipher(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    return bytes;
  }
  // Loads the document both ways; the difference, empty when none.
  std::string Compare(const std::string& document) {
    const fs::path p = dir / "in.3rk";
    std::ofstream(p, std::ios::binary) << Encipher(document);
    return LoadDifference(p.string(), kTuvaFileKey);
  }

  fs::path dir;
};

// Every entry kind with every optional element present and absent, names
// that need escaping, references that point nowhere (written as empty names).
TTuvaFile VariedModel() {
  TTuvaFile f;
  f.Info = "řádek\r\n<tag> & \"quoted\" \t tab\x01 end";
  f.Styles = {{"red", 0xFFFF0000, 0, 255}, {"a<b>&\"c\"", 0x800000FF, -3, 128}, {"", 1, 5, 0}};
  f.MainPoints = {Station("A", -745000.5, -1043000.25, 0), Station("b&<", 1, 2, 3.125),
                  Station("Č 3", 1e-7, 123456789012.5, -0.001), Station("D", 1e20, -0.0, 6)};
  f.MainPoints[0].Caption = "vchod > 2";
  f.MainPoints[0].Style = 1;
  f.MainPoints[1].Visible = false;
  f.MainPoints[3].Style = 7;  // no such style: no element
  f.MainSections = {{"hlavní", {1, 2, 3}, 4, 0}, {"Boční", {}, 0, -1}};
  f.MainLines = {{0, 1, 0, 0, true, false},
                 {1, 2, 1, -1, false, false},
                 {2, 9, -1, 1, true, false},
                 {-1, 3, 5, 2, true, false}};
  f.SkinAreas = {{0, 1, 2, 3, 1, false, false}, {3, 2, 1, 7, -1, true, false}};
  TPolyline pl;
  pl.Coords = {{1.5, -2, 0}, {0, 0, 0}, {7, 8, 9.75}};
  pl.Style = 0;
  TPolyline bare, hidden, styled;
  hidden.Visible = false;
  styled.Style = 2;
  f.Polylines = {pl, bare, hidden, styled};
  return f;
}

// A model of a few thousand entries, long enough to cross the writer's and
// the reader's pieces, with a long information text; it loads without error
// when started from an empty model.
TTuvaFile LargeModel(TTuvaFile f = TTuvaFile()) {
  f.Info = std::string(300000, 'i') + "&<>";
  f.MainPoints.push_back(Station("first", 1, 1, 1));
  f.MainSections.push_back({"s", {}, 0, -1});
  for (int i = 0; i < 6000; ++i) {
    f.MainPoints.push_back(Station("P" + std::to_string(i), 1000.125 + i, -2000.5 - i, 300 + i));
    f.MainLines.push_back({static_cast<int>(f.MainPoints.size()) - 1, 0, 0, -1, i % 3 != 0, false});
  }
  return f;
}

}  // namespace

TEST_F(ModelFileStreamTest, SaveWritesTheTreeWritersBytes) {
  const TTuvaFile models[] = {TTuvaFile(), VariedModel(), LargeModel(VariedModel())};
  for (char separator : {'.', ','}) {
    SetDecimalSeparator(separator);
    for (size_t m = 0; m < std::size(models); ++m)
      EXPECT_EQ(SavedText(models[m]), ModelTextByTree(models[m]))
          << "model " << m << ", separator " << separator;
  }
}

// Documents the node tree reads in its own way: the streaming reader must
// give the same result and the same model for each.
TEST_F(ModelFileStreamTest, LoadAgreesWithTheTreeOnUnusualDocuments) {
  const std::string decl = "<?xml version=\"1.0\"?>\r\n";
  const std::string styles = "<Styles><Style><Name>s</Name><Color>5</Color></Style></Styles>";
  const std::string points =
      "<MainPoints><Point><Name>A</Name><Y>1</Y><X>2</X><H>3</H><Style>S</Style></Point>"
      "<Point><Name>B</Name><Y>4</Y><X>5</X><H>6</H></Point></MainPoints>";
  const std::string sections = "<MainSections><Section><Name>s1</Name></Section></MainSections>";
  const std::string lines =
      "<MainLines><Line><A>a</A><B>B</B><Section>S1</Section></Line>"
      "</MainLines>";
  const std::string areas = "<SkinAreas><Area><A>A</A><B>B</B><C>A</C><D>B</D></Area></SkinAreas>";
  const std::string polylines =
      "<Polylines><Polyline><Coord><Y>1</Y><X>x</X></Coord><coord><H>0,5</H><H>9</H></coord>"
      "<Style>s</Style></Polyline><Polyline/></Polylines>";
  auto doc = [&](const std::string& body) { return decl + "<Tuvalind>" + body + "</Tuvalind>"; };
  const std::string all = styles + points + sections + lines + areas + polylines;
  const std::string cases[] = {
      doc(all),
      doc(polylines + areas + lines + sections + points + styles),  // every block reversed
      doc(lines + points + styles + sections),
      doc(points + "<Info>late</Info>" + styles + "<Info>second</Info>"),
      doc(all + "<MainPoints><Point><Name>Z</Name></Point></MainPoints>"),  // second block
      doc("<Styles><Style><Name>s</Name><Color>0</Color></Style></Styles>" + points),
      doc(points + "<Styles><Style><Name>s</Name><Color>x</Color></Style></Styles>"),
      doc(lines + "<MainPoints><Point><Name>A</Name></Point></MainPoints>"),
      doc("<MainPoints><Point><Name>A</Name><Y>1</Y><X>2,5e</X><H>3</H></Point></MainPoints>"),
      doc("<MainPoints><Point><Name>A</Name><Y>inf</Y></Point><Pt/></MainPoints>"),
      doc("<MainPoints><Point><Name>A</Name><Y>1</Y><X>1</X><H>1</H></Point><Point><Name>a"
          "</Name></Point></MainPoints>"),
      doc("<Styles><Colour/></Styles>"),
      doc("<styles><STYLE><name>n<b/>x</name><color>$ff</color><Dash>7</Dash><Alpha>300</Alpha>"
          "</STYLE></styles>"),
      doc(sections + "<MainSections/>" + "<MainLines><Line><A/><B/></Line></MainLines>"),
      doc("<Info a=\"1\" b = \"2\" >x&amp;y&#65;&bogus;\r\n z</Info>"),
      doc("< Info >text</ Info >"),
      doc("<Info>text</info>"),
      doc("<Info>te\"xt</Info>"),
      doc("<Info>a<b>c</b>d</Info>"),
      doc(all) + "trailing garbage <<<",
      doc(all).substr(0, doc(all).size() / 2),
      decl + "<tuvalind><Info>upper</Info></tuvalind>",
      decl + "<Model>" + points + "</Model>",
      decl + "<Model>" + points,
      "<?XML?><Tuvalind/>",
      "<?xml version=\"1.0\"><Tuvalind/>",
      "<Tuvalind/>",
      "",
      "   ",
      decl + "<Tuvalind>" + std::string(1100, '\0') + "</Tuvalind>",
      decl + "<Tuvalind>" + std::string("<a>") + "</Tuvalind>",
      doc("<Info>\xC3\x28 bad \xFF utf-8</Info>"),
      // Field names in other cases, longer than eight letters, or starting
      // like a field; a style named in turn in different cases, a later
      // style of the same name, and one missing after those found.
      doc("<Styles><Style><Name>s</Name><Color>5</Color></Style><Style><NAME>t</NAME>"
          "<COLOR>6</COLOR></Style><Style><name>S</name><color>7</color></Style></Styles>"
          "<MainPoints><Point><nAmE>A</nAmE><Namex>B</Namex><Y>1</Y><x>2</x><h>3</h>"
          "<CaptionXY>c</CaptionXY><Captions>d</Captions><CAPTION>e</CAPTION><Style>s</Style>"
          "<VISIBLE>false</VISIBLE></Point><Point><Name>B</Name><Y>1</Y><X>2</X><H>3</H>"
          "<Style>S</Style></Point><Point><Name>C</Name><Y>1</Y><X>2</X><H>3</H>"
          "<Style>t</Style></Point><Point><Name>D</Name><Y>1</Y><X>2</X><H>3</H>"
          "<Style>s</Style></Point><Point><Name>E</Name><Y>1</Y><X>2</X><H>3</H>"
          "<Style>u</Style></Point></MainPoints>"),
      // Texts and end tags that a plain element's quick reading must leave
      // to the general way.
      doc("<MainPoints><Point><Name>a&amp;b</Name><Y>1</Y><X>2</X><H>3</H><Caption>\xC5\xBE\r\nx"
          "</Caption></Point><Point><Name>b</Name><Y>1</Y><X>2</X><H>3</H><Caption>p&#62;q"
          "</Caption><Style></Style><Visible>0</Visible ></Point><Point><Name>c\xFF</Name><Y>1"
          "</Y><X>2</X><H>3</H></Point></MainPoints>"),
      doc("<MainPoints><Point><Name>a</Name><Y>1</Y><X>2</X><H>3</H></Point><Point><Name>b"
          "</NameX></Point></MainPoints>"),
      doc("<MainPoints><Point><Name>a</Name><Y>1</Nam></Point></MainPoints>"),
      doc("<MainPoints><Point><Name>a</Name><Y>1</y></Point></MainPoints>"),
      doc("<MainPoints><Point><Name>a>b</Name></Point></MainPoints>"),
      doc("<MainPoints><Point><Name>a\"b</Name></Point></MainPoints>"),
      doc(std::string("<MainPoints><Point><Name>a") + '\0' + "b</Name></Point></MainPoints>"),
      doc(styles + "<Polylines><Polyline><COORD><y>1</y><x>2</x></COORD><Coordinate><Y>5</Y>"
                   "</Coordinate><Coord><Yy>4</Yy><H>-0,25</H></Coord><STYLE>S</STYLE>"
                   "</Polyline><Polyline><Style>s</Style><Style>x</Style></Polyline>"
                   "<Polyline><Style>x</Style></Polyline></Polylines>"),
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Compare(cases[i]), "") << "case " << i;
  // Whitespace runs of every length to beyond sixteen bytes, in tags and
  // between elements, a tab (which is no whitespace), and a run over the
  // edge of the reader's first piece.
  for (size_t n = 0; n <= 17; ++n) {
    std::string ws;
    for (size_t k = 0; k < n; ++k) ws += " \r\n"[k % 3];
    EXPECT_EQ(Compare(doc(ws + "<Info" + ws + " a" + ws + "=" + ws + "\"1\"" + ws + ">x</Info" +
                          ws + ">" + ws + styles + ws)),
              "")
        << "run " << n;
    EXPECT_EQ(Compare(doc(ws + "<Info" + ws + "\t>x</Info>")), "") << "run " << n;
  }
  EXPECT_EQ(Compare(doc(std::string((1u << 20) + 37, ' ') + points)), "");
  // Nesting at the reader's limit and beyond it.
  for (int depth : {998, 999, 1000, 1001}) {
    std::string deep;
    for (int d = 0; d < depth; ++d) deep += "<d>";
    for (int d = 0; d < depth; ++d) deep += "</d>";
    EXPECT_EQ(Compare(doc(deep)), "") << "depth " << depth;
  }
}

// Random damage to a saved document, also around the reader's 1 MiB pieces.
TEST_F(ModelFileStreamTest, LoadAgreesWithTheTreeOnDamagedDocuments) {
  const std::string small = ModelTextByTree(VariedModel());
  std::string large = ModelTextByTree(LargeModel(VariedModel()));
  if (large.size() < (1u << 20) + 4096)
    large.insert(large.find("</Info>"), (1u << 20) + 4096 - large.size(), 'j');
  const std::string tokens[] = {"<",       ">",         "/",     "\"",   "=", " ",
                                "\r\n",    "&",         "Point", "Name", "0", "</Point>",
                                "<Style>", "MainLines", "Coord", "\0"};
  std::mt19937 gen(5);
  for (int k = 0; k < 240; ++k) {
    const bool edge = k % 60 == 0;
    std::string d = edge ? large : small;
    size_t at = gen() % d.size();
    if (edge) at = (1u << 20) - 8 + gen() % 16;  // at the edge of the first piece
    switch (gen() % 3) {
      case 0:
        d[at] = static_cast<char>(gen());
        break;
      case 1:
        d.erase(at, 1 + gen() % 40);
        break;
      default:
        d.insert(at, tokens[gen() % std::size(tokens)]);
    }
    ASSERT_EQ(Compare(d), "") << "damage " << k << " at " << at;
  }
  EXPECT_EQ(Compare(large), "");
}

// A document of several of the reader's pieces: each piece is read while the
// one before it is still being deciphered, and a long value with characters
// of several bytes and references runs over the pieces' edges, which the
// shifts move to other bytes of it.
TEST_F(ModelFileStreamTest, LoadAgreesWithTheTreeOverSeveralPieces) {
  TTuvaFile f = LargeModel(VariedModel());
  f.Info.clear();
  while (f.Info.size() < (2u << 20) + 4096) f.Info += "řádek & <b> € ";
  const std::string document = ModelTextByTree(f);
  for (const size_t shift : {0, 3}) {
    std::string d = document;
    d.insert(d.find("<Tuvalind>"), shift, ' ');
    EXPECT_EQ(Compare(d), "") << "shift " << shift;
  }
  // The shots before the stations they join: the shots are read again once
  // the stations are known, and their array is filled a second time.
  std::string d = document;
  const size_t lines = d.find("<MainLines>");
  const std::string block = d.substr(lines, d.find("</MainLines>") + 12 - lines);
  d.erase(lines, block.size());
  d.insert(d.find("<MainPoints"), block);
  EXPECT_EQ(Compare(d), "");
}

// A station whose fields lie across the edge of the reader's first piece,
// cut at each of their bytes: a field's quick reading must stop at the edge
// and leave the field to the general way, which reads on into the next
// piece. (A file without the cipher is read in the same pieces.)
TEST_F(ModelFileStreamTest, FieldsOverThePieceEdge) {
  const std::string head = "<?xml version=\"1.0\"?>\r\n<Tuvalind><MainPoints><Point>";
  const std::string fields = "<Name>abcdef</Name><Y>123.5</Y><X>-7</X>";
  const fs::path p = dir / "edge.3rk";
  for (size_t cut = 0; cut <= fields.size(); ++cut) {
    std::ofstream(p, std::ios::binary) << head << std::string((1u << 20) - head.size() - cut, ' ')
                                       << fields << "<H>0,25</H></Point></MainPoints></Tuvalind>";
    EXPECT_EQ(LoadDifference(p.string(), ""), "") << "cut " << cut;
  }
}

TEST_F(ModelFileStreamTest, FileAndKeyFailuresAgree) {
  EXPECT_EQ(LoadDifference((dir / "missing.3rk").string(), kTuvaFileKey), "");
  EXPECT_EQ(LoadDifference(dir.string(), kTuvaFileKey), "");
  const fs::path p = dir / "m.3rk";
  std::ofstream(p, std::ios::binary) << Encipher(ModelTextByTree(VariedModel()));
  EXPECT_EQ(LoadDifference(p.string(), "{00000000-0000-0000-0000-000000000000}"), "");
  EXPECT_EQ(LoadDifference(p.string(), std::string(57, 'k')), "");
  std::ofstream(p, std::ios::binary) << ModelTextByTree(VariedModel());
  EXPECT_EQ(LoadDifference(p.string(), ""), "");
}

TEST_F(ModelFileStreamTest, LoadReportsItsProgress) {
  TTuvaFile f = LargeModel();
  const fs::path p = dir / "large.3rk";
  ASSERT_EQ(f.Save(p.string(), kTuvaFileKey), "");
  const auto size = static_cast<int64_t>(fs::file_size(p));
  std::vector<std::pair<int64_t, int64_t>> seen;
  TTuvaFile g;
  ASSERT_EQ(g.Load(p.string(), kTuvaFileKey,
                   [&](int64_t done, int64_t total) {
                     seen.emplace_back(done, total);
                     return true;
                   }),
            "");
  ASSERT_FALSE(seen.empty());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].second, size);
    if (i > 0) {
      EXPECT_GT(seen[i].first, seen[i - 1].first);
    }
  }
  EXPECT_EQ(seen.back().first, size);
}

// A cancelled Save leaves the old file and nothing else behind.
TEST_F(ModelFileStreamTest, CancelledSaveKeepsTheOldFile) {
  const fs::path p = dir / "m.3rk";
  TTuvaFile old = VariedModel();
  ASSERT_EQ(old.Save(p.string(), kTuvaFileKey), "");
  std::string before, error;
  ASSERT_TRUE(ReadWholeFile(p, before, error));
  TTuvaFile f = LargeModel();
  f.FileName = "old name";
  f.Changed = true;
  int64_t lastDone = -1, lastTotal = 0;
  int calls = 0;
  const std::string e = f.Save(p.string(), kTuvaFileKey, [&](int64_t done, int64_t total) {
    lastDone = done;
    lastTotal = total;
    return ++calls < 2;
  });
  EXPECT_EQ(e, kFileCancelled);
  EXPECT_EQ(calls, 2);
  EXPECT_GT(lastDone, 0);
  EXPECT_LT(lastDone, lastTotal);
  EXPECT_EQ(f.FileName, "old name");
  EXPECT_TRUE(f.Changed);
  std::string after;
  ASSERT_TRUE(ReadWholeFile(p, after, error));
  EXPECT_EQ(after, before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}
