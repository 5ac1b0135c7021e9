/*
 * Keeps at most one input source as a plain pointer; installing replaces it and null removes it.
 */
#include "engine/frame/KIInputSource.h"

namespace KAD {

namespace {
KIInputSource* installed = nullptr;
}

KIInputSource* inputSource() { return installed; }

void setInputSource(KIInputSource* source) { installed = source; }

}  // namespace KAD
