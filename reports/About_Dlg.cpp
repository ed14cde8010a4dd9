// About window.
#include "About_Dlg.h"

#include <QPainter>
#include <QPixmap>

#include "About_Pictures.h"
#include "Report_Window.h"

namespace {

// The band behind the titles: white at half opacity, no outline.
class TBand : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 255, 128));
  }
};

// A centred title in bold maroon "Verdana" of the given pixel size, across the
// window's width at `top`, as high as its text.
QLabel* Title(QWidget* parent, const char* objectName, const char* text, int pixelSize, int top) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(objectName);
  QFont font("Verdana");
  font.setPixelSize(pixelSize);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
  label->setPalette(palette);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setGeometry(0, top, parent->width(), label->sizeHint().height());
  return label;
}

}  // namespace

TAboutDlg::TAboutDlg(QWidget* owner) : QDialog(owner) {
  setWindowTitle("O aplikaci");
  setFixedSize(640, 396);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(QPixmap::fromImage(AboutBackground()));
  Image1->setGeometry(0, 0, 640, 480);
  Rectangle1 = new TBand(this);
  Rectangle1->setObjectName("Rectangle1");
  Rectangle1->setGeometry(0, 123, 640, 169);
  Label1 = Title(this, "Label1", "Tuvalind 3.0", 60, 122);
  Label3 = Title(this, "Label3", "přímé pokračování programu Sorvan", 15, 204);
  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setPixmap(QPixmap::fromImage(TuvalindIcon()));
  Image2->setGeometry(288, 312, 81, 73);
}

void TAboutDlg::Execute() {
  TAboutDlg dlg(ReportOwner());
  dlg.exec();
}
