#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "objects/records/ObjectRecord.h"

#include <string>

namespace zw {

// The object file's row: how objects are read and written.
extern const RecordKind<ObjectRecord> ObjectFile;

// The first problem that keeps `record` from being written, or "".
std::string ObjectProblem(const ObjectRecord& record);

// An object in the canonical form: its extra descriptions, then its applies.
void FormatObject(TextWriter& out, const ObjectRecord& record, int zone);

Result<std::string> FormatObjects(const ObjectDocument& document,
                                  WriteForm form = WriteForm::Faithful);
Status WriteObjects(const std::string& path, const ObjectDocument& document,
                    WriteForm form = WriteForm::Faithful);

} // namespace zw
