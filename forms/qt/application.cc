#include "forms/qt/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

#include "forms/common/text.h"
#include "forms/common/title.h"
#include "forms/qt/error_box.h"
#include "forms/qt/regional.h"

namespace forms {

TApplication* Application = nullptr;

namespace {

// What has to be settled before Qt starts. Forms place and scale themselves
// in real pixels (see TForm), so Qt's own scaling is limited to whole
// multiples of the device pixel; a fractional screen density (120 or 144 dots
// per inch) reaches the forms as the logical density instead.
int& BeforeQt(int& argc) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  return argc;
}

}  // namespace

QString TitleForExecutable(const QString& executablePath) {
  const QString name = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
  const std::u32string title = TitleForFileName(
      name.toStdU32String(), [](char32_t c) { return static_cast<char32_t>(QChar::toLower(c)); });
  return QString::fromStdU32String(title);
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(BeforeQt(argc), argv),
      title_(TitleForExecutable(applicationFilePath()).toStdString()) {
  Application = this;
  auto* translator = new QTranslator(this);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(translator);
  }
}

TApplication::~TApplication() {
  ReleaseMainForm();
  Application = nullptr;
}

char32_t TApplication::DecimalSeparator() const {
  return UserDecimalSeparator(desktopRegion_.LocaleName());
}

int TApplication::Run() {
  if (MainForm() != nullptr) MainForm()->show();
  return exec();
}

void TApplication::Terminate() { quit(); }

void TApplication::ShowException(const std::string& message) {
  QWidget* over = activeWindow();
  if (over == nullptr) over = MainForm();
  ShowErrorBox(title_, ErrorBoxText(message), over);
}

}  // namespace forms
