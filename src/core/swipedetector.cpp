/*
 * The lock is one shared flag, not a count, so disabling frees it whoever set it.
 */
#include "core/swipedetector.h"

#include "core/rotate_point.h"

void swipedetector::on_enable() { RotatePoint::IsRotating = true; }
void swipedetector::on_disable() { RotatePoint::IsRotating = false; }
