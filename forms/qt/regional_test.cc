// The decimal symbol of the regional settings (regional.h), with no window.
#include <langinfo.h>

#include <QTest>
#include <clocale>

#include "forms/qt/regional.h"
#include "forms/qt/testing/testing.h"

namespace {

using forms::testing::ScopedEnvironment;

// The value that unsets a variable (a null one) for "-".
QByteArray ValueOrUnset(const QByteArray& value) { return value == "-" ? QByteArray() : value; }

}  // namespace

class RegionalTest : public QObject {
  Q_OBJECT

 private slots:
  // "-" leaves a variable unset. The separator is kept as a code point in a uint, the type in
  // which the test compares it.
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
    // The two variables disagree on purpose: a comma here would mean that LC_NUMERIC had won.
    QTest::newRow("LC_ALL before LC_NUMERIC")
        << QByteArray("en_US.UTF-8") << QByteArray("de_DE.UTF-8") << QByteArray("-") << uint('.');
    QTest::newRow("LC_NUMERIC before LANG")
        << QByteArray("-") << QByteArray("de_DE.UTF-8") << QByteArray("en_US.UTF-8") << uint(',');
    // An empty LC_ALL is passed over, so LC_NUMERIC decides and gives the comma.
    QTest::newRow("empty LC_ALL is not set")
        << QByteArray("") << QByteArray("ru_RU.UTF-8") << QByteArray("-") << uint(',');
    QTest::newRow("LANG alone") << QByteArray("-") << QByteArray("-") << QByteArray("de_DE.UTF-8")
                                << uint(',');
    QTest::newRow("nothing set") << QByteArray("-") << QByteArray("-") << QByteArray("-")
                                 << uint('.');
    QTest::newRow("C locale") << QByteArray("C") << QByteArray("-") << QByteArray("-") << uint('.');
    // newlocale fails for this name, and without a locale the answer falls back to ".".
    QTest::newRow("no such locale")
        << QByteArray("xx_YY.UTF-8") << QByteArray("-") << QByteArray("-") << uint('.');
  }

  // No desktop format is passed, so the environment alone decides. The German and Russian locales
  // must be installed, or their rows get "." instead of ",".
  void decimalSeparatorFromTheEnvironment() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcNumeric);
    QFETCH(QByteArray, lang);
    QFETCH(uint, separator);
    const ScopedEnvironment environment{{"LC_ALL", ValueOrUnset(lcAll)},
                                        {"LC_NUMERIC", ValueOrUnset(lcNumeric)},
                                        {"LANG", ValueOrUnset(lang)}};
    QCOMPARE(uint(forms::UserDecimalSeparator()), separator);
  }

  // The process locale says comma and the environment says point, so a comma would show that the
  // process locale had been read.
  void decimalSeparatorIgnoresTheProcessLocale() {
    const ScopedEnvironment environment{{"LC_ALL", "en_US.UTF-8"}};
    // Copied into a string, because the next setlocale call may overwrite the text it points to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY(std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr);
    const char32_t separator = forms::UserDecimalSeparator();
    // Put back before the comparison, which returns on failure and would leave later tests in the
    // German locale.
    std::setlocale(LC_NUMERIC, previous.c_str());
    QCOMPARE(uint(separator), uint('.'));
  }

  void singleCharacterDecodesOneCharacter_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("character");
    QTest::newRow("comma") << QByteArray(",") << uint(',');
    // In UTF-8 the bytes D9 AB carry the bits 11001 and 101011, together 0x66B: two bytes but one
    // character.
    QTest::newRow("Arabic decimal separator") << QByteArray("\xd9\xab") << 0x066Bu;
    QTest::newRow("outside the BMP") << QByteArray("\xf0\x9f\x98\x80") << 0x1F600u;
    QTest::newRow("empty") << QByteArray("") << 0u;
    // mbrtowc uses one byte of the two, and a count other than the full length gives 0.
    QTest::newRow("two characters") << QByteArray("..") << 0u;
    QTest::newRow("character and more") << QByteArray("\xd9\xab.") << 0u;
    QTest::newRow("invalid byte") << QByteArray("\xff") << 0u;
    // An unfinished sequence makes mbrtowc return a special value that cannot equal the length of
    // 1, so the result is 0.
    QTest::newRow("cut-off sequence") << QByteArray("\xd9") << 0u;
  }

  void singleCharacterDecodesOneCharacter() {
    QFETCH(QByteArray, text);
    QFETCH(uint, character);
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", nullptr);
    QVERIFY(utf8 != nullptr);
    const char32_t decoded = forms::SingleCharacter(text.constData(), utf8);
    // Can be freed here because SingleCharacter has already switched the thread back to its
    // previous locale; doing it before QCOMPARE avoids a leak on failure.
    freelocale(utf8);
    QCOMPARE(uint(decoded), character);
  }
};

QTEST_GUILESS_MAIN(RegionalTest)

#include "regional_test.moc"
