#include "forms/desktop_region.h"

// GIO's headers name a struct member "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QFileSystemWatcher>
#include <QSettings>
#include <QStandardPaths>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace forms {

class DesktopRegion::Source {
 public:
  virtual ~Source() = default;
  virtual std::string LocaleName() const = 0;
};

namespace {

// The parts of GIO that GnomeRegion uses. GIO is loaded only on the desktops
// that need it: linked in, it would cost every start of the program over a
// megabyte of memory for a watch that most desktops never use.
struct Gio {
  decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault;
  decltype(&g_settings_schema_source_lookup) schemaSourceLookup;
  decltype(&g_settings_schema_has_key) schemaHasKey;
  decltype(&g_settings_schema_unref) schemaUnref;
  decltype(&g_settings_new_full) settingsNewFull;
  decltype(&g_settings_get_string) settingsGetString;
  decltype(&g_signal_connect_data) signalConnectData;
  decltype(&g_signal_handler_disconnect) signalHandlerDisconnect;
  decltype(&g_object_unref) objectUnref;
  decltype(&g_free) free;

  // Loads GIO once; null when it is not installed. GIO is never unloaded:
  // its types stay registered with GObject for the life of the process.
  static const Gio* Load() {
    static const std::optional<Gio> gio = []() -> std::optional<Gio> {
      QLibrary library(QStringLiteral("gio-2.0"), 0);
      if (!library.load()) return std::nullopt;
      Gio loaded{};
      const auto bind = [&library](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        return function != nullptr;
      };
      const bool complete =
          bind(loaded.schemaSourceGetDefault, "g_settings_schema_source_get_default") &&
          bind(loaded.schemaSourceLookup, "g_settings_schema_source_lookup") &&
          bind(loaded.schemaHasKey, "g_settings_schema_has_key") &&
          bind(loaded.schemaUnref, "g_settings_schema_unref") &&
          bind(loaded.settingsNewFull, "g_settings_new_full") &&
          bind(loaded.settingsGetString, "g_settings_get_string") &&
          bind(loaded.signalConnectData, "g_signal_connect_data") &&
          bind(loaded.signalHandlerDisconnect, "g_signal_handler_disconnect") &&
          bind(loaded.objectUnref, "g_object_unref") && bind(loaded.free, "g_free");
      if (!complete) return std::nullopt;
      return loaded;
    }();
    return gio ? &*gio : nullptr;
  }
};

}  // namespace

// GNOME's regional format: the key "region" of org.gnome.system.locale. The
// schema is looked up first, because GSettings aborts the program when asked
// for a schema that is not installed.
class DesktopRegion::GnomeRegion : public DesktopRegion::Source {
 public:
  explicit GnomeRegion(std::function<void()> onChange)
      : onChange_(std::move(onChange)), gio_(Gio::Load()) {
    if (gio_ == nullptr) return;
    GSettingsSchemaSource* schemas = gio_->schemaSourceGetDefault();
    if (schemas == nullptr) return;
    GSettingsSchema* schema = gio_->schemaSourceLookup(schemas, kSchema, TRUE);
    if (schema == nullptr) return;
    if (gio_->schemaHasKey(schema, kKey)) {
      settings_ = gio_->settingsNewFull(schema, nullptr, nullptr);
      handler_ = gio_->signalConnectData(settings_, "changed::region",
                                         G_CALLBACK(&GnomeRegion::OnChanged), this, nullptr,
                                         GConnectFlags{});
      // GSettings reports changes only of keys read since the handler was
      // connected.
      LocaleName();
    }
    gio_->schemaUnref(schema);
  }

  ~GnomeRegion() override {
    if (settings_ == nullptr) return;
    gio_->signalHandlerDisconnect(settings_, handler_);
    gio_->objectUnref(settings_);
  }

  GnomeRegion(const GnomeRegion&) = delete;
  GnomeRegion& operator=(const GnomeRegion&) = delete;

  std::string LocaleName() const override {
    if (settings_ == nullptr) return {};
    gchar* region = gio_->settingsGetString(settings_, kKey);
    std::string name(region);
    gio_->free(region);
    return name;
  }

 private:
  static constexpr const char* kSchema = "org.gnome.system.locale";
  static constexpr const char* kKey = "region";

  static void OnChanged(GSettings*, gchar*, gpointer self) {
    static_cast<GnomeRegion*>(self)->onChange_();
  }

  std::function<void()> onChange_;
  const Gio* gio_;
  GSettings* settings_ = nullptr;
  gulong handler_ = 0;
};

// KDE Plasma's regional format: [Formats] in plasma-localerc. The folder is
// watched as well as the file, because a settings program may write a new
// file and rename it over the old one, which ends a watch on the file.
class DesktopRegion::PlasmaFormats : public DesktopRegion::Source {
 public:
  explicit PlasmaFormats(const std::function<void()>& onChange)
      : folder_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
        path_(QDir(folder_).filePath(QStringLiteral("plasma-localerc"))) {
    Watch();
    const auto changed = [this, onChange] {
      Watch();
      onChange();
    };
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, changed);
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, changed);
  }

  std::string LocaleName() const override {
    if (!QFileInfo::exists(path_)) return {};
    const QSettings file(path_, QSettings::IniFormat);
    QString name = file.value(QStringLiteral("Formats/LC_NUMERIC")).toString();
    if (name.isEmpty()) name = file.value(QStringLiteral("Formats/LANG")).toString();
    return name.toStdString();
  }

 private:
  void Watch() {
    if (!watcher_.directories().contains(folder_) && QFileInfo(folder_).isDir()) {
      watcher_.addPath(folder_);
    }
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_)) watcher_.addPath(path_);
  }

  QString folder_;
  QString path_;
  QFileSystemWatcher watcher_;
};

namespace {

QStringList CurrentDesktops() {
  return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool OnPlasma() { return CurrentDesktops().contains(QStringLiteral("KDE"), Qt::CaseInsensitive); }

// Desktops whose regional settings are GNOME's. Elsewhere GSettings is left
// alone: its backend would start a D-Bus session just to watch a key that no
// settings program of that desktop writes.
bool OnGnomeFamily() {
  static const QStringList kGnomeFamily = {
      QStringLiteral("GNOME"),    QStringLiteral("GNOME-Flashback"), QStringLiteral("GNOME-Classic"),
      QStringLiteral("Unity"),    QStringLiteral("Budgie"),          QStringLiteral("Pantheon"),
      QStringLiteral("Cinnamon"), QStringLiteral("X-Cinnamon")};
  for (const QString& desktop : CurrentDesktops()) {
    if (kGnomeFamily.contains(desktop, Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace

DesktopRegion::DesktopRegion(QObject* parent) : QObject(parent) {
  const auto recheck = [this] { Recheck(); };
  if (OnPlasma()) {
    source_ = std::make_unique<PlasmaFormats>(recheck);
  } else if (OnGnomeFamily()) {
    source_ = std::make_unique<GnomeRegion>(recheck);
  }
  if (source_ != nullptr) last_ = source_->LocaleName();
}

DesktopRegion::~DesktopRegion() = default;

std::string DesktopRegion::LocaleName() const { return last_; }

void DesktopRegion::Recheck() {
  if (source_ == nullptr) return;
  std::string current = source_->LocaleName();
  if (current == last_) return;
  last_ = std::move(current);
  emit Changed();
}

}  // namespace forms
