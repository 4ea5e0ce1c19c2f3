#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/qt_support.h"

namespace platform {
namespace {

QPainterPath rounded(const QRectF& area, qreal radius) {
  QPainterPath path;
  if (area.isEmpty()) return path;
  radius = std::clamp(radius, qreal{0}, std::min(area.width(), area.height()) / 2);
  path.addRoundedRect(area, radius, radius);
  return path;
}

}  // namespace

box_item::box_item() {
  setFlag(ItemHasContents);
  connect(this, &box_item::changed, this, &QQuickItem::update);
  connect(&border_, &box_border::changed, this, &QQuickItem::update);
}

void box_item::set_gradient(QObject* gradient) {
  if (gradient_ == gradient) return;
  if (gradient_) disconnect(gradient_, nullptr, this, nullptr);
  gradient_ = gradient;
  // It says so when one of its stops changes.
  if (gradient_) connect(gradient_, SIGNAL(updated()), this, SLOT(update()));
  emit changed();
}

QBrush box_item::fill() const {
  const QQmlListReference stops(gradient_, "stops");
  if (!gradient_ || stops.count() == 0) return color_;
  // The scene's `Gradient.Horizontal` is Qt's; any other runs down.
  const bool horizontal = gradient_->property("orientation").toInt() == Qt::Horizontal;
  QLinearGradient shade(0, 0, horizontal ? width() : 0, horizontal ? 0 : height());
  for (qsizetype n = 0; n < stops.count(); ++n) {
    const QObject* stop = stops.at(n);
    shade.setColorAt(std::clamp(stop->property("position").toReal(), qreal{0}, qreal{1}),
                     stop->property("color").value<QColor>());
  }
  return shade;
}

void box_item::paint(QPainter& painter) const {
  // As a `Rectangle` is bordered: inside its bounds, the border in place of the fill, and the
  // corners of what it holds rounded less by its width.
  const QRectF bounds = boundingRect();
  const qreal shorter = std::min(width(), height());
  const qreal radius = std::min(radius_, shorter / 2);
  const QPainterPath outline = rounded(bounds, radius);
  painter.setRenderHint(QPainter::Antialiasing);
  if (border_.color.alpha() == 0 || border_.width <= 0) return painter.fillPath(outline, fill());
  // The border under the whole outline, and the fill in the place of what the border holds: so a
  // pixel on the outer edge mixes the border only with what lies behind the box, and one on the
  // inner edge the border only with the fill, with nothing between them showing through.
  const qreal edge = std::min(border_.width, shorter / 2);
  painter.fillPath(outline, border_.color);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillPath(rounded(bounds.adjusted(edge, edge, -edge, -edge), radius - edge), fill());
}

QSGNode* box_item::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* drawn = static_cast<QSGImageNode*>(old);
  // A hidden box keeps no picture, or the hidden screens would hold one for each of their boxes.
  if (!painted() || !isVisible() || width() <= 0 || height() <= 0) {
    delete drawn;
    held_ = 0;
    return nullptr;
  }
  // Painted on the whole pixels of the window that it covers now, and shown on them one to one.
  // Moved later by a fraction of a pixel, it is shown whole all the same, a little aside.
  const qreal ratio = window()->effectiveDevicePixelRatio();
  const QTransform placed = itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
  const QRect pixels = placed.mapRect(boundingRect()).toAlignedRect();
  QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setTransform(placed * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
  paint(painter);
  painter.end();
  held_ = picture.width() * picture.height();
  if (!drawn) {
    drawn = window()->createImageNode();
    drawn->setOwnsTexture(true);
    drawn->setFiltering(QSGTexture::Nearest);
  }
  drawn->setTexture(window()->createTextureFromImage(picture));
  drawn->setSourceRect(picture.rect());
  drawn->setRect(placed.inverted().mapRect(QRectF(pixels)));
  return drawn;
}

void box_item::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  // Shown again, with what holds it or alone, it is painted again; hidden, it lets its picture go.
  if (change == ItemVisibleHasChanged) update();
}

void box_item::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

}  // namespace platform
