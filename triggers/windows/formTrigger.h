#pragma once

#include "core/FlagString.h"
#include "toolkit/Globals.h"
#include "toolkit/RecordEditor.h"
#include "triggers/records/ScriptLint.h"
#include "triggers/records/TriggerRecord.h"

#include <QString>
#include <memory>
#include <optional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QTimer;

namespace zw {

class FlagBoxes;
class OptionGroup;
class ScriptEdit;

// The trigger editor: the shared record workflow over a zone's trigger file (tbaMUD's
// DG Scripts), one trigger at a time: its name, what it attaches to, its types (the boxes
// of the attach kind's table, swapped when the kind changes), its numeric argument, its
// argument list and its script. The script's box (ScriptEdit) numbers and highlights its
// lines and keeps them as typed: no wrapping, no indenting of its own until the builder
// asks for it with Indent. A text or a type bit the builder did not touch is saved as read.
class formTrigger : public TbaRecordEditor<TriggerRecord, NewTrigger> {
    Q_OBJECT
public:
    explicit formTrigger(Globals& globals);
    ~formTrigger() override;

    void ClearAll() override;

protected:
    void fillFields() override;
    QString invalidField() const override;
    void storeFields() override;
    QString itemLine(int index) const override;
    // Reads the variables the world's triggers make global, for the lint.
    void afterLoad() override;
    void afterSave() override;

private:
    // Shows the type boxes of `attachType`'s table, ticked by the trigger's bits.
    void showAttach(int attachType);
    // Lists what the script lint finds in the script, attach kind and types as shown,
    // with the globals the world's triggers make when the world could be read (a variable
    // it cannot find is then a warning, otherwise a note); it looks up no numbers.
    void lintScript();
    // Re-indents the whole script as the server's editor formats it, as one step of the
    // box's undo; a script whose blocks do not pair is left as it is, and the builder told.
    void indentScript();
    // Puts the script's cursor at the start of the line of the finding `item`.
    void goToFinding(const QListWidgetItem* item);

    QLineEdit* textName_;
    QLineEdit* textNumArg_;
    QLineEdit* textArgument_;
    ScriptEdit* textScript_;
    QListWidget* listScriptFindings_;
    // Runs the lint a moment after the builder stops typing: each edit starts it again.
    QTimer* lintTimer_;
    std::unique_ptr<OptionGroup> attach_;
    std::unique_ptr<FlagBoxes> types_;
    // The trigger's type bits as the boxes and the file have them: bits without a box of
    // the attach kind shown stay here.
    FlagBits typeBits_ = 0;
    int attachType_ = 0;
    // The texts as the fields showed them when filled: a field left so keeps the record's
    // bytes (its line ends, its spacing).
    QString shownArgument_;
    QString shownScript_;
    // The variables the world's triggers make global, as on disk when the file was opened
    // or last saved; none when the world could not be read.
    std::optional<ScriptNames> worldGlobals_;
};

} // namespace zw
