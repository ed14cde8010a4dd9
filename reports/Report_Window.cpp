// Shared pieces of the report windows.
#include "Report_Window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMainWindow>

QWidget* ReportOwner() {
  // The first top-level widget that is a QMainWindow wins; with none, the active window is
  // returned, which is null when no window of the application is active.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w)) return w;
  return QApplication::activeWindow();
}

QFont ReportFixedFont(int pointSize) {
  QFont font("Courier New");
  font.setStyleHint(QFont::TypeWriter);
  // The TypeWriter hint steers font matching to a fixed-pitch substitute; if the resolved face is
  // still proportional, the system's fixed font replaces it.
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (pointSize > 0) font.setPointSize(pointSize);
  return font;
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QString text;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Newlines go only between lines, so no empty paragraph trails the text.
    if (i) text += QLatin1Char('\n');
    text += QString::fromStdString(lines[i]);
  }
  memo.setPlainText(text);
}
