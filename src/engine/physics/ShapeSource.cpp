/*
 * Keeps a per-thread stack of live sources: each constructor pushes itself and remembers the outer
 * source, and each destructor restores it, so sources must end in reverse order.
 */
#include "engine/physics/ShapeSource.h"

#include <utility>

namespace com::quentyl::physics {

namespace {
thread_local const ShapeSource* innermost = nullptr;
}  // namespace

ShapeSource::ShapeSource(std::string where) : where_(std::move(where)), outer_(innermost) { innermost = this; }

ShapeSource::~ShapeSource() { innermost = outer_; }

std::string ShapeSource::suffix() { return innermost ? " (" + innermost->where_ + ")" : std::string(); }

}  // namespace com::quentyl::physics
