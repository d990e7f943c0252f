#pragma once
// The project's main class for platforms that create one instead of calling
// Universal::main; this start road never creates it.

#include "app/Universal.h"

namespace app {

class DocumentClass : public Universal {
  RT_OBJECT(DocumentClass)
 public:
  DocumentClass() = default;
};

}  // namespace app
