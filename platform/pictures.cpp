/*
 * Moves pictures between plain pixel arrays, QImage and the Qt Quick scene. A picture item rounds
 * the corners once, when it is given an image, and makes the texture later, when the scene is
 * drawn and the size on screen is known. The drawing provider renders SVG resources on request, in
 * a single colour if the id asks for one.
 */
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>

#include "platform/qt_support.h"

namespace platform {
namespace {

constexpr auto pixel_format = QImage::Format_ARGB32_Premultiplied;

QImage blank(QSize size) {
  // A new QImage holds arbitrary memory until it is filled.
  QImage image(size, pixel_format);
  image.fill(Qt::transparent);
  return image;
}

QImage with_round_corners(const QImage& image, qreal radius) {
  QImage rounded = blank(image.size());
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The image serves as the brush, so the smoothed edge of the rectangle fades its pixels out.
  painter.setBrush(image);
  painter.drawRoundedRect(image.rect(), radius, radius);
  return rounded;
}

}  // namespace

// Wraps the pixels without copying them: the picture must outlive the image, and painting on the
// image changes the picture.
QImage as_image(picture& pixels) {
  return {reinterpret_cast<uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
          pixel_format};
}

QImage as_image(const picture& pixels) {
  return {reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
          pixel_format};
}

picture to_picture(const QImage& image) {
  const QImage converted = image.convertedTo(pixel_format);
  const auto* first = reinterpret_cast<const std::uint32_t*>(converted.constBits());
  // At 32 bits a pixel the rows have no padding, so the whole image can be copied as one range.
  return {image.width(), image.height(), {first, first + image.width() * image.height()}};
}

void picture_item::show(const QImage& image) {
  // The radius is a share of the width: 0.1 of a picture 200 wide is 20.
  image_ = image.isNull() ? image : with_round_corners(image, rounding_ * image.width());
  uploaded_ = false;
  emit changed();
}

QSGNode* picture_item::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* drawn = static_cast<QSGImageNode*>(old);
  // A renderer samples only four pixels for each that it shows, which frays the lines of a picture
  // at less than half its size; so it is handed one that is already shrunk.
  const qreal pixels = density_ * window()->effectiveDevicePixelRatio();
  // At least one pixel, and never more than the image has: an item of 100 by 50 at ratio 2 and
  // density 1 asks for 200 by 100, and an image of 150 by 150 limits that to 150 by 100.
  const QSize fitted = (size() * pixels).toSize().expandedTo({1, 1}).boundedTo(image_.size());
  const bool stale = !uploaded_ || (drawn && drawn->texture()->textureSize() != fitted);
  if (stale) delete std::exchange(drawn, nullptr);
  uploaded_ = true;
  if (empty()) return nullptr;
  if (!drawn) {
    drawn = window()->createImageNode();
    drawn->setTexture(window()->createTextureFromImage(
        image_.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // Deleting the node then frees its texture too, which the replacement of a stale node relies
    // on.
    drawn->setOwnsTexture(true);
    drawn->setSourceRect(QRect({}, fitted));
    drawn->setFiltering(QSGTexture::Linear);
  }
  drawn->setRect(boundingRect());
  return drawn;
}

void picture_item::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // A mere move needs no new texture or rectangle.
  if (now.size() != before.size()) update();
}

QImage drawing_provider::requestImage(const QString& id, QSize* size, const QSize& wanted) {
  QSvgRenderer drawing(":/" + id.section('?', 0, 0));
  if (!drawing.isValid()) return {};
  QImage image = blank(wanted.isEmpty() ? drawing.defaultSize() : wanted);
  QPainter painter(&image);
  drawing.render(&painter);
  if (const QString ink = id.section('?', 1); !ink.isEmpty()) {
    // SourceIn keeps the alpha of what is drawn and replaces its colour, so an id ending in
    // "?ff0000" gives the same shapes in red.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor("#" + ink));
  }
  *size = image.size();
  return image;
}

}  // namespace platform
