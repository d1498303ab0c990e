#pragma once

#include "core/Dialect.h"

namespace zw {

// An editor whose new file can be of either dialect: the New dialog's choice is handed to
// it after NewFile, before the first record is made.
class NewFileDialect {
public:
    virtual ~NewFileDialect() = default;
    virtual void setNewFileDialect(Dialect dialect) = 0;
};

} // namespace zw
