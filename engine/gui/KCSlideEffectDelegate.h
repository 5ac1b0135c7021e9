#pragma once
// What a slide effect tells the object whose content it moves.

namespace KAD {

class KCSlideEffectDelegate {
public:
    virtual ~KCSlideEffectDelegate() = default;
    // The player began to drag the content.
    virtual void slideStarted() = 0;
    // The content came to rest on a page.
    virtual void pageChanged(int page) = 0;
};

}  // namespace KAD
