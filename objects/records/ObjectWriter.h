#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "objects/records/ObjectRecord.h"

#include <string>

namespace zw {

// The object file's row: how objects are read and written.
extern const RecordKind<ObjectRecord> ObjectFile;

// The first problem that keeps `record` from being written in a file of `dialect`, or
// "": a "~" that would end a text early, flag fields that would split the type line or fit
// no form of it, and in a CircleMUD file what only tbaMUD has.
std::string ObjectProblem(const ObjectRecord& record, Dialect dialect);

// Gives an object made for a tbaMUD file the form tbaMUD's saver writes: four effect,
// wear and affect flag fields (the ones it lacks are "0") and a level and timer.
void UseTbaForm(ObjectRecord& object);

// An object in the canonical form: its number lines in the form they were read in, its
// triggers (tbaMUD's saver writes them first), its extra descriptions, then its applies.
// The object's fields tell its form, not the file's dialect.
void FormatObject(TextWriter& out, const ObjectRecord& record, int zone, Dialect dialect);

Result<std::string> FormatObjects(const ObjectDocument& document,
                                  WriteForm form = WriteForm::Faithful);
Status WriteObjects(const std::string& path, const ObjectDocument& document,
                    WriteForm form = WriteForm::Faithful);

} // namespace zw
