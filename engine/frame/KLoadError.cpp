/*
 * Traces the failing reference, then passes a fixed message quoting it to the engine's showMessage
 * hook, so a replaced hook also receives it.
 */
#include "engine/frame/KLoadError.h"

#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/frame/KTrace.h"

namespace KAD {

std::string loadErrorText(const std::string& reference) {
    return "Ошибка загрузки \"" + reference +
           "\".\nФайл не найден или ошибка синтаксиса. Например: не закрыт какой-либо узел";
}

void showLoadError(const std::string& reference) {
    trace("load error: " + reference);
    engineHooks().showMessage(loadErrorText(reference), reference);
}

}  // namespace KAD
