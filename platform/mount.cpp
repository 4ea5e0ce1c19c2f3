// Qt reads QML and sounds by URL only. Rather than compile those files in a second time, the
// resources are described to it at start in its own archive format, version 2.

#include <deque>
#include <map>
#include <stdexcept>

#include <QDataStream>
#include <QResource>

#include "platform/core/resources.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

/// A file, or a folder when it has entries.
struct entry {
  std::string_view bytes;
  /// Qt finds a name by bisection, so the order is that of the hashes.
  std::map<std::pair<quint32, QString>, entry> entries;
};

quint32 name_hash(const QString& name) {
  quint32 hash = 0;
  for (const QChar letter : name) {
    hash = (hash << 4) + letter.unicode();
    hash = (hash ^ ((hash & 0xf0000000) >> 23)) & 0x0fffffff;
  }
  return hash;
}

entry resource_tree() {
  entry root;
  for (const embedded_file& file : all_resources()) {
    entry* at = &root;
    for (const QString& name : to_qt(file.path).split('/')) {
      at = &at->entries[{name_hash(name), name}];
    }
    at->bytes = file.bytes;
  }
  return root;
}

/// One part of the archive, written most significant byte first.
struct section {
  quint32 size() const { return static_cast<quint32>(bytes.size()); }

  QByteArray bytes;
  QDataStream out{&bytes, QIODevice::WriteOnly};
};

QByteArray archive(const entry& root) {
  constexpr quint16 is_file = 0, is_folder = 2, any_country = 0, c_language = 1;
  constexpr quint32 version = 2, header_size = 20;
  // Qt warns of a sound file that has no date.
  constexpr quint64 modified_at = 1;
  section tree, names, data, header;
  std::deque<std::pair<QString, const entry*>> waiting{{{}, &root}};
  for (quint32 numbered = 1; !waiting.empty(); waiting.pop_front()) {
    const auto& [name, at] = waiting.front();
    tree.out << names.size();
    names.out << static_cast<quint16>(name.size()) << name_hash(name);
    for (const QChar letter : name) names.out << letter;
    if (at->entries.empty()) {
      tree.out << is_file << any_country << c_language << data.size();
      data.out.writeBytes(at->bytes.data(), static_cast<uint>(at->bytes.size()));
    } else {
      tree.out << is_folder << static_cast<quint32>(at->entries.size()) << numbered;
      numbered += at->entries.size();
      for (const auto& [key, child] : at->entries) waiting.emplace_back(key.second, &child);
    }
    tree.out << modified_at;
  }
  header.out << version << header_size << header_size + tree.size() + names.size()
             << header_size + tree.size();
  return "qres" + header.bytes + tree.bytes + names.bytes + data.bytes;
}

}  // namespace

void mount_resources() {
  static const QByteArray mounted = archive(resource_tree());
  if (!QResource::registerResource(reinterpret_cast<const uchar*>(mounted.constData()))) {
    throw std::runtime_error("the resources cannot be mounted");
  }
}

}  // namespace platform
