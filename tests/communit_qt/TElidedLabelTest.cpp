// The status-line label: long texts cut with "…", the label and its window
// never widened by them.
#include "TElidedLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

namespace {

TEST(ElidedLabel, LongTextIsCutAndTheWindowKeepsItsSize) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* label = new TElidedLabel(&window);
  layout->addWidget(label);
  window.resize(300, 40);
  window.show();
  QApplication::processEvents();
  const QSize size = window.size();
  const int least = window.minimumSizeHint().width();

  label->SetFullText("krátký");
  EXPECT_EQ(label->text(), QString::fromUtf8("krátký"));

  const QString longText = QString::fromUtf8("bod: ") + QString(400, QChar('x')) + " konec";
  label->SetFullText(longText);
  QApplication::processEvents();
  EXPECT_EQ(label->FullText(), longText);
  EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
  EXPECT_TRUE(label->text().startsWith("bod: x"));
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
  EXPECT_EQ(window.size(), size);
  EXPECT_EQ(window.minimumSizeHint().width(), least);

  // Every line is cut on its own.
  label->SetFullText(longText + "\nbod: B2");
  EXPECT_TRUE(label->text().endsWith("\nbod: B2")) << label->text().toStdString();
  EXPECT_TRUE(label->text().section('\n', 0, 0).endsWith(QChar(0x2026)));
  label->SetFullText(longText);

  // A wider window shows more of it; wide enough, all of it.
  window.resize(600, 40);
  QApplication::processEvents();
  const int shownAt600 = static_cast<int>(label->text().size());
  EXPECT_GT(shownAt600, 30);
  window.resize(5000, 40);
  QApplication::processEvents();
  EXPECT_EQ(label->text(), longText);
}

}  // namespace
