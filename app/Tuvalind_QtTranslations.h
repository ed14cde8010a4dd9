// Qt's own texts (the open-file dialog, the context menu of text boxes, the
// names of keys in menu short cuts) in the user's language: the translations
// Qt ships (Debian's qt6-translations-l10n) for a locale, installed into the
// application for as long as the object lives.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

class TQtTranslations {
 public:
  explicit TQtTranslations(const QLocale& locale = QLocale::system());
  ~TQtTranslations();
  TQtTranslations(const TQtTranslations&) = delete;
  TQtTranslations& operator=(const TQtTranslations&) = delete;

  // Whether Qt's base texts were found for the locale. English, and
  // languages Qt has no translation for, keep Qt's own English texts.
  bool Loaded() const { return FTranslator != nullptr; }

 private:
  std::unique_ptr<QTranslator> FTranslator;
};
