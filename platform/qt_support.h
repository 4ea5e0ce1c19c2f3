#pragma once

// Shared by the platform layer's own sources; no other layer can include it.

#include <cmath>
#include <string_view>

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QString>

#include "platform/core/picture.h"

class QPainter;

namespace platform {

inline QString to_qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The picture's own memory, for Qt to read or to paint on.
QImage as_image(const picture& pixels);
QImage as_image(picture& pixels);
picture to_picture(const QImage& image);

/// Makes every compiled-in resource readable by Qt as "qrc:/<path>". Call it once.
void mount_resources();

/// A new object made from the QML resource at `path`, as a child of `parent`.
QQuickItem* instantiate(QQmlEngine& engine, std::string_view path, QQuickItem& parent);

/// Lets the lists at and below `item` place their children now, rather than before the next frame.
void settle_layout(QQuickItem& item);

/// The scene type `Picture`: pixels handed over by the program, stretched over the item.
class picture_item : public QQuickItem {
  Q_OBJECT
  /// The radius of the corners, as a share of the width.
  Q_PROPERTY(qreal rounding MEMBER rounding_ NOTIFY changed)
  /// Pixels of the window to one unit of the item.
  Q_PROPERTY(qreal density MEMBER density_ NOTIFY changed)
  Q_PROPERTY(bool empty READ empty NOTIFY changed)

 public:
  picture_item() {
    setFlag(ItemHasContents);
    connect(this, &picture_item::changed, this, &QQuickItem::update);
  }

  void show(const QImage& image);
  const QImage& image() const { return image_; }
  bool empty() const { return image_.isNull(); }

 signals:
  void changed();

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

  QImage image_;
  qreal rounding_ = 0;
  qreal density_ = 1;
  bool uploaded_ = false;
};

/// The border of a `PaintedBox`, which the scene sets as `border.color` and `border.width`.
class box_border : public QObject {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
  Q_PROPERTY(qreal width MEMBER width NOTIFY changed)

 public:
  QColor color = Qt::transparent;
  qreal width = 1;

 signals:
  void changed();
};

/// The scene type `PaintedBox`: a rectangle, perhaps rounded, shaded and bordered, as a `Rectangle`
/// of the scene is, but painted in one piece. The software renderer draws a `Rectangle` in parts,
/// its corners, its edges and its middle, and rounds each to the pixel on its own, so that at a
/// zoom by a fraction they leave a row or a column out or draw it twice. It paints only at such a
/// zoom, for the software renderer.
class box_item : public QQuickItem {
  Q_OBJECT
  /// Units of the window to one unit of the box, through every zoom above it.
  Q_PROPERTY(qreal zoom MEMBER zoom_ NOTIFY changed)
  /// Pixels of the display to one unit of the window.
  Q_PROPERTY(qreal ratio MEMBER ratio_ NOTIFY changed)
  Q_PROPERTY(bool painted READ painted NOTIFY changed)
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
  /// A `Gradient`, which takes the place of the colour.
  Q_PROPERTY(QObject* gradient READ gradient WRITE set_gradient NOTIFY changed)
  Q_PROPERTY(platform::box_border* border READ border CONSTANT)

 public:
  box_item();

  /// At a whole zoom the parts of a `Rectangle` meet. They are rounded to units of the window,
  /// which may be a pixel and a half each, so the zoom must be whole in both.
  bool painted() const { return !whole(zoom_ * ratio_) || !whole(zoom_); }
  QObject* gradient() const { return gradient_; }
  void set_gradient(QObject* gradient);
  box_border* border() { return &border_; }
  /// How many pixels its picture holds, if it has one.
  qsizetype held() const { return held_; }

 signals:
  void changed();

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QBrush fill() const;
  void paint(QPainter& painter) const;

  static bool whole(qreal zoom) { return std::abs(zoom - std::round(zoom)) <= 1e-6; }

  qreal zoom_ = 1;
  qreal ratio_ = 1;
  qreal radius_ = 0;
  QColor color_ = Qt::white;
  QPointer<QObject> gradient_;
  box_border border_;
  qsizetype held_ = 0;
};

/// Serves "image://drawing/<resource>" and "image://drawing/<resource>?RRGGBB": an SVG resource,
/// drawn at the size asked for, in its own colours or all in the one given. Colouring it here needs
/// no shader, so the software renderer shows it too.
class drawing_provider final : public QQuickImageProvider {
 public:
  drawing_provider() : QQuickImageProvider(Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override;
};

}  // namespace platform
