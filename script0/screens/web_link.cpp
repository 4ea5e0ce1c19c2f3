/*
 * Reads the label and the address from the text table at the call, so changed texts show only
 * after another call.
 */
#include "screens/web_link.h"

#include "tables/dns.h"
#include "tables/texts.h"

namespace annals {

void set_web_link(screen_context& c, const node& link, std::string_view label_key,
                  std::string_view address_key) {
  const std::string address = dns::af[address_key];
  const bool available = !address.empty();
  // The address is copied, since the local ends with this call; the application is held by
  // reference and must outlive the link.
  c.scene.set_button(link, dns::af[label_key] + (available ? "" : dns::af["nolink"]),
                     [&app = c.app, address] { app.open_link(address); });
  link.set_interactable(available);
  link.find("Text").set_color(available ? dns::colorw : dns::colorg);
}

}  // namespace annals
