// The edit boxes' context menu speaks the user's language where Qt has a
// translation of it (Debian's qt6-translations-l10n), and English otherwise.
// The language is chosen once, when the program starts, so each locale is
// tried in a program of its own: this test starts itself with `--menu` under
// the locale, and that copy opens the distance box's context menu as a right
// click does and prints the menu's entries, one a line.
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "forms/application.h"
#include "mainwindow/mainwindow.h"

namespace {

int PrintContextMenu(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  forms::Application->CreateForm(Form1);
  Form1->show();
  if (!QTest::qWaitForWindowExposed(Form1)) return 1;
  QWidget* box = Form1->Edit1;
  const QPoint at = box->rect().center();
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
  QCoreApplication::sendEvent(box, &click);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return 1;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) std::printf("%s\n", qPrintable(action->text()));
  }
  menu->close();
  return 0;
}

}  // namespace

class MainWindowTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void contextMenuSpeaksTheUsersLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("entries");
    // Each entry with its shortcut after a tab, the key names translated too.
    const QStringList english{"&Undo\tCtrl+Z",     "&Redo\tCtrl+Y",  "Cu&t\tCtrl+X",
                              "&Copy\tCtrl+C",     "&Paste\tCtrl+V", "Delete",
                              "Select All\tCtrl+A"};
    QTest::newRow("Russian") << "ru_RU.UTF-8"
                             << QStringList{
                                    "&Отменить действие\tCtrl+Z", "&Повторить действие\tCtrl+Y",
                                    "&Вырезать\tCtrl+X",          "&Копировать\tCtrl+C",
                                    "В&ставить\tCtrl+V",          "Удалить",
                                    "Выделить всё\tCtrl+A"};
    QTest::newRow("German") << "de_DE.UTF-8"
                            << QStringList{"&Rückgängig\tStrg+Z",    "Wieder&herstellen\tStrg+Y",
                                           "&Ausschneiden\tStrg+X",  "&Kopieren\tStrg+C",
                                           "Einf&ügen\tStrg+V",      "Löschen",
                                           "Alles auswählen\tStrg+A"};
    QTest::newRow("American English") << "en_US.UTF-8" << english;
    QTest::newRow("no language") << "C.UTF-8" << english;
  }

  void contextMenuSpeaksTheUsersLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, entries);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LANG", "LC_MESSAGES"}) {
      environment.remove(QString::fromLatin1(variable));
    }
    environment.insert(QStringLiteral("LC_ALL"), locale);
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--menu")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QStringList printed =
        QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(printed, entries);
  }
};

int main(int argc, char* argv[]) {
  if (argc == 2 && std::strcmp(argv[1], "--menu") == 0) return PrintContextMenu(argc, argv);
  QCoreApplication application(argc, argv);
  MainWindowTranslationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_translation_test.moc"
