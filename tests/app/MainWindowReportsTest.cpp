// The "Informace" menu of the real window opens each report over the open
// model and the section chosen in the "Sekce" menu.
#include <QPlainTextEdit>

#include "MainWindowFixture.h"
#include "ModalProbe.h"
#include "Statistika_Report.h"
#include "Tuvalind_Reports.h"
#include "Zapisnik_Report.h"

namespace {

QString Joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& l : lines) list << QString::fromStdString(l);
  return list.join('\n');
}

}  // namespace

TEST_F(MainWindowTest, InformationMenuOpensTheReportsOfTheOpenModelAndSection) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  w->SelectSetionClick(Entry(w->SectionsMnu, "Dóm"));
  ASSERT_EQ(w->FSettings.SelSection, 1);

  const struct {
    const char* caption;
    std::function<void(QWidget*)> check;
  } cases[] = {
      {"Měřický zápisník",
       [&](QWidget* d) {
         auto* dlg = qobject_cast<TZapisnikDlg*>(d);
         ASSERT_NE(dlg, nullptr);
         EXPECT_EQ(dlg->Memo->toPlainText(), Joined(ZapisnikLines(w->FFile, 1)));
         EXPECT_TRUE(dlg->Memo->toPlainText().contains("A3"));
         EXPECT_FALSE(dlg->Memo->toPlainText().contains("A1"));
       }},
      {"Statistika",
       [&](QWidget* d) {
         auto* dlg = qobject_cast<TStatistikaDlg*>(d);
         ASSERT_NE(dlg, nullptr);
         EXPECT_EQ(dlg->Memo->toPlainText(), Joined(StatistikaLines(w->FFile, 1)));
         EXPECT_TRUE(dlg->Memo->toPlainText().startsWith(QString::fromUtf8("Pro oblast: Dóm")));
       }},
      {"Tektonická analýza",
       [&](QWidget* d) { EXPECT_NE(qobject_cast<TTektonickaAnalyzaDlg*>(d), nullptr); }},
      {"O souboru",
       [&](QWidget* d) {
         auto* dlg = qobject_cast<TFileInfoDlg*>(d);
         ASSERT_NE(dlg, nullptr);
         EXPECT_TRUE(dlg->Memo->toPlainText().contains(QString::fromUtf8("Zkušební jeskyně")));
       }},
      {"O aplikaci", [&](QWidget* d) { EXPECT_NE(qobject_cast<TAboutDlg*>(d), nullptr); }},
  };
  for (const auto& c : cases) {
    QAction* entry = Entry(w->InfoMnu, c.caption);
    ASSERT_NE(entry, nullptr) << c.caption;
    const bool seen = WithModal([&] { entry->trigger(); },
                                [&](QWidget* d) {
                                  EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.caption));
                                  EXPECT_EQ(d->parentWidget(), w.get());
                                  c.check(d);
                                });
    EXPECT_TRUE(seen) << c.caption;
  }
}
