#include "config/settings_store.h"

namespace grabwell {

// Three lines each, joined by carriage return and line feed; the trailing spaces are part of them.
const char* const CleanupQuestionText =
    "清除注册表吗？    " "\r\n"
    "删除旧的 Grabwell 版本项目          " "\r\n"
    "并且重置配置为默认值。            ";
const char* const CleanupDoneText =
    "注册表成功清除！             " "\r\n"
    "\r\n"
    "请重新运行 Grabwell！  ";

}  // namespace grabwell
