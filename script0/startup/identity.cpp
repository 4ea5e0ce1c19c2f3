#include "startup/identity.h"

#include "platform/core/crypto.h"
#include "tables/scramble.h"

namespace annals {
namespace {

/// An id that cannot scramble the saves could never save a game, so it counts as none.
std::string usable(std::string id) { return dns::EncryptDES("", id).empty() ? "" : id; }

}  // namespace

identity::identity(platform::preferences& store)
    : username(store.get("username")),
      pw(store.get("pw")),
      store_(store),
      uuid_(usable(store.get("uuid"))) {}

void identity::make_uuid() {
  std::string made = platform::random_uuid();
  store_.set("uuid", made);
  store_.flush();
  uuid_ = std::move(made);
}

void identity::store_login() {
  store_.set("username", username);
  store_.set("pw", pw);
  store_.flush();
}

}  // namespace annals
