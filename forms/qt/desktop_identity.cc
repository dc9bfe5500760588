#include "forms/qt/desktop_identity.h"

#include <QByteArray>
#include <QResource>
#include <vector>

namespace forms {

namespace {

// The bytes of a resource; empty when there is none.
QByteArray ResourceBytes(const QString& path) {
  const QResource resource(path);
  return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

}  // namespace

QString DesktopId(const QString& resource) {
  return QString::fromUtf8(ResourceBytes(resource)).trimmed();
}

QImage ProgramIcon(const QString& resource) {
  // An XPM file is C source: an array of its lines as string literals, in
  // which XPM allows no quote (nor do its comments, here). Qt makes an image
  // from those lines directly; reading the file as an image file instead
  // would first look through the image plugins installed, which the program
  // needs nowhere else, and slow its start.
  QByteArray text = ResourceBytes(resource);
  std::vector<qsizetype> starts;
  for (qsizetype open = text.indexOf('"'); open >= 0; open = text.indexOf('"', open + 1)) {
    const qsizetype close = text.indexOf('"', open + 1);
    if (close < 0) return {};
    text[close] = '\0';
    starts.push_back(open + 1);
    open = close;
  }
  if (starts.empty()) return {};
  std::vector<const char*> lines;
  for (const qsizetype start : starts) lines.push_back(text.constData() + start);
  return QImage(lines.data());
}

}  // namespace forms
