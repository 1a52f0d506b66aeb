#include "ui/mouse_settings.h"

namespace vantor {

void set_mouse() {}

}  // namespace vantor
