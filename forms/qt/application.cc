#include "forms/qt/application.h"

#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <exception>
#include <functional>
#include <utility>

#include "forms/common/text.h"
#include "forms/common/title.h"
#include "forms/qt/access.h"
#include "forms/qt/desktop_identity.h"
#include "forms/qt/desktop_region.h"
#include "forms/qt/error_box.h"
#include "forms/qt/executable_title.h"
#include "forms/qt/platform_start.h"
#include "forms/qt/regional.h"
#include "forms/qt/session_end.h"

namespace forms {

TApplication* Application = nullptr;

QString TitleForExecutable(const QString& executablePath) {
  const QString name = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
  const std::u32string title = TitleForFileName(
      name.toStdU32String(), [](char32_t c) { return static_cast<char32_t>(QChar::toLower(c)); });
  return QString::fromStdU32String(title);
}

struct TApplication::Desktop {
  Desktop(QObject* context, std::function<void()> end) : sessionEnd(context, std::move(end)) {}

  // Reading the desktop's format opens its settings the first time; that
  // changes no value a caller sees.
  mutable DesktopRegion region;
  SessionEnd sessionEnd;
};

TApplication::TApplication(int& argc, char** argv) : TApplication(argc, argv, PlatformStart()) {}

TApplication::TApplication(int& argc, char** argv, PlatformStart&& start)
    : QApplication(argc, argv),
      title_(TitleForExecutable(applicationFilePath()).toStdString()),
      desktop_(std::make_unique<Desktop>(static_cast<QObject*>(this), [this] { EndSession(); })) {
  start.Started();
  Application = this;
  const QImage icon = ProgramIcon();
  if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));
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
  return UserDecimalSeparator(desktop_->region.LocaleName());
}

int TApplication::Run() {
  if (MainForm() != nullptr) MainForm()->Show();
  return exec();
}

void TApplication::Terminate() { quit(); }

void TApplication::EndSession() {
  if (MainForm() != nullptr) {
    MainForm()->Close();
  } else {
    Terminate();
  }
}

void TApplication::ShowException(const std::string& message) {
  QWidget* over = activeWindow();
  if (over == nullptr) over = qt::Access::Widget(MainForm());
  ShowErrorBox(title_, ErrorBoxText(message), over);
}

}  // namespace forms
