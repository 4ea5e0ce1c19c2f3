/*
 * Titles the chooser in both languages, so that it can be read before one is chosen. Where
 * dismissal is allowed, a click on the chooser hides the overlay. A language button only calls
 * `chosen`, which leaves the hiding to the caller.
 */
#include "screens/language_chooser.h"

#include "tables/texts.h"

namespace annals {

void show_language_chooser(const stage& scene, bool can_be_dismissed,
                           std::function<void(int)> chosen) {
  const node overlay = scene.canvas3;
  const node chooser = overlay.find("lanchoose");
  overlay.show();
  chooser.find("title").set_text(dns::lf("title", dns::chinese));
  chooser.find("subtitle").set_text(dns::lf("title", dns::english));
  chooser.set_interactable(can_be_dismissed);
  chooser.on_click([overlay] { overlay.hide(); });
  for (const int language : {dns::chinese, dns::english}) {
    scene.set_button(chooser.find(platform::cat("bt", language)), dns::lf("lan", language),
                     [=] { chosen(language); });
  }
}

}  // namespace annals
