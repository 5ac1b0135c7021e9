#pragma once
// A program-made source of input: asked once per update step for the events
// it adds, after the window's events and any replay and before the recorder,
// so they take exactly the path real input takes and a record keeps them.
// At most one is installed; the installer keeps it alive while installed.

#include "engine/platform/KS_INPUT_EVENT.h"

#include <vector>

namespace KAD {

class KIInputSource {
public:
    virtual ~KIInputSource() = default;
    virtual std::vector<KS_INPUT_EVENT> step() = 0;
};

KIInputSource* inputSource();
void setInputSource(KIInputSource* source);

}  // namespace KAD
