/*
 * Starts Qt, opens the window with its scene and turns Qt's events, signals and timer into calls
 * of listeners and tasks. Creating the first window sets up the process-wide toolkit, which later
 * windows share. `run` then steps the scheduler by the real time between timer ticks, until
 * something asks the application to exit. A caller that does without `run` can step the tasks
 * itself.
 */
#include "platform/window.h"

#include <algorithm>
#include <csignal>
#include <map>
#include <stdexcept>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "platform/core/log.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

constexpr QSize first_size(1280, 720);
constexpr QSize least_size(360, 360);
constexpr int frame_milliseconds = 16;
/// The share of the display that a window may take, which leaves room for its frame.
constexpr qreal display_share = 0.92;

// Counts for the whole process, not for one window, and is never reset.
int warnings = 0;
// Written by the signal handler, which may safely do little more than set a flag of this type;
// `run` reads it on its next tick.
volatile std::sig_atomic_t asked_to_end = 0;

/// Qt would abort, with a page of advice about its plug-ins.
void require_display() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
  // Throws only when all three are unset or empty. The toolkit sets the last one itself for an
  // offscreen window, which therefore passes.
  if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                          qEnvironmentVariableIsEmpty)) {
    throw std::runtime_error("there is no display to open a window on");
  }
#endif
}

void log_message(QtMsgType kind, const QMessageLogContext&, const QString& message) {
  if (kind != QtDebugMsg && kind != QtInfoMsg) ++warnings;
  log(message.toStdString());
}

/// Qt's process-wide state. It is never taken down, because Qt Quick cannot be started twice.
struct toolkit {
  explicit toolkit(display where) {
    // Static, because the application keeps referring to `argc` and `argv` for as long as it
    // lives.
    static char name[] = "window";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    // A second window finds Qt running, so the first one's `where` has settled the platform and
    // the renderer for both.
    if (QCoreApplication::instance()) return;
    if (where == display::offscreen) {
      // Qt reads the platform as the application is constructed, so this must come before.
      qputenv("QT_QPA_PLATFORM", "offscreen");
      qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");  // Draws as soon as the robot lets it.
    }
    // Resources never change their date, so Qt would go on using what it compiled for an earlier
    // version.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    require_display();
    new QGuiApplication(argc, argv);
    // Trying for an OpenGL context needs the application to exist, and the renderer must be chosen
    // before the first Quick window is made.
    if (where == display::offscreen || !QOpenGLContext().create()) {
      QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    mount_resources();
    qmlRegisterType<picture_item>("Platform", 1, 0, "Picture");
    qmlRegisterType<box_item>("Platform", 1, 0, "PaintedBox");
    qmlRegisterAnonymousType<box_border>("Platform", 1);
    qInstallMessageHandler(log_message);
  }
};

template <class... Arguments>
void tell(const std::function<void(Arguments...)>& listener, Arguments... arguments) {
  if (listener) swallow("a window listener", [&] { listener(arguments...); });
}

void ask_to_end(const std::function<void()>& listener) {
  // Without a listener the application simply ends with code 0. With one, ending is left to the
  // listener.
  if (!listener) QCoreApplication::exit(0);
  tell(listener);
}

/// Turns Qt's events into calls of the listeners.
class listening_window final : public QQuickWindow {
 public:
  window_listeners listeners;

 private:
  bool event(QEvent* happened) override {
    switch (happened->type()) {
      case QEvent::Close:
        // Ignoring the event keeps the window open, and returning true keeps it from Qt's own
        // handling.
        happened->ignore();
        ask_to_end(listeners.close_button);
        return true;
      // Focus events go on to Qt after the listener, as the scene needs them too.
      case QEvent::FocusIn: tell(listeners.focus_changed, true); break;
      case QEvent::FocusOut: tell(listeners.focus_changed, false); break;
      case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*happened);
        if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) break;
        // A held key calls the listener once. Its repeats are swallowed like the first press, so
        // the scene sees neither.
        if (!key.isAutoRepeat()) tell(listeners.back_key);
        return true;
      }
      default: break;
    }
    return QQuickWindow::event(happened);
  }
};

}  // namespace

// The order of the members matters: `qt` comes first, because the engine and the view need an
// application, and they are destroyed in reverse.
class window::parts {
 public:
  explicit parts(display place) : qt(place), where(place) {}
  ~parts() {
    // Tasks and listeners go first, so that none is called while the rest is taken down. The scene
    // is deleted while its engine and window still exist.
    tasks.clear();
    view.listeners = {};
    delete scene;
  }

  /// Gives the window the chosen size and shape, as far as the display has room.
  void reshape() {
    QSize size = shape == orientation::portrait ? resolution.transposed() : resolution;
    if (where == display::offscreen) return view.resize(size);
    const QRect room = view.screen()->availableGeometry();
    // Shrinks but never enlarges, and keeps the proportions: with 1000 by 1000 available, 920 by
    // 920 may be used, so 1280 by 720 becomes 920 by 517.
    size.scale(size.boundedTo(room.size() * display_share), Qt::KeepAspectRatio);
    QRect place({}, size);
    place.moveCenter(room.center());
    view.setWindowStates(full_screen ? Qt::WindowFullScreen : Qt::WindowNoState);
    if (!full_screen) view.setGeometry(place);
  }

  toolkit qt;
  display where;
  QQmlEngine engine;
  listening_window view;
  QQuickItem* scene = nullptr;
  std::map<std::string, audio_player> players;
  scheduler tasks;
  QSize resolution = first_size;
  bool full_screen = false;
  orientation shape = orientation::landscape;
};

window::window(std::string_view title, display where) : parts_(std::make_unique<parts>(where)) {
  QQmlEngine& engine = parts_->engine;
  // The engine takes ownership of the provider. It must be added before the scene is loaded, since
  // the scene may ask for drawings at once.
  engine.addImageProvider("drawing", new drawing_provider);
  // The scene's files under "+software" take the place of their namesakes for that renderer.
  if (QQuickWindow::sceneGraphBackend() == "software") {
    (new QQmlFileSelector(&engine, &engine))->setExtraSelectors({"software"});
  }

  listening_window& view = parts_->view;
  view.setTitle(to_qt(title));
  view.setIcon(QIcon(":/icon.svg"));
  view.setColor(Qt::black);
  view.setMinimumSize(least_size);
  // Sized before the scene is made and shown after it, so the window never appears empty or at
  // another size.
  parts_->reshape();
  parts_->scene = instantiate(engine, "scene/Scene.qml", *view.contentItem());
  view.setVisible(true);
}

window::~window() = default;

node window::scene() const { return node(parts_->scene); }
scheduler& window::tasks() { return parts_->tasks; }
QQuickWindow& window::native() const { return parts_->view; }
void window::listen(window_listeners listeners) { parts_->view.listeners = std::move(listeners); }

audio_player& window::audio(const std::string& name) {
  // Makes the player on the first call for a name and returns the same one afterwards. The
  // reference stays valid as others are added, until the window goes.
  return parts_->players.try_emplace(name, parts_->where == display::desktop).first->second;
}

int window::run() {
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { asked_to_end = 1; });
  QElapsedTimer clock;
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frames, &QTimer::timeout, [&] {
    if (asked_to_end) {
      // Cleared first, so that one signal asks once and a later one can ask again. This tick steps
      // no tasks and leaves the clock running, so the next step covers its time too.
      asked_to_end = 0;
      return ask_to_end(parts_->view.listeners.end_signal);
    }
    // The measured time is passed on, not the nominal 16 ms: after a stall of 50 ms the tasks get
    // one step of 0.05 s.
    parts_->tasks.step(static_cast<double>(clock.restart()) / 1000);
  });
  clock.start();
  frames.start(frame_milliseconds);
  return QCoreApplication::exec();
}

device window::kind() const {
#if defined(Q_OS_ANDROID)
  return device::android;
#elif defined(Q_OS_IOS)
  return device::iphone;
#elif defined(Q_OS_WIN)
  return device::windows;
#else
  return device::other;
#endif
}

void window::quit(int exit_code) { QCoreApplication::exit(exit_code); }

// Settings are applied again and again; only a change may undo the size that the user chose.
void window::set_resolution(int width, int height, bool full_screen) {
  if (parts_->resolution == QSize(width, height) && parts_->full_screen == full_screen) return;
  parts_->resolution = {width, height};
  parts_->full_screen = full_screen;
  parts_->reshape();
}

void window::set_orientation(orientation shape) {
  // Stores the new shape and compares the old one in one go, so repeating a shape leaves the
  // user's window size alone.
  if (std::exchange(parts_->shape, shape) != shape) parts_->reshape();
}

void window::browse(std::string_view url) { QDesktopServices::openUrl(QUrl(to_qt(url))); }

std::filesystem::path default_data_folder(std::string_view name) {
  const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // UTF-16 carries any character of the folder's name over unchanged, whatever the system's narrow
  // encoding.
  return std::filesystem::path(shared.toStdU16String()) / name;
}

int scene_warnings() { return warnings; }

}  // namespace platform
