/*
 * Carries out the operations of scene handles on Qt Quick items. Nearly every operation first goes
 * through item(), which throws once the object is gone. What QML declares is reached by name: read
 * and write for properties, bind for signals, and each refuses with the object's name when the
 * property or signal does not exist. Searches and lists share one rule, that unnamed items are
 * transparent and named ones are borders. Sizes that depend on layout are asked for only after the
 * pending layout has been carried out.
 */
#include "platform/node.h"

#include <algorithm>
#include <stdexcept>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include "platform/core/log.h"
#include "platform/core/markup.h"
#include "platform/core/text.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

/// Where a label remembers the text that it was given, before it became styled text.
constexpr const char* given_text = "given_text";

/// Runs an action when a signal of its parent fires. QML declares those signals, so they can be
/// reached by name only.
class relay final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Empty when the action has been taken away; the signal then stays connected and does nothing.
  node::action work;

 public slots:
  void fire() {
    // A copy, because an action may replace itself.
    if (const node::action running = work) swallow("a control's action", running);
  }
};

[[noreturn]] void refuse(const QQuickItem& item, std::string_view problem) {
  throw std::out_of_range(cat("scene object \"", item.objectName().toStdString(), "\" ", problem));
}

QVariant read(const QQuickItem& item, const char* property) {
  QVariant value = item.property(property);
  if (!value.isValid()) refuse(item, cat("has no ", property));
  return value;
}

color to_color(const QColor& qt) {
  // QRgb keeps alpha in its top byte, and the shifts move it to the bottom: 0x80112233 becomes
  // 0x11223380.
  const QRgb argb = qt.rgba();
  return color::from_hex(argb << 8 | argb >> 24);
}

/// The border of a box, which is an object of its own.
const QObject& border_of(const QQuickItem& box) {
  const auto* border = read(box, "border").value<QObject*>();
  if (!border) refuse(box, "has no border");
  return *border;
}

void write(QQuickItem& item, const char* property, const QVariant& value) {
  const QMetaObject& type = *item.metaObject();
  // An unknown name has index -1, which yields an invalid property whose write fails.
  // QObject::setProperty would instead quietly add a dynamic property, and a misspelt name would
  // go unnoticed.
  if (!type.property(type.indexOfProperty(property)).write(&item, value)) {
    refuse(item, cat("has no ", property));
  }
}

// A relay is a direct child of its item and bears the signal's signature as its object name, so an
// item has at most one for each signal.
relay* find_relay(const QQuickItem& item, const char* signal) {
  return item.findChild<relay*>(QString::fromLatin1(signal), Qt::FindDirectChildrenOnly);
}

void bind(QQuickItem& item, const char* signal, node::action work) {
  relay* bound = find_relay(item, signal);
  if (!bound) {
    const QMetaObject& type = *item.metaObject();
    const int index = type.indexOfSignal(signal);
    if (index < 0) refuse(item, cat("has no ", signal));
    bound = new relay(&item);
    bound->setObjectName(QString::fromLatin1(signal));
    const QMetaObject& own = relay::staticMetaObject;
    QObject::connect(&item, type.method(index), bound, own.method(own.indexOfSlot("fire()")));
  }
  // An existing relay only gets new work. Connecting again would run the action twice for one
  // signal.
  bound->work = std::move(work);
}

// Searches depth first and returns the first match. It descends through unnamed items only, so
// "Text" does not find the one inside "bt0"; that takes the path "bt0/Text".
QQuickItem* named_child(const QQuickItem& item, const QString& name) {
  for (QQuickItem* child : item.childItems()) {
    const QString own = child->objectName();
    if (own == name) return child;
    if (!own.isEmpty()) continue;
    if (QQuickItem* inside = named_child(*child, name)) return inside;
  }
  return nullptr;
}

void collect_named(const QQuickItem& item, std::vector<node>& found) {
  for (QQuickItem* child : item.childItems()) {
    if (child->objectName().isEmpty()) {
      collect_named(*child, found);
    } else {
      found.emplace_back(child);
    }
  }
}

bool is_input(const QQuickItem& item) { return item.inherits("QQuickTextInput"); }

/// A template is compiled once and kept by its engine.
QQmlComponent& component(QQmlEngine& engine, std::string_view path) {
  const QString name = to_qt(path);
  auto* known = engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly);
  if (!known) {
    known = new QQmlComponent(&engine, QUrl("qrc:/" + name), &engine);
    known->setObjectName(name);
  }
  // A template that failed to compile is kept as well, so each later use throws the same message.
  if (!known->isReady()) {
    throw std::runtime_error(known->errorString().simplified().toStdString());
  }
  return *known;
}

}  // namespace

QQuickItem* instantiate(QQmlEngine& engine, std::string_view path, QQuickItem& parent) {
  QQmlComponent& pattern = component(engine, path);
  auto* made = qobject_cast<QQuickItem*>(pattern.beginCreate(engine.rootContext()));
  if (!made) throw std::runtime_error(cat(path, " makes no scene object"));
  // Before its bindings run, so that they may rely on a parent.
  made->setParent(&parent);
  // The two parents differ: the QObject parent deletes the object with itself, while the parent
  // item determines where it is drawn and whether childItems lists it.
  made->setParentItem(&parent);
  pattern.completeCreate();
  return made;
}

// Does now the layout work that Qt would put off until the next frame. Children come first, since
// a parent's size may depend on theirs.
void settle_layout(QQuickItem& item) {
  for (QQuickItem* child : item.childItems()) settle_layout(*child);
  item.ensurePolished();
}

// Shared by all copies of a handle. The QPointer becomes null by itself when Qt deletes the item.
struct node::link {
  QPointer<QQuickItem> item;
};

node::node(QQuickItem* item) : link_(item ? std::make_shared<link>(item) : nullptr) {}

// An item outside a window counts as gone too. That is how a destroyed object vanishes for its
// handles before it is really deleted.
node::operator bool() const { return link_ && link_->item && link_->item->window(); }

bool node::operator==(const node& other) const {
  // Two handles without a living object are equal, whatever they once pointed to.
  return *this && other ? link_->item == other.link_->item : !*this && !other;
}

QQuickItem& node::item() const {
  if (!*this) throw std::out_of_range("a scene object that is gone was used");
  return *link_->item;
}

std::string node::name() const { return item().objectName().toStdString(); }

node node::try_find(std::string_view path) const {
  QQuickItem* at = &item();
  for (const QString& step : to_qt(path).split('/')) {
    // After a miss the remaining steps are skipped, and the result is an empty handle.
    if (at) at = named_child(*at, step);
  }
  return node(at);
}

node node::find(std::string_view path) const {
  node found = try_find(path);
  if (!found) refuse(item(), cat("holds no \"", path, "\""));
  return found;
}

node node::parent() const {
  QQuickItem* above = item().parentItem();
  while (above && above->objectName().isEmpty()) above = above->parentItem();
  return node(above);
}

std::vector<node> node::children() const {
  std::vector<node> found;
  collect_named(item(), found);
  return found;
}

node node::add(std::string_view pattern, std::string_view name) const {
  const std::string path = cat("scene/templates/", pattern, ".qml");
  QQuickItem* made = instantiate(*qmlEngine(&item()), path, item());
  // The name is set after creation is complete, so bindings in the template first run without it.
  made->setObjectName(to_qt(name.empty() ? pattern : name));
  return node(made);
}

void node::attach_to(const node& new_parent) const {
  QQuickItem& moved = item();
  QQuickItem& holder = new_parent.item();
  moved.setParent(&holder);
  moved.setParentItem(&holder);
  // Setting the parent that an item already has changes nothing, not even the order, so a move to
  // the end has to be asked for. The list cannot be empty here: it holds at least the moved item.
  if (QQuickItem* last = holder.childItems().back(); last != &moved) moved.stackAfter(last);
}

void node::destroy() const {
  QQuickItem& doomed = item();
  // Leaving the scene takes the item out of its window, and so out of reach, at once. The deletion
  // itself waits for the event loop, so the relay whose action may be running now survives until
  // that action returns.
  doomed.setParentItem(nullptr);
  doomed.deleteLater();
}

void node::destroy_children() const {
  // The list is a finished copy, so removing the children does not disturb the loop.
  for (const node& child : children()) child.destroy();
}

void node::show(bool on) const {
  QQuickItem& object = item();
  // Only the change from hidden to visible calls off a press. Most objects need not declare
  // "modal": a missing property reads as false here, where read() would throw.
  if (on && !object.isVisible() && object.property("modal").toBool()) {
    if (QQuickItem* pressed = object.window()->mouseGrabberItem()) pressed->ungrabMouse();
  }
  object.setVisible(on);
}

bool node::shown() const { return item().isVisible(); }

void node::set_color(color tint) const {
  write(item(), "tint", QColor(tint.red, tint.green, tint.blue, tint.alpha));
}

color node::tint() const { return to_color(read(item(), "tint").value<QColor>()); }

color node::fill() const { return to_color(read(item(), "color").value<QColor>()); }

color node::border_color() const {
  return to_color(border_of(item()).property("color").value<QColor>());
}

float node::border_width() const {
  return static_cast<float>(border_of(item()).property("width").toReal());
}

void node::set_picture(const picture& pixels) const {
  auto* frame = qobject_cast<picture_item*>(&item());
  if (!frame) refuse(item(), "shows no picture");
  // The product is widened before it is multiplied, so large sizes cannot overflow an int. The
  // count has to match, because the image made from these pixels trusts width and height.
  if (std::ssize(pixels.pixels) != std::ptrdiff_t{pixels.width} * pixels.height) {
    refuse(item(), "was given a malformed picture");
  }
  frame->show(as_image(pixels));
}

picture node::shown_picture() const {
  const auto* frame = qobject_cast<picture_item*>(&item());
  if (!frame) refuse(item(), "shows no picture");
  return to_picture(frame->image());
}

void node::play(std::string_view state) const {
  // Writing the value that a property already has triggers no change, so it is emptied first;
  // otherwise playing the same state twice would not start it again.
  write(item(), "animation", QString());
  write(item(), "animation", to_qt(state));
}

std::string node::animation() const { return read(item(), "animation").toString().toStdString(); }

float node::x() const { return static_cast<float>(item().x()); }
float node::y() const { return static_cast<float>(item().y()); }
float node::width() const { return static_cast<float>(item().width()); }
float node::height() const { return static_cast<float>(item().height()); }
void node::set_position(float x, float y) const { item().setPosition({x, y}); }
void node::set_width(float width) const { item().setWidth(width); }
void node::set_height(float height) const { item().setHeight(height); }

float node::preferred_width() const {
  settle_layout(item());
  return static_cast<float>(item().implicitWidth());
}

float node::preferred_height() const {
  settle_layout(item());
  return static_cast<float>(item().implicitHeight());
}

void node::set_text(std::string_view text) const {
  QQuickItem& label = item();
  if (is_input(label)) return write(label, "text", to_qt(text));
  const QByteArray given(text.data(), static_cast<qsizetype>(text.size()));
  // Setting the same text again costs neither a conversion nor a new layout. The text is
  // remembered only after the write, so a refused one leaves no trace.
  if (label.property(given_text) == given) return;
  write(label, "text", to_qt(styled_text(text)));
  label.setProperty(given_text, given);
}

std::string node::text() const {
  // An input method may still be holding the last word back.
  if (item().hasActiveFocus()) QGuiApplication::inputMethod()->commit();
  const QVariant given = item().property(given_text);
  // A label's own property holds markup, such as "a&lt;b" for "a<b", so the remembered text is
  // preferred. Input fields, and labels whose text came from QML, have none remembered.
  return given.isValid() ? given.toByteArray().toStdString()
                         : read(item(), "text").toString().toStdString();
}

float node::measure(std::string_view plain) const {
  const QFontMetricsF metrics(read(item(), "font").value<QFont>());
  return static_cast<float>(metrics.horizontalAdvance(to_qt(plain)));
}

void node::on_click(action work) const { bind(item(), "activated()", std::move(work)); }
void node::on_press(action work) const { bind(item(), "pushed()", std::move(work)); }
void node::on_release(action work) const { bind(item(), "letGo()", std::move(work)); }

void node::click() const {
  relay* bound = find_relay(item(), "activated()");
  if (bound && shown() && interactable()) bound->fire();
}

void node::set_interactable(bool on) const { write(item(), "interactable", on); }
bool node::interactable() const { return read(item(), "interactable").toBool(); }

void node::set_value(float value) const { write(item(), "value", value); }
float node::value() const { return read(item(), "value").toFloat(); }

void node::on_slide(std::function<void(float)> work) const {
  // An empty function must clear the action here; wrapped in the lambda below, it would be called
  // and throw at each move.
  if (!work) return bind(item(), "moved()", {});
  bind(item(), "moved()", [slider = *this, work = std::move(work)] { work(slider.value()); });
}

float node::overflow() const {
  settle_layout(item());
  return std::max(0.f, read(item(), "contentHeight").toFloat() - height());
}

void node::scroll_to(float position) const {
  // Position runs upward and contentY downward. With content of 500 in a view of 200, the overflow
  // is 300, and position 0.25 gives 0.75 * 300 = 225.
  write(item(), "contentY", (top - position) * overflow());
}

float node::scroll_position() const {
  const float hidden = overflow();
  const float passed = read(item(), "contentY").toFloat();
  // A view stops on whole pixels, and so may fall just short of its end.
  if (hidden == 0 || hidden - passed < 1) return bottom;
  // A view pulled beyond its start has a negative contentY, which would give more than `top`.
  return std::min(top - passed / hidden, top);
}

}  // namespace platform

#include "node.moc"
