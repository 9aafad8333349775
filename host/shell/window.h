// The one window "main", made from the package's window configuration.
#pragma once

#include "package/package.h"

typedef struct _GtkWidget GtkWidget;

namespace korvane::shell {

GtkWidget* create_main_window(const package::WindowConfig& config);

}  // namespace korvane::shell
