// PNG encoding into memory.
#include "Tuvalind_PngBytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

bool EncodePng(const QImage& image, std::string& bytes) {
  // A null image fails before encoding, and bytes is assigned only on success, so a failure leaves
  // it unchanged.
  if (image.isNull()) return false;
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return false;
  bytes.assign(encoded.constData(), static_cast<size_t>(encoded.size()));
  return true;
}
