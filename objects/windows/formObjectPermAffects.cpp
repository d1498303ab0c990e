#include "objects/windows/formObjectPermAffects.h"

#include "core/AffectTables.h"
#include "objects/records/ObjectWriter.h"
#include "objects/windows/formObject.h"

namespace zw {
namespace {

// The first permanent affect field: the only one with named flags. A type line of
// CircleMUD's form has none; the dialog's Done gives it tbaMUD's form first.
FlagsField PermAffectsField(formObject& editor) {
    return {[&editor] {
                const ObjectRecord& object = editor.working();
                return object.affectFlags.empty() ? std::string() : object.affectFlags.front();
            },
            [&editor](std::string text) {
                ObjectRecord& object = editor.working();
                if (object.affectFlags.empty()) {
                    UseTbaForm(object);
                }
                object.affectFlags.front() = std::move(text);
            }};
}

} // namespace

// A type line with one affect field (tbaMUD's loader takes type, effect, wear and
// affect) has it in CircleMUD's letters.
formObjectPermAffects::formObjectPermAffects(Globals&, formObject& editor)
    : FlagsDialog({QStringLiteral("formObjectPermAffects"), QStringLiteral("Permanent Affects"),
                   QStringLiteral("framePermAffects"),
                   AffectTableFor(editor.working().affectFlags.size() == 1), 3},
                  PermAffectsField(editor), editor) {}

} // namespace zw
