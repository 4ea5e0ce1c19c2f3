/*
 * Age, sect and level are read when asked, not when the queued drawing starts.
 */
#include "screens/context.h"

#include "screens/face_camera.h"
#include "world/simulation.h"

namespace annals {

void screen_context::show_face(int id, const node& image) const {
  const person& p = w.persons.peek(id);
  faces.addface(w.personsface[id], p.age, image, p.fami(), p.level_l());
}

}  // namespace annals
