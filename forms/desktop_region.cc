#include "forms/desktop_region.h"

// GIO's headers name a struct member "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSettings>
#include <QStandardPaths>
#include <functional>
#include <utility>

namespace forms {

class DesktopRegion::Source {
 public:
  virtual ~Source() = default;
  virtual std::string LocaleName() const = 0;
};

// GNOME's regional format: the key "region" of org.gnome.system.locale. The
// schema is looked up first, because GSettings aborts the program when asked
// for a schema that is not installed.
class DesktopRegion::GnomeRegion : public DesktopRegion::Source {
 public:
  explicit GnomeRegion(std::function<void()> onChange) : onChange_(std::move(onChange)) {
    GSettingsSchemaSource* schemas = g_settings_schema_source_get_default();
    if (schemas == nullptr) return;
    GSettingsSchema* schema = g_settings_schema_source_lookup(schemas, kSchema, TRUE);
    if (schema == nullptr) return;
    if (g_settings_schema_has_key(schema, kKey)) {
      settings_ = g_settings_new_full(schema, nullptr, nullptr);
      handler_ = g_signal_connect(settings_, "changed::region", G_CALLBACK(&GnomeRegion::OnChanged),
                                  this);
      // GSettings reports changes only of keys read since the handler was
      // connected.
      LocaleName();
    }
    g_settings_schema_unref(schema);
  }

  ~GnomeRegion() override {
    if (settings_ == nullptr) return;
    g_signal_handler_disconnect(settings_, handler_);
    g_object_unref(settings_);
  }

  GnomeRegion(const GnomeRegion&) = delete;
  GnomeRegion& operator=(const GnomeRegion&) = delete;

  std::string LocaleName() const override {
    if (settings_ == nullptr) return {};
    gchar* region = g_settings_get_string(settings_, kKey);
    std::string name(region);
    g_free(region);
    return name;
  }

 private:
  static constexpr const char* kSchema = "org.gnome.system.locale";
  static constexpr const char* kKey = "region";

  static void OnChanged(GSettings*, gchar*, gpointer self) {
    static_cast<GnomeRegion*>(self)->onChange_();
  }

  std::function<void()> onChange_;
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

bool OnPlasma() {
  const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
  return desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive);
}

}  // namespace

DesktopRegion::DesktopRegion(QObject* parent) : QObject(parent) {
  const auto recheck = [this] { Recheck(); };
  if (OnPlasma()) {
    source_ = std::make_unique<PlasmaFormats>(recheck);
  } else {
    source_ = std::make_unique<GnomeRegion>(recheck);
  }
  last_ = source_->LocaleName();
}

DesktopRegion::~DesktopRegion() = default;

std::string DesktopRegion::LocaleName() const { return last_; }

void DesktopRegion::Recheck() {
  std::string current = source_->LocaleName();
  if (current == last_) return;
  last_ = std::move(current);
  emit Changed();
}

}  // namespace forms
