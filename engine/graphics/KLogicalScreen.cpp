/*
 * Keeps one process-wide screen size, starting from the struct's defaults; the setter stores
 * whatever values it is given.
 */
#include "engine/graphics/KLogicalScreen.h"

namespace KAD {

namespace {
KS_SCREEN_SIZE gScreen;
}  // namespace

KS_SCREEN_SIZE logicalScreenSize() { return gScreen; }

void setLogicalScreenSize(int width, int height) { gScreen = KS_SCREEN_SIZE{width, height}; }

}  // namespace KAD
