// The desktop's regional format, read afresh at every call. Each test function
// runs in its own process (see CMakeLists.txt), because the desktop is named
// by the environment and GSettings reads its schema folders once per process.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include "forms/qt/desktop_region.h"

namespace {

bool WriteFormats(const QString& path, const QByteArray& formats) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write("[Formats]\n" + formats) > 0;
}

// Writes a new file and renames it over the old one, as KDE's settings do.
bool ReplaceFormats(const QString& path, const QByteArray& formats) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write("[Formats]\n" + formats) > 0 &&
         file.commit();
}

}  // namespace

class DesktopRegionTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir config_;
  QString plasmaLocalerc_;

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    plasmaLocalerc_ = QDir(config_.path()).filePath(QStringLiteral("plasma-localerc"));
  }

  // XDG_CURRENT_DESKTOP=GNOME; GSETTINGS_SCHEMA_DIR and XDG_DATA_DIRS name an
  // empty folder.
  void givesNothingWithoutTheSchema() {
    GSettingsSchemaSource* schemas = g_settings_schema_source_get_default();
    if (schemas != nullptr) {
      GSettingsSchema* schema =
          g_settings_schema_source_lookup(schemas, "org.gnome.system.locale", TRUE);
      QVERIFY2(schema == nullptr, "the schema is installed where this test needs it absent");
    }
    forms::DesktopRegion region;
    QCOMPARE(region.LocaleName(), std::string());
  }

  // XDG_CURRENT_DESKTOP=KDE.
  void readsPlasmaFormatsAtEveryCall() {
    forms::DesktopRegion region;
    QCOMPARE(region.LocaleName(), std::string());
    QVERIFY(WriteFormats(plasmaLocalerc_, "LANG=de_DE.UTF-8\n"));
    QCOMPARE(region.LocaleName(), std::string("de_DE.UTF-8"));
    // LC_NUMERIC takes precedence over LANG.
    QVERIFY(WriteFormats(plasmaLocalerc_, "LANG=de_DE.UTF-8\nLC_NUMERIC=en_US.UTF-8\n"));
    QCOMPARE(region.LocaleName(), std::string("en_US.UTF-8"));
    QVERIFY(ReplaceFormats(plasmaLocalerc_, "LANG=ru_RU.UTF-8\n"));
    QCOMPARE(region.LocaleName(), std::string("ru_RU.UTF-8"));
    QVERIFY(QFile::remove(plasmaLocalerc_));
    QCOMPARE(region.LocaleName(), std::string());
  }

  // XDG_CURRENT_DESKTOP=XFCE: a desktop with no format of its own, even with
  // another desktop's settings on disk.
  void givesNothingOnOtherDesktops() {
    QVERIFY(WriteFormats(plasmaLocalerc_, "LANG=de_DE.UTF-8\n"));
    forms::DesktopRegion region;
    QCOMPARE(region.LocaleName(), std::string());
  }
};

QTEST_GUILESS_MAIN(DesktopRegionTest)
#include "desktop_region_test.moc"
