// The status-line label that cuts long texts with "…".
#include "TElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>

// An empty text shows nothing until SetFullText supplies one.
TElidedLabel::TElidedLabel(QWidget* parent) : TElidedLabel(QString(), parent) {}

TElidedLabel::TElidedLabel(const QString& text, QWidget* parent) : QLabel(parent), FFull(text) {
  setTextFormat(Qt::PlainText);  // names are shown as they are
  // The ignored horizontal policy and the zero-width size hints let the layout shrink the label
  // below its text, so a long text never widens the window.
  setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
  setMinimumWidth(0);
  Elide();
}

void TElidedLabel::SetFullText(const QString& text) {
  // An unchanged text skips the re-eliding.
  if (text == FFull) return;
  FFull = text;
  Elide();
}

QSize TElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

QSize TElidedLabel::sizeHint() const { return {0, QLabel::sizeHint().height()}; }

void TElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  // A new width changes how much of each line fits, so the cut is redone.
  Elide();
}

void TElidedLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // Other font metrics change the line widths, so the cut is redone.
  if (event->type() == QEvent::FontChange) Elide();
}

void TElidedLabel::Elide() {
  // Each line is cut on its own.
  const int room = contentsRect().width();
  const QFontMetrics metrics(font());
  QStringList lines = FFull.split('\n');
  for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, room);
  const QString shown = lines.join('\n');
  // Comparing with the shown text skips setText when nothing changed.
  if (shown != text()) setText(shown);
}
