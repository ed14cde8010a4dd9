// The real main window's station search ("Najít bod…", Ctrl+F, the proposals,
// Esc) and measuring (Shift+click, the status line, the way shown, Esc).
#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <cmath>

#include "MainWindowFixture.h"
#include "R_Locale.h"
#include "T_Transformation3d.h"
#include "Tuvalind_PaintBox.h"
#include "Tuvalind_StationTools.h"

namespace {

// A loop of four stations and a station joined to none.
const char* const kLoopSurvey =
    "# SOURADNICE\n"
    "A1 -745000 -1045000 500\n"
    "A2 -745020 -1045000 495\n"
    "A3 -745020 -1045020 490\n"
    "A4 -745000 -1045025 500\n"
    "Čeřín -745040 -1045040 470\n"
    "# VEKTORY\n"
    "A1 A2 hlavní\n"
    "A2 A3 hlavní\n"
    "A3 A4 hlavní\n"
    "A4 A1 hlavní\n";

class StationToolsTest : public MainWindowTest {
 protected:
  // The window with the loop survey seen from above, every station apart.
  std::unique_ptr<TTuvalindMainDlg> StartWithLoop() {
    auto w = Start();
    const std::string rot = Program() + "-loop.rot";
    WriteBytes(rot, kLoopSurvey);
    Import(*w, rot);
    w->ShowView({{-745020, -1045020, 490}, 6, 0, 90});
    return w;
  }

  static QPointF At(TTuvalindMainDlg& w, int station) {
    const TPointF p = ToScreen(ViewTransformation(w.View()), w.Model().MainPoints[station].Coord,
                               w.PaintBox->width(), w.PaintBox->height());
    return {p.X, p.Y};
  }

  static void Mouse(TTuvalindMainDlg& w, QEvent::Type type, QPointF at,
                    Qt::KeyboardModifiers modifiers = {}) {
    const bool move = type == QEvent::MouseMove;
    QMouseEvent e(type, at, w.PaintBox->mapToGlobal(at), move ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, modifiers);
    QApplication::sendEvent(w.PaintBox, &e);
  }

  static void Click(TTuvalindMainDlg& w, int station, Qt::KeyboardModifiers modifiers) {
    Mouse(w, QEvent::MouseButtonPress, At(w, station), modifiers);
    Mouse(w, QEvent::MouseButtonRelease, At(w, station), modifiers);
  }

  static void Type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &press);
    }
  }

  static void Key(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }

  // Whether the window paints a point of the paint box in about that colour
  // (antialiasing blends the edges of a thin ring).
  static bool Painted(TTuvalindMainDlg& w, QPointF at, uint32_t argb) {
    const QColor c = w.PaintBox->grab().toImage().pixelColor(at.toPoint());
    const QColor e = QColor::fromRgba(argb);
    return std::abs(c.red() - e.red()) < 32 && std::abs(c.green() - e.green()) < 32 &&
           std::abs(c.blue() - e.blue()) < 32;
  }

  // The row the station tools add below the status line, "" when there is none.
  static std::string Row(TTuvalindMainDlg& w) {
    const std::string s = Status(w);
    const size_t nl = s.find('\n');
    return nl == std::string::npos ? "" : s.substr(nl + 1);
  }
};

TEST_F(StationToolsTest, CommandsAndShortCuts) {
  auto w = Start();
  TTuvaStationTools& tools = *w->StationTools;
  EXPECT_EQ(Captions(w->ProjMnu).back(), "Najít bod…");
  EXPECT_EQ(tools.FindMnu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  EXPECT_EQ(tools.EscapeMnu->shortcut(), QKeySequence(Qt::Key_Escape));
  EXPECT_TRUE(w->actions().contains(tools.EscapeMnu));  // works without a menu open
  EXPECT_FALSE(tools.FindEdit->isVisible());
  tools.FindMnu->trigger();
  EXPECT_TRUE(tools.FindEdit->isVisible());
  tools.EscapeMnu->trigger();
  EXPECT_FALSE(tools.FindEdit->isVisible());
}

TEST_F(StationToolsTest, TypingProposesNamesAndChoosingCentresAndMarks) {
  auto w = StartWithLoop();
  TTuvaStationTools& tools = *w->StationTools;
  tools.FindMnu->trigger();
  QLineEdit* edit = tools.FindEdit;
  Type(edit, "a");
  EXPECT_EQ(tools.Proposals(), (QStringList{"A1", "A2", "A3", "A4"}));
  EXPECT_TRUE(tools.Completer->popup()->isVisible());
  Type(edit, "*3");
  EXPECT_EQ(tools.Proposals(), (QStringList{"A3"}));
  Key(edit, Qt::Key_Backspace);
  Key(edit, Qt::Key_Backspace);
  Key(edit, Qt::Key_Backspace);
  Type(edit, QString::fromUtf8("ř"));  // a part of the name, a Czech letter by its code
  EXPECT_EQ(tools.Proposals(), (QStringList{QString::fromUtf8("Čeřín")}));
  Key(edit, Qt::Key_Backspace);
  EXPECT_TRUE(tools.Proposals().isEmpty());
  EXPECT_FALSE(tools.Completer->popup()->isVisible());

  // A proposal chosen from the list.
  Type(edit, "A?");
  emit tools.Completer->activated(QStringLiteral("A4"));
  EXPECT_TRUE(w->View().Center == w->Model().MainPoints[3].Coord);
  EXPECT_EQ(tools.Marks().Found, 3);
  EXPECT_FALSE(edit->isVisible());
  EXPECT_EQ(Row(*w), "Nalezený bod: A4");
  EXPECT_TRUE(Painted(*w, At(*w, 3) + QPointF(kMarkRadius, 0), kFoundMarkColor));

  // A name typed in another case and Enter.
  tools.FindMnu->trigger();
  EXPECT_EQ(edit->selectedText(), "A4");  // the last text, ready to be typed over
  Type(edit, "čEřín");
  Key(edit, Qt::Key_Return);
  EXPECT_EQ(tools.Marks().Found, 3);  // "č" is not "Č"; the last mark stays
  EXPECT_EQ(Row(*w), "Bod nenalezen: čEřín      Nalezený bod: A4");
  EXPECT_TRUE(edit->isVisible());
  edit->selectAll();
  Type(edit, "ČEřín");
  Key(edit, Qt::Key_Return);
  EXPECT_EQ(tools.Marks().Found, 4);
  EXPECT_TRUE(w->View().Center == w->Model().MainPoints[4].Coord);
  EXPECT_EQ(Row(*w), "Nalezený bod: Čeřín");

  tools.EscapeMnu->trigger();
  EXPECT_EQ(tools.Marks().Found, -1);
  EXPECT_EQ(Row(*w), "");
  EXPECT_TRUE(w->View().Center == w->Model().MainPoints[4].Coord);  // the view stays

  // Enter in an empty field chooses nothing.
  tools.FindMnu->trigger();
  Key(edit, Qt::Key_Delete);
  Key(edit, Qt::Key_Return);
  EXPECT_EQ(tools.Marks().Found, -1);
  EXPECT_EQ(Row(*w), "");
  EXPECT_TRUE(edit->isVisible());
}

TEST_F(StationToolsTest, ShiftClickMeasuresToTheStationUnderTheMouse) {
  const char old = DecimalSeparator();
  SetDecimalSeparator(',');
  auto w = StartWithLoop();
  TTuvaStationTools& tools = *w->StationTools;

  Click(*w, 0, Qt::NoModifier);  // a plain click measures nothing
  EXPECT_EQ(tools.Marks().MeasureFrom, -1);
  EXPECT_EQ(Row(*w), "");

  Click(*w, 0, Qt::ShiftModifier);
  EXPECT_EQ(tools.Marks().MeasureFrom, 0);
  EXPECT_FALSE(w->Rotating());  // the press stops the rotation as any press does
  Mouse(*w, QEvent::MouseMove, At(*w, 0) + QPointF(40, 40));
  EXPECT_EQ(Row(*w), "Měření od bodu A1: ukažte na cílový bod, Esc měření ukončí");

  Mouse(*w, QEvent::MouseMove, At(*w, 2));
  EXPECT_EQ(Row(*w),
            "Od bodu A1 k bodu A3:   Vodorovně: 28,28 m   Převýšení: -10,00 m   Šikmo: 30,00 m"
            "   Azimut: 55,0 g   Sklon: -21,6 g   Po záměrách: 41,23 m, 2 záměry");
  EXPECT_EQ(tools.Marks().Path, (std::vector<int>{0, 1, 2}));  // the shorter side of the loop
  EXPECT_TRUE(Painted(*w, (At(*w, 1) + At(*w, 2)) / 2, kMeasureColor));
  EXPECT_FALSE(Painted(*w, (At(*w, 0) + At(*w, 3)) / 2, kMeasureColor));
  EXPECT_NE(Status(*w).find("bod: A3"), std::string::npos);  // the first row as before

  Mouse(*w, QEvent::MouseMove, At(*w, 4));
  EXPECT_NE(Row(*w).find("Od bodu A1 k bodu Čeřín:"), std::string::npos);
  EXPECT_NE(Row(*w).find("   Po záměrách: nevede"), std::string::npos);
  EXPECT_TRUE(tools.Marks().Path.empty());

  // Shift+click elsewhere starts again from there.
  Click(*w, 3, Qt::ShiftModifier);
  Mouse(*w, QEvent::MouseMove, At(*w, 3));
  EXPECT_NE(Row(*w).find("Po záměrách: 0,00 m, 0 záměr"), std::string::npos);
  Mouse(*w, QEvent::MouseMove, At(*w, 0));
  EXPECT_NE(Row(*w).find("Od bodu A4 k bodu A1:"), std::string::npos);
  EXPECT_NE(Row(*w).find("Po záměrách: 25,00 m, 1 záměra"), std::string::npos);

  tools.EscapeMnu->trigger();
  EXPECT_EQ(tools.Marks().MeasureFrom, -1);
  EXPECT_TRUE(tools.Marks().Path.empty());
  EXPECT_EQ(Row(*w), "");
  SetDecimalSeparator(old);
}

TEST_F(StationToolsTest, AnotherModelEndsTheSearchAndTheMeasuring) {
  auto w = StartWithLoop();
  TTuvaStationTools& tools = *w->StationTools;
  tools.ChooseStation("A2");
  Click(*w, 0, Qt::ShiftModifier);
  ASSERT_EQ(tools.Marks().Found, 1);
  ASSERT_EQ(tools.Marks().MeasureFrom, 0);
  Import(*w, Fixture("jeskyne.rot"));
  EXPECT_EQ(tools.Marks().Found, -1);
  EXPECT_EQ(tools.Marks().MeasureFrom, -1);
  Mouse(*w, QEvent::MouseMove, {1, 1});
  EXPECT_EQ(Row(*w), "");
}

}  // namespace
