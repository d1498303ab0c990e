/*
 * Turns the text of a trigger file into a TriggerDocument in one forward pass over a line cursor.
 * The loop takes a "#" line, has the record's fields read from the lines after it and closes the
 * record at the cursor's offset, until a "$" line leaves the rest as the tail. Bad input is thrown
 * as a ParseError from whatever depth finds it and becomes the error of the Result in a single
 * place. Both parse functions run this same path, as the dialect changes nothing here.
 */
#include "triggers/records/TriggerReader.h"

#include "core/LineCursor.h"
#include "core/RecordLines.h"
#include "triggers/records/TriggerWriter.h"

namespace zw {

namespace {

// Whether `script` holds a line the loader keeps: it splits the script at line breaks
// and CRs and drops the empty pieces.
bool HoldsCommand(std::string_view script) {
    // Blanks count as content: a script of "\n\n" is refused, but one holding a line of a single
    // space passes.
    return script.find_first_not_of("\r\n") != std::string_view::npos;
}

class TriggerReader {
public:
    TriggerReader(std::string_view data, const std::string& fileName)
        : in_(data, fileName), built_{data, {}, 0} {}

    TriggerDocument Read() {
        for (;;) {
            const FileLine line = in_.NextValue("a trigger ('#' and its number) or '$'");
            if (line.text.starts_with('$')) {
                // The "$" line and whatever follows it, with the lines passed over before
                // it, are the tail.
                break;
            }
            if (!line.text.starts_with('#')) {
                in_.Fail(line.number, "expected a trigger ('#' and its number) or '$', found " +
                                          QuoteFound(line.text) +
                                          " (the server: \"Format error in trg file\")");
            }
            ReadTrigger(built_.Next(), line);
            // Has to follow ReadTrigger: the offset then stands past the script's closing line, so
            // lines passed over on the way to the next "#" or "$" are not counted to this trigger.
            built_.Close(in_.offset());
        }
        built_.End(in_.lineEnd());
        built_.document.dialect = Dialect::Tba;
        // Moves the document out of the builder, so a TriggerReader can be used for one read only.
        return std::move(built_.document);
    }

private:
    void ReadTrigger(TriggerRecord& trigger, const FileLine& numberLine) {
        trigger.vnum = ReadRecordNumber(in_, numberLine, "trigger");
        const std::string of = " of trigger " + std::to_string(trigger.vnum);
        trigger.name = in_.ReadTilde("the name" + of);

        const FileLine line =
            in_.NextValue("the attach line" + of + " (attach type, types and numeric argument)");
        const Pieces pieces = SplitBlanks(line.text);
        const TextReader& errors = in_.errors();
        // Two pieces are enough: "2 g" reads as a numeric argument of 0, while "2 g 100 5" is
        // refused below for its fourth piece.
        if (pieces.size() < 2) {
            in_.Fail(
                line.number,
                "expected the attach type, the types and the numeric argument" + of + ", found " +
                    (line.text.empty() ? std::string("an empty line") : QuoteFound(line.text)));
        }
        trigger.attachType = ToInt32(errors, line.number, pieces[0], "the attach type");
        if (trigger.attachType < 0 || trigger.attachType > 2) {
            in_.Fail(line.number, "expected the attach type 0 (mobile), 1 (object) or 2 (room)" +
                                      of + ", found " + QuoteFound(pieces[0]));
        }
        trigger.types = std::string(pieces[1]);
        trigger.numericArg =
            pieces.size() > 2 ? ToInt32(errors, line.number, pieces[2], "the numeric argument") : 0;
        NoMorePieces(errors, line.number, pieces, 3, "the numeric argument");

        trigger.argument = in_.ReadTilde("the argument list" + of);
        int scriptLine = 0;
        trigger.script = in_.ReadTilde("the script" + of, &scriptLine);
        if (!HoldsCommand(trigger.script)) {
            in_.Fail(scriptLine, "expected the script" + of +
                                     ", found an empty one (the server stops at an empty script)");
        }
    }

    LineCursor in_;
    DocumentBuilder<TriggerRecord> built_;
};

Result<TriggerDocument> Read(std::string_view data, const std::string& fileName) {
    try {
        // Only a ParseError becomes a Result; any other exception passes through to the caller.
        return TriggerReader(data, fileName).Read();
    } catch (const ParseError& e) {
        return e.error;
    }
}

} // namespace

Result<TriggerDocument> ParseTriggers(std::string_view data, const std::string& fileName) {
    return Read(data, fileName);
}

Result<TriggerDocument> ParseTriggersIn(std::string_view data, const std::string& fileName,
                                        Dialect) {
    return Read(data, fileName);
}

Result<TriggerDocument> LoadTriggers(const std::string& path) {
    return LoadDocument(TriggerFile, path);
}

} // namespace zw
