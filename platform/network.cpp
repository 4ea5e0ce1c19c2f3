/*
 * Posts forms over HTTPS through Qt and hands each outcome to a callback as either a body or an
 * error text. A post encodes its fields into a body that can be read once, sets up the request,
 * and leaves the reply to await, which watches its time and length. Every way of ending, a timeout
 * included, arrives at the finished handler, the one place where the callback is called and the
 * reply released.
 */
#include "platform/network.h"

#include <cstring>
#include <stdexcept>

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

constexpr qint64 longest_reply = 64 * 1024;

// Names and values are escaped one by one, so a '&' or '=' inside them cannot split a pair: "a b"
// with "c&d" gives "a%20b=c%26d".
QByteArray encoded(const form& fields) {
  QByteArrayList pairs;
  for (const auto& [name, value] : fields) {
    pairs += QByteArray::fromStdString(name).toPercentEncoding() + '=' +
             QByteArray::fromStdString(value).toPercentEncoding();
  }
  return pairs.join('&');
}

/// A request's body that cannot be rewound. When a connection drops before the reply, Qt would
/// otherwise post again unasked, and one purchase could be paid for several times.
class single_use_body final : public QIODevice {
 public:
  explicit single_use_body(QByteArray bytes) : rest_(std::move(bytes)) { open(ReadOnly); }

  bool isSequential() const override { return true; }
  bool reset() override { return false; }
  qint64 bytesAvailable() const override { return rest_.size() + QIODevice::bytesAvailable(); }

 private:
  qint64 readData(char* out, qint64 most) override {
    // For a sequential device -1 means the end, whereas 0 would mean that more may come.
    if (rest_.isEmpty()) return -1;
    const qint64 length = std::min<qint64>(most, rest_.size());
    std::memcpy(out, rest_.constData(), length);
    rest_.remove(0, length);
    return length;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  QByteArray rest_;
};

/// In our own words: callers look for certain ones, and no peer may put them there.
std::string error_of(const QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // The status goes first, because a redirect that is not followed is no error to Qt. Without any
  // answer the status is 0, and the network error decides.
  if (status >= 300) return cat("HTTP status ", status);
  switch (reply.error()) {
    case QNetworkReply::NoError: return "";
    case QNetworkReply::TimeoutError: return "Request timeout";
    case QNetworkReply::SslHandshakeFailedError: return "SSL handshake failed";
    case QNetworkReply::HostNotFoundError: return "Unknown host";
    case QNetworkReply::ConnectionRefusedError: return "Connection refused";
    case QNetworkReply::RemoteHostClosedError:
    // Qt reports ContentReSendError when it would have to send the body again and cannot rewind
    // it.
    case QNetworkReply::ContentReSendError: return "Connection lost";
    default: return cat("Network error ", reply.error());
  }
}

/// Gathers a reply within its limits of time and length, and hands it to `done`.
void await(QNetworkReply* reply, int timeout_seconds, std::function<void(http_reply)> done) {
  const auto result = std::make_shared<http_reply>();
  const auto give_up = [reply, result](const char* why) {
    if (reply->isFinished()) return;
    // Set before the abort, which makes the reply finish at once: the finished handler then finds
    // this reason and does not replace it with that of a cancelled request.
    result->error = why;
    reply->abort();
  };
  // Must exceed the limit. Qt stops reading when the buffer is full, so with a buffer of just the
  // limit an overlong reply would stall until its timeout instead of being noticed.
  reply->setReadBufferSize(2 * longest_reply);
  QTimer::singleShot(std::chrono::seconds(timeout_seconds), Qt::PreciseTimer, reply,
                     [give_up] { give_up("Request timeout"); });
  QObject::connect(reply, &QIODevice::readyRead, reply, [reply, give_up] {
    if (reply->bytesAvailable() > longest_reply) give_up("Reply too long");
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, result, done] {
    if (result->error.empty()) result->error = error_of(*reply);
    if (result->error.empty()) result->body = reply->read(longest_reply).toStdString();
    reply->deleteLater();
    swallow("a reply's handler", [&] { done(std::move(*result)); });
  });
}

}  // namespace

struct network::state {
  QNetworkAccessManager manager;
  /// Made once and early: reading the system's certificates takes longer than a frame.
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
};

network::network(const std::string& ca_file) : state_(std::make_unique<state>()) {
  state_->tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (ca_file.empty()) return;
  if (!state_->tls.addCaCertificates(to_qt(ca_file))) {
    throw std::runtime_error("there is no certificate in " + ca_file);
  }
  state_->tls.addCaCertificates(QSslConfiguration::systemCaCertificates());
}

network::~network() {
  // The replies are children of the manager and die with it. Cutting their signals first keeps a
  // dying reply from calling a handler whose owner may be gone.
  for (QNetworkReply* reply : state_->manager.findChildren<QNetworkReply*>()) reply->disconnect();
}

bool network::reachable() const {
  using information = QNetworkInformation;
  // Tried once per process. Where the system offers no such information, the network counts as
  // reachable and a post finds out for itself.
  static const bool known = information::loadBackendByFeatures(information::Feature::Reachability);
  return !known || !information::instance() ||
         information::instance()->reachability() != information::Reachability::Disconnected;
}

void network::post(const std::string& url, const form& fields, int timeout_seconds,
                   std::function<void(http_reply)> done) {
  auto* body = new single_use_body(encoded(fields));
  QNetworkRequest request(to_qt(url));
  request.setSslConfiguration(state_->tls);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  // A sequential device cannot tell Qt its full size, and an unbuffered upload needs the length
  // stated beforehand.
  request.setHeader(QNetworkRequest::ContentLengthHeader, body->bytesAvailable());
  request.setRawHeader("Accept-Encoding", "identity");
  request.setRawHeader("Connection", "close");
  // Otherwise Qt would copy the body into a buffer of its own, which it can rewind, and the body
  // would no longer be single-use.
  request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);

  QNetworkReply* reply = state_->manager.post(request, body);
  // The body has to last as long as Qt may read from it, so the reply owns it.
  body->setParent(reply);
  await(reply, timeout_seconds, std::move(done));
}

}  // namespace platform
