#include "toolkit/FileWindow.h"

namespace zw {

FileWindow::~FileWindow() = default;

} // namespace zw
