/*
 * Registers URLRequest with the runtime reflection, exposing url, method and data as fields.
 */
#include "platform/net/URLRequest.h"

namespace platform {

RT_REFLECT(URLRequest, "platform.URLRequest", rt::Object) {
  c.field("url", &URLRequest::url).field("method", &URLRequest::method).field("data", &URLRequest::data);
}

}  // namespace platform
