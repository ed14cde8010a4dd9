// Qt's own texts follow the user's locale: Czech key names and dialog texts
// for a Czech locale, Qt's English otherwise, and nothing left behind.
#include "Tuvalind_QtTranslations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeySequence>

namespace {

QString KeyName(Qt::Key key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

TEST(QtTranslations, CzechLocaleGivesCzechQtTexts) {
  {
    const TQtTranslations cs(QLocale(QLocale::Czech, QLocale::Czechia));
    ASSERT_TRUE(cs.Loaded());
    EXPECT_EQ(KeyName(Qt::Key_Up), QString::fromUtf8("Nahoru"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QString::fromUtf8("&Otevřít"));
  }
  EXPECT_EQ(KeyName(Qt::Key_Up), QStringLiteral("Up"));
  const TQtTranslations en(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(KeyName(Qt::Key_Up), QStringLiteral("Up"));
}

}  // namespace
