// The desktop's regional format, followed while the program runs. Each test
// function runs in its own process (see CMakeLists.txt), because GSettings
// reads its schema folders and backend once per process.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "forms/desktop_region.h"

namespace {

void SetGnomeRegion(const char* region) {
  GSettings* settings = g_settings_new("org.gnome.system.locale");
  g_settings_set_string(settings, "region", region);
  g_settings_sync();
  g_object_unref(settings);
}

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

 private slots:
  // GSETTINGS_BACKEND=memory, XDG_CURRENT_DESKTOP=GNOME.
  void followsGnomeRegion() {
    forms::DesktopRegion region;
    QSignalSpy changed(&region, &forms::DesktopRegion::Changed);
    QCOMPARE(region.LocaleName(), std::string());

    SetGnomeRegion("de_DE.UTF-8");
    QTRY_COMPARE_WITH_TIMEOUT(region.LocaleName(), std::string("de_DE.UTF-8"), 5000);
    QVERIFY(changed.count() >= 1);

    SetGnomeRegion("en_US.UTF-8");
    QTRY_COMPARE_WITH_TIMEOUT(region.LocaleName(), std::string("en_US.UTF-8"), 5000);
    QVERIFY(changed.count() >= 2);
  }

  // GSETTINGS_SCHEMA_DIR and XDG_DATA_DIRS name an empty folder.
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

  // XDG_CURRENT_DESKTOP=KDE; the configuration folder is made here.
  void followsPlasmaFormats() {
    QTemporaryDir config;
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString path = QDir(config.path()).filePath(QStringLiteral("plasma-localerc"));

    forms::DesktopRegion region;
    QSignalSpy changed(&region, &forms::DesktopRegion::Changed);
    QCOMPARE(region.LocaleName(), std::string());

    QVERIFY(WriteFormats(path, "LANG=de_DE.UTF-8\n"));
    QTRY_COMPARE_WITH_TIMEOUT(region.LocaleName(), std::string("de_DE.UTF-8"), 5000);
    QVERIFY(changed.count() >= 1);

    // LC_NUMERIC takes precedence over LANG.
    QVERIFY(WriteFormats(path, "LANG=de_DE.UTF-8\nLC_NUMERIC=en_US.UTF-8\n"));
    QTRY_COMPARE_WITH_TIMEOUT(region.LocaleName(), std::string("en_US.UTF-8"), 5000);
    QVERIFY(changed.count() >= 2);

    QVERIFY(ReplaceFormats(path, "LANG=ru_RU.UTF-8\n"));
    QTRY_COMPARE_WITH_TIMEOUT(region.LocaleName(), std::string("ru_RU.UTF-8"), 5000);
    QVERIFY(changed.count() >= 3);

    // The replaced file is watched again.
    QVERIFY(WriteFormats(path, "LANG=de_DE.UTF-8\n"));
    QTRY_COMPARE_WITH_TIMEOUT(region.LocaleName(), std::string("de_DE.UTF-8"), 5000);
    QVERIFY(changed.count() >= 4);
  }
};

QTEST_GUILESS_MAIN(DesktopRegionTest)
#include "desktop_region_test.moc"
