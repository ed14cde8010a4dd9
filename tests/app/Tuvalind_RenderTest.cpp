// Headless rendering of a small survey into PNG and SVG files.
#include "Tuvalind_Render.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <filesystem>

#include "TestCaseDir.h"
#include "Tuvalind_FreshView.h"

namespace {

namespace fs = std::filesystem;

// Three stations joined by two shots in one section. The names hold &, < and >, so the SVG test
// can check that they come back intact. Recalc runs once, after every point and line is added and
// before the fixture reads Bounds.
TTuvaFile SmallSurvey() {
  TTuvaFile f;
  const TMapCoordF3d at[] = {{1000, 2000, 300}, {1020, 2010, 305}, {1030, 2040, 290}};
  const char* names[] = {"A&1", "<B2>", "C3"};
  for (int i = 0; i < 3; ++i) f.MainPoints.push_back({at[i], names[i], "", -1, true, false});
  f.MainSections.push_back({"Hlavní", {}, 0, -1});
  f.MainLines.push_back({0, 1, 0, -1, true, false});
  f.MainLines.push_back({1, 2, 0, -1, true, false});
  f.Recalc();
  return f;
}

class RenderTest : public ::testing::Test {
 protected:
  // EnsureRenderApplication is called before anything is rendered. Each test gets its own fresh
  // folder, which TearDown removes.
  void SetUp() override {
    EnsureRenderApplication();
    Dir = FreshTestCaseDir();
    File = SmallSurvey();
    Elements = File.MakeElements();
    // The view is made for 300×200, the size the PNG test renders; the SVG test reuses the same
    // projection at 400×300.
    Proj = FreshViewAnimated(File.Bounds, 300, 200);
  }
  void TearDown() override { fs::remove_all(Dir); }
  fs::path Dir;
  TTuvaFile File;
  TElements Elements;
  TTuvaProjection Proj;
};

// Only the text after the last dot counts, in any case ("a.b.PNG" is Png). A name that is just
// "png" has no extension, so it is Unknown.
TEST_F(RenderTest, FormatFollowsTheExtension) {
  EXPECT_EQ(RenderFormatOf("a.png"), TRenderFormat::Png);
  EXPECT_EQ(RenderFormatOf("a.b.PNG"), TRenderFormat::Png);
  EXPECT_EQ(RenderFormatOf("x.Svg"), TRenderFormat::Svg);
  EXPECT_EQ(RenderFormatOf("x.jpg"), TRenderFormat::Unknown);
  EXPECT_EQ(RenderFormatOf("png"), TRenderFormat::Unknown);
}

TEST_F(RenderTest, WritesAPngOfTheFrame) {
  const std::string out = (Dir / "view.png").string();
  ASSERT_EQ(RenderToFile(out, 300, 200, Elements, File.Bounds, Proj, DefaultPaintSettings), "");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(out), "PNG"));
  EXPECT_EQ(image.width(), 300);
  EXPECT_EQ(image.height(), 200);
  // The top-left corner is background; the mask drops the alpha byte before comparing.
  EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFFu, 0xF0F0F0u);
  // The station crosses are red, the shots black (both antialiased).
  int red = 0, dark = 0;
  // Counting colours instead of locating them keeps the test independent of the exact layout.
  // Strongly red pixels come from crosses and near-black ones from shots.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      const QColor c = QColor::fromRgb(image.pixel(x, y));
      if (c.red() > c.green() + 80 && c.red() > c.blue() + 80) ++red;
      if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++dark;
    }
  EXPECT_GT(red, 10);
  EXPECT_GT(dark, 20);
}

TEST_F(RenderTest, WritesAWellFormedSvgWithEscapedNames) {
  const std::string out = (Dir / "view.svg").string();
  ASSERT_EQ(RenderToFile(out, 400, 300, Elements, File.Bounds, Proj, DefaultPaintSettings), "");
  QFile f(QString::fromStdString(out));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  int lines = 0, polygons = 0, rects = 0;
  QStringList texts;
  bool root = false;
  while (!xml.atEnd()) {
    // Only start tags are looked at. readElementText reads a text element through its end tag and
    // returns its content unescaped, so "A&1" and "<B2>" can match directly.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("svg")) {
      root = true;
      EXPECT_EQ(xml.attributes().value("width"), QLatin1String("400"));
      EXPECT_EQ(xml.attributes().value("height"), QLatin1String("300"));
    }
    if (xml.name() == QLatin1String("line")) ++lines;
    if (xml.name() == QLatin1String("polygon")) ++polygons;
    if (xml.name() == QLatin1String("rect")) ++rects;
    if (xml.name() == QLatin1String("text")) texts << xml.readElementText();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(root);
  EXPECT_GT(lines, 12);
  EXPECT_EQ(polygons, 1);  // the rose's circle
  EXPECT_GT(rects, 4);
  EXPECT_TRUE(texts.contains("A&1"));
  EXPECT_TRUE(texts.contains("<B2>"));
  EXPECT_TRUE(texts.contains("Hlavní"));
  EXPECT_TRUE(texts.contains("S"));
}

// Each call must return a non-empty error: an unknown extension, a zero width, and a missing
// folder for both SVG and PNG. The final check shows the zero-width PNG left no file behind.
TEST_F(RenderTest, ReportsWhatCannotBeWritten) {
  EXPECT_NE(RenderToFile((Dir / "a.gif").string(), 10, 10, Elements, File.Bounds, Proj,
                         DefaultPaintSettings),
            "");
  EXPECT_NE(RenderToFile((Dir / "a.png").string(), 0, 10, Elements, File.Bounds, Proj,
                         DefaultPaintSettings),
            "");
  EXPECT_NE(RenderToFile((Dir / "missing" / "a.svg").string(), 10, 10, Elements, File.Bounds, Proj,
                         DefaultPaintSettings),
            "");
  EXPECT_NE(RenderToFile((Dir / "missing" / "a.png").string(), 10, 10, Elements, File.Bounds, Proj,
                         DefaultPaintSettings),
            "");
  EXPECT_FALSE(fs::exists(Dir / "a.png"));
}

}  // namespace
