// Lays its active children out in rows from the top, and is as high as they are. Fit for a scroll view's content.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class GridControlSize : public Component {
public:
    int numberOfItemInRow = 1;
    float heightItem = 0;
    float spaceOfRow = 0;
    int topDistance = 0;
    int botDistance = 0;
    // The first column, and the step to the next, as fractions of the width.
    float anchorsLeft = 0.5f;
    float anchorsSpace = 0;
    bool isAlignmentCenter = false;  // centres the last row

    // After every change to the children.
    void ResetAllItems();

private:
    void OnBuild() override;
};

}  // namespace wk
