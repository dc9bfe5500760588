/*
 * Runs the program's life on QApplication. Construction keeps a fixed order: a PlatformStart is
 * made, QApplication starts while it is alive, the title and the Desktop follow, and the icon and
 * Qt's translations come last. Run shows the main form and enters the event loop. The session's
 * end comes back through the callback given to Desktop and closes the main form, or quits when
 * there is none. Errors are shown in a box placed over one of the program's windows.
 */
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

#include "forms/application.h"
#include "forms/common/title.h"
#include "forms/qt/desktop_identity.h"
#include "forms/qt/desktop_region.h"
#include "forms/qt/error_box.h"
#include "forms/qt/executable_title.h"
#include "forms/qt/form.h"
#include "forms/qt/platform_start.h"
#include "forms/qt/regional.h"
#include "forms/qt/session_end.h"

namespace forms {

QString TitleForExecutable(const QString& executablePath) {
  // With no slash lastIndexOf gives -1, so the name starts at 0 and the whole path is taken.
  const QString name = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
  const std::u32string title = TitleForFileName(
      name.toStdU32String(), [](char32_t c) { return static_cast<char32_t>(QChar::toLower(c)); });
  return QString::fromStdU32String(title);
}

struct qt::Application::Desktop {
  Desktop(QObject* context, std::function<void()> end) : sessionEnd(context, std::move(end)) {}

  // Reading the desktop's format opens its settings the first time; that
  // changes no value a caller sees.
  mutable DesktopRegion region;
  SessionEnd sessionEnd;
};

namespace qt {

Application::Application(TApplication& application, int& argc, char** argv)
    : Application(application, argc, argv, PlatformStart()) {}

Application::Application(TApplication& application, int& argc, char** argv, PlatformStart&& start)
    : QApplication(argc, argv),
      application_(application),
      title_(TitleForExecutable(applicationFilePath()).toStdString()),
      desktop_(std::make_unique<Desktop>(static_cast<QObject*>(this), [this] { EndSession(); })) {
  start.Started();
  const QImage icon = ProgramIcon();
  if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));
  auto* translator = new QTranslator(this);
  // When no translation for the user's language is found, the translator stays uninstalled and Qt
  // keeps its built-in texts.
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(translator);
  }
}

Application::~Application() = default;

char32_t Application::DecimalSeparator() const {
  return UserDecimalSeparator(desktop_->region.LocaleName());
}

int Application::Run(TForm* mainForm) {
  if (mainForm != nullptr) mainForm->Show();
  return exec();
}

void Application::EndSession() {
  if (application_.MainForm() != nullptr) {
    application_.MainForm()->Close();
  } else {
    Terminate();
  }
}

void Application::ShowError(std::string_view title, std::string_view text) {
  // activeWindow() is null while another program has the focus; the main form then stands in, and
  // with neither the box gets a null parent.
  QWidget* over = activeWindow();
  if (over == nullptr && application_.MainForm() != nullptr) {
    over = static_cast<Form*>(&Internal::Impl(*application_.MainForm()));
  }
  ShowErrorBox(title, text, over);
}

}  // namespace qt

std::unique_ptr<ApplicationImpl> NewApplicationImpl(TApplication& application, int& argc,
                                                    char** argv) {
  return std::make_unique<qt::Application>(application, argc, argv);
}

}  // namespace forms
