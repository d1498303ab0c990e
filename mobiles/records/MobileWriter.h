#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "mobiles/records/MobileRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace zw {

// The mobile file's row: how mobiles are read and written.
extern const RecordKind<MobileRecord> MobileFile;

// The first problem that keeps `record` from being written in a file of `dialect`, or
// "": a "~" that would end a text early, a flag field or dice text that would split its
// line, a type other than S or E, dice the server cannot scan, E-specs on a mobile that is
// not of type E, and in a CircleMUD file what only tbaMUD has.
std::string MobileProblem(const MobileRecord& record, Dialect dialect);

// Whether `dice` is what the servers' sscanf reads as dice, "%dd%d+%d" ("2d8+10", "1d6+0";
// not "1d6", "1D6+1" or "0").
bool IsServerDice(std::string_view dice);

// The E-specs in the order a mobile's E-spec lines are written: CircleMUD's, or for a
// mobile of tbaMUD's form (four flag fields of each kind) the order of tbaMUD's saver.
std::vector<const ESpec*> ESpecOrder(const MobileRecord& record);
// The line of the mobile's E-spec lines as read (MobileRecord::especLines) that is written
// for `spec`: the last that still reads as its value; nullptr for none.
const std::string* KeptESpecLine(const MobileRecord& record, const ESpec& spec, Dialect dialect);
// Whether an E-spec line is of no keyword the server of `dialect` knows.
bool IsUnknownESpec(std::string_view line, Dialect dialect);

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
