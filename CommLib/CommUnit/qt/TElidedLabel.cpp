// The status-line label that cuts long texts with "…".
#include "TElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>

TElidedLabel::TElidedLabel(QWidget* parent) : TElidedLabel(QString(), parent) {}

TElidedLabel::TElidedLabel(const QString& text, QWidget* parent) : QLabel(parent), FFull(text) {
  setTextFormat(Qt::PlainText);  // names are shown as they are
  setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
  setMinimumWidth(0);
  Elide();
}

void TElidedLabel::SetFullText(const QString& text) {
  if (text == FFull) return;
  FFull = text;
  Elide();
}

QSize TElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

QSize TElidedLabel::sizeHint() const { return {0, QLabel::sizeHint().height()}; }

void TElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Elide();
}

void TElidedLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) Elide();
}

void TElidedLabel::Elide() {
  const int room = contentsRect().width();
  const QString shown = QFontMetrics(font()).elidedText(FFull, Qt::ElideRight, room);
  if (shown != text()) setText(shown);
}
