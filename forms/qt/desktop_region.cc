#include "forms/qt/desktop_region.h"

// GIO's headers name a struct member "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <type_traits>

namespace forms {

namespace {

QStringList CurrentDesktops() {
  return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool OnPlasma() { return CurrentDesktops().contains(QStringLiteral("KDE"), Qt::CaseInsensitive); }

// Desktops whose regional settings are GNOME's. Elsewhere GSettings is left
// alone: its backend would start a D-Bus session just to read a key that no
// settings program of that desktop writes.
bool OnGnomeFamily() {
  static const QStringList kGnomeFamily = {
      QStringLiteral("GNOME"),         QStringLiteral("GNOME-Flashback"),
      QStringLiteral("GNOME-Classic"), QStringLiteral("Unity"),
      QStringLiteral("Budgie"),        QStringLiteral("Pantheon"),
      QStringLiteral("Cinnamon"),      QStringLiteral("X-Cinnamon")};
  for (const QString& desktop : CurrentDesktops()) {
    if (kGnomeFamily.contains(desktop, Qt::CaseInsensitive)) return true;
  }
  return false;
}

std::string PlasmaFormat() {
  const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                           .filePath(QStringLiteral("plasma-localerc"));
  if (!QFileInfo::exists(path)) return {};
  const QSettings file(path, QSettings::IniFormat);
  QString name = file.value(QStringLiteral("Formats/LC_NUMERIC")).toString();
  if (name.isEmpty()) name = file.value(QStringLiteral("Formats/LANG")).toString();
  return name.toStdString();
}

}  // namespace

// GNOME's regional format: the key "region" of org.gnome.system.locale. GIO
// is loaded only on the desktops that need it: linked in, it would cost every
// start of the program over a megabyte of memory that most desktops never
// use. It is never unloaded: its types stay registered with GObject for the
// life of the process.
class DesktopRegion::Gnome {
 public:
  Gnome() {
    QLibrary library(QStringLiteral("gio-2.0"), 0);
    if (!library.load()) return;
    const auto bind = [&library](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
      return function != nullptr;
    };
    decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault = nullptr;
    decltype(&g_settings_schema_source_lookup) schemaSourceLookup = nullptr;
    decltype(&g_settings_schema_has_key) schemaHasKey = nullptr;
    decltype(&g_settings_schema_unref) schemaUnref = nullptr;
    decltype(&g_settings_new_full) settingsNewFull = nullptr;
    if (!bind(schemaSourceGetDefault, "g_settings_schema_source_get_default") ||
        !bind(schemaSourceLookup, "g_settings_schema_source_lookup") ||
        !bind(schemaHasKey, "g_settings_schema_has_key") ||
        !bind(schemaUnref, "g_settings_schema_unref") ||
        !bind(settingsNewFull, "g_settings_new_full") ||
        !bind(settingsGetString_, "g_settings_get_string") || !bind(free_, "g_free") ||
        !bind(objectUnref_, "g_object_unref")) {
      return;
    }
    // GSettings aborts the program when asked for a schema that is not
    // installed, so the schema is looked up first.
    GSettingsSchemaSource* schemas = schemaSourceGetDefault();
    if (schemas == nullptr) return;
    GSettingsSchema* schema = schemaSourceLookup(schemas, kSchema, TRUE);
    if (schema == nullptr) return;
    if (schemaHasKey(schema, kKey)) settings_ = settingsNewFull(schema, nullptr, nullptr);
    schemaUnref(schema);
  }

  ~Gnome() {
    if (settings_ != nullptr) objectUnref_(settings_);
  }

  Gnome(const Gnome&) = delete;
  Gnome& operator=(const Gnome&) = delete;

  std::string Region() const {
    if (settings_ == nullptr) return {};
    gchar* region = settingsGetString_(settings_, kKey);
    std::string name(region);
    free_(region);
    return name;
  }

 private:
  static constexpr const char* kSchema = "org.gnome.system.locale";
  static constexpr const char* kKey = "region";

  decltype(&g_settings_get_string) settingsGetString_ = nullptr;
  decltype(&g_free) free_ = nullptr;
  decltype(&g_object_unref) objectUnref_ = nullptr;
  GSettings* settings_ = nullptr;
};

DesktopRegion::DesktopRegion()
    : desktop_(OnPlasma()        ? Desktop::kPlasma
               : OnGnomeFamily() ? Desktop::kGnomeFamily
                                 : Desktop::kOther) {}

DesktopRegion::~DesktopRegion() = default;

std::string DesktopRegion::LocaleName() {
  switch (desktop_) {
    case Desktop::kPlasma:
      return PlasmaFormat();
    case Desktop::kGnomeFamily:
      if (gnome_ == nullptr) gnome_ = std::make_unique<Gnome>();
      return gnome_->Region();
    case Desktop::kOther:
      break;
  }
  return {};
}

}  // namespace forms
