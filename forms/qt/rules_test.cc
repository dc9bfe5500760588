// The Qt port's rules with no window: the application title from this
// executable's path, and the decimal separator of the regional settings.
#include <langinfo.h>

#include <QTest>
#include <clocale>

#include "forms/qt/application.h"
#include "forms/qt/regional.h"
#include "forms/qt/testing.h"

namespace {

using forms::testing::ScopedEnvironment;

// The value that unsets a variable (a null one) for "-".
QByteArray ValueOrUnset(const QByteArray& value) { return value == "-" ? QByteArray() : value; }

}  // namespace

// QTest::qExec runs the private slots; one whose name ends in _data fills a table, and the slot of
// the same name without it runs once for each row, fetching the columns by name. Column names and
// types must therefore agree between the two.
class RulesTest : public QObject {
  Q_OBJECT

 private slots:
  void applicationTitleFromTheExecutable_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("program") << "/usr/local/bin/speed"
                             << "speed";
    QTest::newRow("extension") << "/opt/speed.exe"
                               << "speed";
    // The name ends at its first full stop, not its last: "Speed.Tar.Gz" gives "Speed", not
    // "Speed.Tar".
    QTest::newRow("first full stop") << "/opt/Speed.Tar.Gz"
                                     << "Speed";
    QTest::newRow("capitals after the first") << "/x/SPEED"
                                              << "Speed";
    QTest::newRow("first kept as it is") << "/x/sPEED"
                                         << "speed";
    // The directory has to go before the full stop is looked for; the other way round, this path
    // would be cut inside "a.b".
    QTest::newRow("dots in the directory") << "/home/a.b/run.d/Prog"
                                           << "Prog";
    QTest::newRow("Cyrillic") << "/x/СКОРОСТЬ.bin"
                              << "Скорость";
    QTest::newRow("no directory") << "speed"
                                  << "speed";
    // The first full stop is at the very start of the name, so nothing is left and the title is
    // empty.
    QTest::newRow("starts with a full stop") << "/x/.hidden"
                                             << "";
    // The name has 301 characters: "A" and 300 times "B". The title keeps "A" and 254 of the
    // others in lower case, 255 together.
    QTest::newRow("255 characters at most")
        << "/x/A" + QString(300, QLatin1Char('B')) << "A" + QString(254, QLatin1Char('b'));
    const QString smile = QStringLiteral("😀");
    // Each of these characters takes two UTF-16 units, so the title expected is 510 units long. A
    // cut after 255 units would keep 127 of them and half of the next.
    QTest::newRow("255 characters, not UTF-16 units")
        << "/x/" + smile.repeated(300) << smile.repeated(255);
  }

  void applicationTitleFromTheExecutable() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(forms::ApplicationTitle(path), title);
  }

  void applicationObjectTakesItsTitleFromThisProgram() {
    // The expected title is the name of this test's executable, so renaming that breaks the test.
    QCOMPARE(forms::Application->Title(), QStringLiteral("forms_rules_test"));
  }

  void decimalSeparatorFromTheEnvironment_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcNumeric");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<uint>("separator");
    QTest::newRow("LC_ALL German")
        << QByteArray("de_DE.UTF-8") << QByteArray("-") << QByteArray("-") << uint(',');
    QTest::newRow("LC_ALL American")
        << QByteArray("en_US.UTF-8") << QByteArray("-") << QByteArray("-") << uint('.');
    QTest::newRow("LC_ALL Russian")
        << QByteArray("ru_RU.UTF-8") << QByteArray("-") << QByteArray("-") << uint(',');
    QTest::newRow("LC_ALL before LC_NUMERIC")
        << QByteArray("en_US.UTF-8") << QByteArray("de_DE.UTF-8") << QByteArray("-") << uint('.');
    QTest::newRow("LC_NUMERIC before LANG")
        << QByteArray("-") << QByteArray("de_DE.UTF-8") << QByteArray("en_US.UTF-8") << uint(',');
    // An empty value is passed on as it stands, while "-" becomes a null one. LC_ALL is thus
    // present but empty here, and LC_NUMERIC decides.
    QTest::newRow("empty LC_ALL is not set")
        << QByteArray("") << QByteArray("ru_RU.UTF-8") << QByteArray("-") << uint(',');
    QTest::newRow("LANG alone") << QByteArray("-") << QByteArray("-") << QByteArray("de_DE.UTF-8")
                                << uint(',');
    QTest::newRow("nothing set") << QByteArray("-") << QByteArray("-") << QByteArray("-")
                                 << uint('.');
    QTest::newRow("C locale") << QByteArray("C") << QByteArray("-") << QByteArray("-") << uint('.');
    QTest::newRow("no such locale")
        << QByteArray("xx_YY.UTF-8") << QByteArray("-") << QByteArray("-") << uint('.');
  }

  void decimalSeparatorFromTheEnvironment() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcNumeric);
    QFETCH(QByteArray, lang);
    QFETCH(uint, separator);
    // All three variables are given for each row, so that none left over from the machine's
    // settings decides the result.
    const ScopedEnvironment environment{{"LC_ALL", ValueOrUnset(lcAll)},
                                        {"LC_NUMERIC", ValueOrUnset(lcNumeric)},
                                        {"LANG", ValueOrUnset(lang)}};
    QCOMPARE(uint(forms::UserDecimalSeparator()), separator);
  }

  void decimalSeparatorIgnoresTheProcessLocale() {
    const ScopedEnvironment environment{{"LC_ALL", "en_US.UTF-8"}};
    // Copied into a string, because a later setlocale call may overwrite what the returned pointer
    // refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY(std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr);
    const char32_t separator = forms::UserDecimalSeparator();
    // Put back before the comparison: QCOMPARE leaves the function when it fails, and the later
    // tests would run with the German locale.
    std::setlocale(LC_NUMERIC, previous.c_str());
    QCOMPARE(uint(separator), uint('.'));
  }

  void singleCharacterDecodesOneCharacter_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("character");
    QTest::newRow("comma") << QByteArray(",") << uint(',');
    // Two bytes, one character: D9 gives the bits 11001 and AB gives 101011, together 0x066B.
    QTest::newRow("Arabic decimal separator") << QByteArray("\xd9\xab") << 0x066Bu;
    QTest::newRow("outside the BMP") << QByteArray("\xf0\x9f\x98\x80") << 0x1F600u;
    // Zero is the answer whenever the text is not exactly one whole character, as in this row and
    // those below.
    QTest::newRow("empty") << QByteArray("") << 0u;
    QTest::newRow("two characters") << QByteArray("..") << 0u;
    QTest::newRow("character and more") << QByteArray("\xd9\xab.") << 0u;
    QTest::newRow("invalid byte") << QByteArray("\xff") << 0u;
    QTest::newRow("cut-off sequence") << QByteArray("\xd9") << 0u;
  }

  void singleCharacterDecodesOneCharacter() {
    QFETCH(QByteArray, text);
    QFETCH(uint, character);
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", nullptr);
    QVERIFY(utf8 != nullptr);
    const char32_t decoded = forms::SingleCharacter(text.constData(), utf8);
    // Freed before QCOMPARE, which returns early on a mismatch.
    freelocale(utf8);
    QCOMPARE(uint(decoded), character);
  }
};

int main(int argc, char* argv[]) {
  // Made before the tests run, since one of them reads forms::Application.
  forms::TApplication application(argc, argv);
  RulesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "rules_test.moc"
