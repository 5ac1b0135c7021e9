#pragma once
// The logical screen size that screen-relative data ("auto_x", particle
// areas) is measured against: 1024 x 768 unless the game settings change it.

namespace KAD {

struct KS_SCREEN_SIZE {
    int width = 1024;
    int height = 768;
};

KS_SCREEN_SIZE logicalScreenSize();
void setLogicalScreenSize(int width, int height);

}  // namespace KAD
