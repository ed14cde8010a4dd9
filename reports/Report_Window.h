// What the report windows share: their owner (the application's main form),
// the fixed-pitch font of their text boxes and filling a text box with lines.
#pragma once

#include <QFont>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>
#include <vector>

// The application's main form (the first top-level main window), else the
// active window, else none.
QWidget* ReportOwner();

// "Courier New" when it is installed or the system maps it to a fixed-pitch
// face, otherwise the system's fixed-pitch font; pointSize < 0 keeps the
// default size.
QFont ReportFixedFont(int pointSize = -1);

// Replaces the text box's text with the lines, one paragraph each.
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
