#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "mobiles/records/MobileRecord.h"

#include <string>

namespace zw {

// The mobile file's row: how mobiles are read and written.
extern const RecordKind<MobileRecord> MobileFile;

// The first problem that keeps `record` from being written in a file of `dialect`, or
// "": a "~" that would end a text early, a flag field or dice text that would split its
// line, and in a CircleMUD file what only tbaMUD has.
std::string MobileProblem(const MobileRecord& record, Dialect dialect);

// Gives a mobile made for a tbaMUD file the form tbaMUD's saver writes: four action and
// four affect flag fields (the ones it lacks are "0"). tbaMUD reads the affect flags of
// CircleMUD's form one bit off, so a new mobile must not be written in it.
void UseTbaForm(MobileRecord& mobile);

// A mobile in the canonical form, tbaMUD's saver's where it has tbaMUD's flag fields (its
// E-specs in that saver's order); an empty action or affect flag string is written "0".
// The mobile's fields tell its form, not the file's dialect.
void FormatMobile(TextWriter& out, const MobileRecord& record, int zone, Dialect dialect);

Result<std::string> FormatMobiles(const MobileDocument& document,
                                  WriteForm form = WriteForm::Faithful);
Status WriteMobiles(const std::string& path, const MobileDocument& document,
                    WriteForm form = WriteForm::Faithful);

} // namespace zw
