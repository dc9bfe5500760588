// The edit boxes' context menu speaks the user's language where Qt has a
// translation of it (Debian's qt6-translations-l10n), and Qt's own English
// otherwise. What is checked is the language, not the wording of a given
// translation, which changes with Qt's releases.
// The language is chosen once, when the program starts, so each locale is
// tried in a program of its own: this test starts itself with `--menu` under
// the locale, and that copy opens the distance box's context menu as a right
// click does and prints the menu's entries, one a line.
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "forms/application.h"
#include "forms/qt/testing/testing.h"
#include "mainwindow/mainwindow.h"

using forms::testing::Widget;

namespace {

int PrintContextMenu(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  forms::Application->CreateForm(Form1);
  Widget(Form1)->show();
  if (!QTest::qWaitForWindowExposed(Widget(Form1))) return 1;
  QWidget* box = Widget(Form1->Edit1);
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

// The context menu's entries as the program shows them under `locale`.
QStringList MenuUnder(const QString& locale) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"LANGUAGE", "LANG", "LC_MESSAGES"}) {
    environment.remove(QString::fromLatin1(variable));
  }
  environment.insert(QStringLiteral("LC_ALL"), locale);
  program.setProcessEnvironment(environment);
  program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--menu")});
  if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit ||
      program.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

class MainWindowTranslationTest : public QObject {
  Q_OBJECT

 private:
  // Qt's own, untranslated entries: what a locale without a language shows.
  QStringList untranslated_;

 private slots:
  void initTestCase() {
    untranslated_ = MenuUnder(QStringLiteral("C.UTF-8"));
    QVERIFY(untranslated_.size() >= 6);
    QVERIFY(untranslated_.join(QString()).contains(QStringLiteral("Paste")));
  }

  void contextMenuSpeaksTheUsersLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<bool>("cyrillic");
    QTest::newRow("Russian") << "ru_RU.UTF-8" << true << true;
    QTest::newRow("German") << "de_DE.UTF-8" << true << false;
    QTest::newRow("American English") << "en_US.UTF-8" << false << false;
  }

  void contextMenuSpeaksTheUsersLanguage() {
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QFETCH(bool, cyrillic);
    const QStringList entries = MenuUnder(locale);
    QCOMPARE(entries.size(), untranslated_.size());
    if (!translated) {
      QCOMPARE(entries, untranslated_);
      return;
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
      QVERIFY2(entries[i] != untranslated_[i], qPrintable(entries[i]));
      QCOMPARE(HasCyrillic(entries[i]), cyrillic);
    }
  }
};

int main(int argc, char* argv[]) {
  if (argc == 2 && std::strcmp(argv[1], "--menu") == 0) return PrintContextMenu(argc, argv);
  QCoreApplication application(argc, argv);
  MainWindowTranslationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_translation_test.moc"
