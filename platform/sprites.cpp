/*
 * Cuts an SVG sheet into elements by plain text search, rasterises a group when it is first needed
 * and blends the result over pictures. The constructor indexes the elements by id as views into
 * the resource's text, so that text must outlive the atlas. `plate_of` turns a group into a plate
 * once and keeps it, and drawing then touches just the pixels that show. Small helpers make,
 * combine and save pictures.
 */
#include "platform/sprites.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>

#include "platform/core/resources.h"
#include "platform/qt_support.h"

namespace platform {

namespace {

constexpr auto nowhere = std::string_view::npos;

/// Where the first `mark` at or after `from` ends.
std::size_t past(std::string_view text, std::string_view mark, std::size_t from) {
  const std::size_t found = text.find(mark, from);
  if (found == nowhere) throw std::runtime_error("a sprite atlas lacks " + std::string(mark));
  return found + mark.size();
}

/// The text from `from` up to the next `end`.
std::string_view up_to(std::string_view text, std::size_t from, std::string_view end) {
  // `past` gives the end of the mark, so its length is taken off again: from 1 up to a space, "<g
  // id=" yields "g".
  return text.substr(from, past(text, end, from) - end.size() - from);
}

/// Qt shares out every fill among the threads of its pool, which for hundreds of thin strands
/// costs far more than it saves. It does not when it is called from that pool, so `work` runs there
/// while the caller waits.
void without_parallel_fills(const std::function<void()>& work) {
  // `work` may use the caller's locals, as the caller is blocked until the release. Don't call
  // this from a thread of the pool: with no other thread free, it would wait for ever.
  QSemaphore done;
  QThreadPool::globalInstance()->start([&] {
    work();
    done.release();
  });
  done.acquire();
}

/// One premultiplied pixel over another, two channels at a time.
std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
  constexpr std::uint32_t pair = 0x00ff00ff;
  const auto through = [clear = 255 - (top >> 24)](std::uint32_t channels) {
    // Divides by 255 with rounding but without a division: a channel of 200 under an alpha of 128
    // gives 200 * 127 + 128 = 25528, then (25528 + 99) >> 8 = 100. Each product fits in 16 bits,
    // so the two channels don't mix.
    const std::uint32_t product = (channels & pair) * clear + 0x00800080;
    return (product + (product >> 8 & pair)) >> 8 & pair;
  };
  // The sum can't carry into the next channel as long as no channel of `top` exceeds its alpha,
  // which premultiplied pixels guarantee.
  return top + (through(bottom) | through(bottom >> 8) << 8);
}

}  // namespace

sprite_atlas::sprite_atlas(std::string_view name, int size) : size_(size) {
  const std::string_view text = resource(std::string(name) + ".svg");
  opening_tag_ = text.substr(0, past(text, ">", past(text, "<svg", 0)));
  constexpr std::string_view id = "id=\"";
  for (std::size_t at = text.find(id); at != nowhere;) {
    const std::size_t start = text.rfind('<', at);
    // An element ends at the first closing tag of its own name, so it must not contain another of
    // that name: a group within a group would cut the outer one short. The search goes on after
    // the end, so ids inside an element are not indexed.
    const std::size_t end = past(text, "</" + std::string(up_to(text, start + 1, " ")) + ">", at);
    elements_[up_to(text, at + id.size(), "\"")] = text.substr(start, end - start);
    at = text.find(id, end);
  }
}

bool sprite_atlas::prepare(const std::string& sprite) {
  // A name that the atlas lacks gets its empty plates too, so a second call for it returns false.
  if (plates_.contains(sprite)) return false;
  for (const char* suffix : {"-under", "", "-over"}) plate_of(sprite + suffix);
  return true;
}

void sprite_atlas::draw(const std::string& sprite, const tint& change, picture& target) {
  // Runs are offsets into the flat pixel array, so with another width every row would be shifted
  // against the last.
  if (target.width != size_) throw std::invalid_argument("the picture is not as wide as the atlas");
  plate_of(sprite + "-under").paint({}, target);
  plate_of(sprite).paint(change, target);
  plate_of(sprite + "-over").paint({}, target);
}

const sprite_atlas::plate& sprite_atlas::plate_of(const std::string& group) {
  if (const auto known = plates_.find(group); known != plates_.end()) return known->second;
  // The right side is worked out first, so a rasterisation that throws leaves no entry behind. A
  // map keeps its elements in place, so references to earlier plates stay good.
  return plates_[group] = has(group) ? rasterize(elements_.at(group)) : plate{};
}

/// A document of just one group and the gradients that it uses.
std::string sprite_atlas::document_of(std::string_view group) const {
  constexpr std::string_view link = "url(#";
  // A set, so that a gradient used twice is included once. Links are looked for in the group
  // alone, not in the gradients themselves.
  std::set<std::string_view> gradients;
  for (std::size_t at = group.find(link); at != nowhere; at = group.find(link, at + 1)) {
    gradients.insert(up_to(group, at + link.size(), ")"));
  }
  std::string document(opening_tag_);
  for (const std::string_view id : gradients) document += elements_.at(id);
  return document.append(group).append("</svg>");
}

sprite_atlas::plate sprite_atlas::rasterize(std::string_view group) const {
  QSvgRenderer renderer(QByteArray::fromStdString(document_of(group)));
  if (!renderer.isValid()) throw std::runtime_error("a sprite is not valid SVG");
  picture sheet = blank_picture(size_, size_);
  without_parallel_fills([&] {
    QImage image = as_image(sheet);
    QPainter painter(&image);
    renderer.render(&painter);
  });

  plate result;
  const auto begin = sheet.pixels.begin(), end = sheet.pixels.end();
  const auto visible = [](std::uint32_t pixel) { return pixel != 0; };
  // Pixels 0, 0, 5, 7, 0, 9 become the runs {2, 2} and {5, 1} with the pixels 5, 7, 9. A run may
  // go on from the end of one row into the next.
  for (auto first = std::find_if(begin, end, visible); first != end;) {
    const auto last = std::find_if_not(first, end, visible);
    result.runs.push_back(
        {static_cast<std::uint32_t>(first - begin), static_cast<std::uint32_t>(last - first)});
    result.pixels.insert(result.pixels.end(), first, last);
    first = std::find_if(last, end, visible);
  }
  result.pixels.shrink_to_fit();
  return result;
}

void sprite_atlas::plate::paint(const tint& change, picture& target) const {
  const auto paint_runs = [&](auto recolor) {
    const std::uint32_t* source = pixels.data();
    for (const auto [start, length] : runs) {
      // A lower target cuts off the run that crosses its end. `source` is then out of step, but
      // later runs start beyond the end and paint nothing.
      const std::size_t end = std::min<std::size_t>(start + length, target.pixels.size());
      for (std::size_t at = start; at < end; ++at) {
        target.pixels[at] = over(recolor(*source++), target.pixels[at]);
      }
    }
  };
  if (change == tint{}) {
    paint_runs(std::identity{});
  } else {
    paint_runs(tint_matrix(change));
  }
}

picture blank_picture(int width, int height) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
}

void paste(const picture& top, picture& target, int x, int y) {
  QImage image = as_image(target);
  // The painter is a temporary, so it has finished before `image` goes.
  QPainter(&image).drawImage(x, y, as_image(top));
}

void save_picture(const picture& pixels, const std::string& path) {
  if (!as_image(pixels).save(to_qt(path), "PNG")) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace platform
