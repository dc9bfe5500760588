#include "forms/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <exception>

#include "forms/error_box.h"
#include "forms/regional.h"
#include "runtime/errors.h"

namespace forms {

TApplication* Application = nullptr;

namespace {

constexpr qsizetype kMaxTitleLength = 255;

// What has to be settled before Qt starts. Forms place and scale themselves
// in real pixels (see TForm), so Qt's own scaling is limited to whole
// multiples of the device pixel; a fractional screen density (120 or 144 dots
// per inch) reaches the forms as the logical density instead.
int& BeforeQt(int& argc) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  return argc;
}

}  // namespace

QString ApplicationTitle(const QString& executablePath) {
  QString name = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  QList<uint> characters = name.toUcs4();
  if (characters.size() > kMaxTitleLength) characters.resize(kMaxTitleLength);
  for (qsizetype i = 1; i < characters.size(); ++i) {
    characters[i] = static_cast<uint>(QChar::toLower(static_cast<char32_t>(characters[i])));
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                           characters.size());
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(BeforeQt(argc), argv), title_(ApplicationTitle(applicationFilePath())) {
  Application = this;
  auto* translator = new QTranslator(this);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(translator);
  }
}

TApplication::~TApplication() {
  mainForm_.reset();
  Application = nullptr;
}

char32_t TApplication::DecimalSeparator() {
  return UserDecimalSeparator(desktopRegion_.LocaleName());
}

int TApplication::Run() {
  if (mainForm_ != nullptr) mainForm_->show();
  return exec();
}

void TApplication::Terminate() { quit(); }

void TApplication::ShowException(const QString& message) {
  QWidget* over = activeWindow();
  if (over == nullptr) over = mainForm_.get();
  ShowErrorBox(title_, ErrorBoxText(message), over);
}

void TApplication::HandleException(TObject* /*Sender*/) noexcept {
  QString message;
  try {
    throw;
  } catch (const runtime::Exception& error) {
    // The whole message: a quoted text may hold a NUL, where what() stops.
    message =
        QString::fromUtf8(error.Message().data(), static_cast<qsizetype>(error.Message().size()));
  } catch (const std::exception& error) {
    message = QString::fromUtf8(error.what());
  } catch (...) {
    message = QStringLiteral("Unknown error");
  }
  try {
    ShowException(message);
  } catch (...) {
    // The error box itself failed (out of memory): the message goes to the
    // terminal instead, and the program carries on.
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace forms
