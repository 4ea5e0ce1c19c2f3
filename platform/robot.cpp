/*
 * Plays a user to a window by sending it synthetic events and by moving its time on frame by
 * frame. An action on a node first aims the shared pointer at it, which settles the layout,
 * scrolls and sends a mouse move; what follows happens at that point until something moves it.
 * Tasks and animations advance in `step` alone, by the same frame length, whatever the real time.
 * Stepping draws nothing: pending changes are drawn when Qt's events are processed, as `draw`,
 * `screenshot`, `resize` and each touch do.
 */
#include "platform/robot.h"

#include <cmath>
#include <stdexcept>

#include <qtestsupport_gui.h>
#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQuickWindow>

#include "platform/core/text.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

// A double, because `1 / frames_per_second` would be 0 in whole numbers.
constexpr double frames_per_second = 60;
constexpr int wheel_notch = 120;
constexpr int moves_of_a_drag = 12;

/// The time of the scene's animations, which passes with the robot's frames alone.
class stepped_clock final : public QAnimationDriver {
 public:
  void step() {
    ++frames_;
    if (isRunning()) advance();
  }
  // Worked out from the frame count, not summed from rounded steps, so that errors don't pile up:
  // frames 1, 2 and 3 fall at 17, 33 and 50 ms, and frame 60 at 1000 ms.
  qint64 now() const { return std::llround(frames_ * 1000 / frames_per_second); }
  qint64 elapsed() const override { return now() - started_at_; }

 private:
  void start() override {
    // The frame count runs on while no animation does, so each start notes its own origin and
    // `elapsed` begins at 0 again.
    started_at_ = now();
    QAnimationDriver::start();
  }

  int frames_ = 0;
  qint64 started_at_ = 0;
};

// Parents come before their children. A visitor that returns early doesn't stop the descent, so
// each visitor must test every item for itself.
template <class Visit>
void walk(QQuickItem& item, const Visit& visit) {
  visit(item);
  for (QQuickItem* child : item.childItems()) walk(*child, visit);
}

// Goes from the innermost flickable outwards and maps the target afresh for each, since scrolling
// an inner one has moved it. In a view 400 high, a target from 450 to 490 gives a shift of 90, one
// that starts at -30 gives -30, and one that fits gives 0.
void scroll_into_view(const QQuickItem& target) {
  for (QQuickItem* view = target.parentItem(); view; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable")) continue;
    const QRectF place = target.mapRectToItem(view, target.boundingRect());
    const qreal shift =
        place.top() < 0 ? place.top() : std::max(0., place.bottom() - view->height());
    view->setProperty("contentY", view->property("contentY").toReal() + shift);
  }
}

// The slack forgives small differences of measure: in a label 100 wide, text of 102 passes and
// text of 103 is clipped. Height counts from the second line on, so a single line taller than its
// item is no fault.
bool is_clipped(const QQuickItem& label) {
  constexpr qreal slack = 2;
  return label.property("truncated").toBool() ||
         label.property("contentWidth").toReal() > label.width() + slack ||
         (label.property("lineCount").toInt() > 1 &&
          label.property("contentHeight").toReal() > label.height() + slack);
}

}  // namespace

// Holds what the actions share. `pointer` outlives each call, which is how `release` lands where
// the press or the drag left it. The window is held by reference and must outlive the robot.
class robot::parts {
 public:
  explicit parts(window& played) : target(played), view(played.native()) {
    clock.install();
    // The clock is the connection's context, so the counting ends when the clock is destroyed.
    QObject::connect(&view, &QQuickWindow::afterRendering, &clock, [this] { ++repaints; });
  }

  /// Delivers what is waiting, without the timer that would draw a frame.
  static void flush() {
    QCoreApplication::sendPostedEvents();
    // Outside the event loop the plain call leaves `deleteLater` objects alone, so their deletion
    // has to be asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void settle() { settle_layout(*view.contentItem()); }

  // The order matters: the layout must be settled before the target's place can be trusted, and
  // the place is taken after scrolling, which moves it. For a target 200 wide, `across` = 0.25
  // aims 50 units from its left edge, at half its height.
  void aim(const node& at, float across = 0.5f) {
    if (!at.shown()) throw std::runtime_error(cat("\"", at.name(), "\" is hidden"));
    settle();
    scroll_into_view(at.item());
    pointer = at.item().mapToScene({at.width() * across, at.height() / 2});
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  }

  void send(QEvent&& event) {
    QCoreApplication::sendEvent(&view, &event);
    flush();
  }

  void send_input(QInputEvent&& event) {
    // Stamped with the stepped time, so the gap between two inputs is counted in frames, not in
    // real time. The 1 keeps the stamp from being 0 before the first frame.
    event.setTimestamp(static_cast<quint64>(clock.now()) + 1);
    send(std::move(event));
  }

  // `held` is the state after the event: a press includes its button, a release no longer does,
  // and a move has no changed button.
  void mouse(QEvent::Type type, Qt::MouseButton changed, Qt::MouseButtons held) {
    send_input(QMouseEvent(type, pointer, pointer, view.mapToGlobal(pointer), changed, held, {}));
  }

  /// Qt hands on a finger's moves only as it draws.
  void touch(QEventPoint::State state) {
    // Made once per process and shared by all robots. The same device and point id 0 in every call
    // let Qt join press, moves and release into one gesture.
    static const QPointingDevice* const screen = QTest::createTouchDevice();
    qt_handleTouchEvent(&view, screen, {QEventPoint(0, state, pointer, view.mapToGlobal(pointer))});
    QCoreApplication::processEvents();
  }

  window& target;
  QQuickWindow& view;
  stepped_clock clock;
  QPointF pointer;
  int repaints = 0;
};

robot::robot(window& target) : parts_(std::make_unique<parts>(target)) {
  QCoreApplication::processEvents();
}

robot::~robot() = default;

void robot::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Tasks come first, then the animations, then the events that both have posted, so the next
    // frame starts with nothing waiting.
    parts_->target.tasks().step(1 / frames_per_second);
    parts_->clock.step();
    parts::flush();
  }
}

// Rounds up to whole frames: 0.02 s is 1.2 frames, so 2 pass. Zero or less lets none pass.
void robot::wait(double seconds) { step(static_cast<int>(std::ceil(seconds * frames_per_second))); }

void robot::click(const node& target) {
  press(target);
  release();
}

void robot::press(const node& target, float across) {
  parts_->aim(target, across);
  parts_->mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
}

void robot::release() { parts_->mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }

void robot::hover(const node& target) { parts_->aim(target); }

void robot::drag(const node& target, float right, float down) {
  press(target);
  // A frame passes before each move, so a drag takes 12 frames, or 0.2 s. A distance of 120 is
  // covered in moves of 10.
  for (int move = 0; move < moves_of_a_drag; ++move) {
    step();
    parts_->pointer += QPointF(right, down) / moves_of_a_drag;
    parts_->mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
  }
  release();
}

// Unlike `drag`, this lets no stepped time pass; Qt's events are processed after each touch
// instead.
void robot::swipe(const node& target, float right, float down) {
  parts_->aim(target);
  parts_->touch(QEventPoint::Pressed);
  for (int move = 0; move < moves_of_a_drag; ++move) {
    parts_->pointer += QPointF(right, down) / moves_of_a_drag;
    parts_->touch(QEventPoint::Updated);
  }
  parts_->touch(QEventPoint::Released);
}

void robot::wheel(const node& target, int notches) {
  parts_->aim(target);
  const QPointF at = parts_->pointer;
  // Qt counts a turn that scrolls up as positive, hence the minus: 2 notches down are sent as
  // -240.
  parts_->send_input(QWheelEvent(at, parts_->view.mapToGlobal(at), {}, {0, -notches * wheel_notch},
                                 Qt::NoButton, {}, Qt::NoScrollPhase, false));
}

void robot::type(const node& field, std::string_view text) {
  click(field);
  // Without this check the text would replace that of whichever other field has the focus.
  if (!field.item().hasActiveFocus()) throw std::runtime_error("the input field took no focus");
  type(text);
}

void robot::type(std::string_view text) {
  QQuickItem* focused = parts_->view.activeFocusItem();
  if (!focused) return;
  // Selecting all and deleting empties the field, so an empty `text` just clears it. The new text
  // is then committed straight to the focused item, which spares finding a key for each character.
  parts_->send_input(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier));
  parts_->send_input(QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, {}));
  QInputMethodEvent typed;
  typed.setCommitString(to_qt(text));
  QCoreApplication::sendEvent(focused, &typed);
}

void robot::press_back_key() {
  parts_->send_input(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
}

void robot::change_focus(bool has_focus) {
  parts_->send(QFocusEvent(has_focus ? QEvent::FocusIn : QEvent::FocusOut));
}

void robot::press_close_button() { parts_->send(QCloseEvent()); }

void robot::resize(int width, int height) {
  parts_->view.resize(width, height);
  QCoreApplication::processEvents();
}

region robot::place(const node& target) {
  parts_->settle();
  const QQuickItem& item = target.item();
  const QRectF drawn = item.mapRectToScene(item.boundingRect());
  // Scene units become pixels here: at a ratio of 1.5, a left edge at 100 is reported as 150.
  const qreal pixels = parts_->view.devicePixelRatio();
  return {static_cast<float>(drawn.left() * pixels), static_cast<float>(drawn.top() * pixels),
          static_cast<float>(drawn.right() * pixels), static_cast<float>(drawn.bottom() * pixels)};
}

picture robot::screenshot() {
  QCoreApplication::processEvents();
  return to_picture(parts_->view.grabWindow());
}

void robot::save_screenshot(const std::filesystem::path& png) {
  QCoreApplication::processEvents();
  // No format is named, so Qt takes it from the file's suffix; the path must end in one that Qt
  // can write.
  if (!parts_->view.grabWindow().save(to_qt(png.string()))) {
    throw std::runtime_error(cat("cannot write ", png.string()));
  }
}

void robot::draw() { QCoreApplication::processEvents(); }

int robot::repaints() const { return parts_->repaints; }

int robot::objects() const {
  // Counts descendants by QObject ownership, at any depth and without the window itself. That tree
  // can differ from the tree of visual parents that `walk` follows.
  return static_cast<int>(parts_->view.findChildren<QObject*>().size());
}

long robot::picture_pixels() const {
  long held = 0;
  walk(*parts_->view.contentItem(), [&](QQuickItem& item) {
    if (const auto* box = qobject_cast<const box_item*>(&item)) held += box->held();
  });
  return held;
}

std::vector<node> robot::controls(const node& within) const {
  std::vector<node> found;
  walk(within.item(), [&](QQuickItem& item) {
    if (!item.isVisible()) return;
    // `isValid` asks whether the item has the property at all; its value plays no part.
    if (item.property("interactable").isValid() || item.inherits("QQuickTextInput") ||
        item.inherits("QQuickSlider")) {
      found.emplace_back(&item);
    }
  });
  return found;
}

std::vector<std::string> robot::clipped_labels() {
  // Sizes may be out of date until the lists have placed their children.
  parts_->settle();
  std::vector<std::string> texts;
  walk(*parts_->view.contentItem(), [&](const QQuickItem& item) {
    if (item.inherits("QQuickText") && item.isVisible() && is_clipped(item)) {
      texts.push_back(item.property("text").toString().toStdString());
    }
  });
  return texts;
}

}  // namespace platform
