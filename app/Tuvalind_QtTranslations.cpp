// Qt's own translations for the user's locale.
#include "Tuvalind_QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TQtTranslations::TQtTranslations(const QLocale& locale) {
  // qtbase holds the texts of Qt's widgets, dialogs and key names.
  auto t = std::make_unique<QTranslator>();
  if (t->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
              QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(t.get()))
    FTranslator = std::move(t);
}

TQtTranslations::~TQtTranslations() {
  if (FTranslator) QCoreApplication::removeTranslator(FTranslator.get());
}
