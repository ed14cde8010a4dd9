// A label for status lines: each line of a text longer than the label is cut
// at its end with "…" instead of widening the label, so a long station name can
// never make its window grow or its layout jump.
#pragma once

#include <QLabel>
#include <QString>

class TElidedLabel : public QLabel {
 public:
  explicit TElidedLabel(QWidget* parent = nullptr);
  TElidedLabel(const QString& text, QWidget* parent);

  // The whole text; the label shows as much of it as fits.
  void SetFullText(const QString& text);
  const QString& FullText() const { return FFull; }

  // No width of its own: the label takes what its layout gives it.
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Elide();
  QString FFull;
};
