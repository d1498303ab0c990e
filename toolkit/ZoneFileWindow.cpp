/*
 * Gives the base class of the whole-file editors its destructor.
 */
#include "toolkit/ZoneFileWindow.h"

namespace zw {

ZoneFileWindow::~ZoneFileWindow() = default;

} // namespace zw
