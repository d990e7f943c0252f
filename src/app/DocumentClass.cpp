/*
 * Registers DocumentClass for reflection as a Universal, adding no members.
 */
#include "app/DocumentClass.h"

namespace app {

RT_REFLECT(DocumentClass, "DocumentClass", Universal) {}

}  // namespace app
